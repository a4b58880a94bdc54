#pragma once

#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "platform/device/JavaHandle.h"

namespace engine {
class GameObject;
}

// The kept-alive receiver of the Huawei store's account callbacks, which the
// Android side calls by the object's name.
class HuaWeiAccount : public engine::Component {
 public:
  static constexpr const char* ObjectName = "HuaWeiAccount";
  static constexpr const char* SignInMethod = "silentSignInByHwId";

  void Awake() override;

  void PlayerIsNotAdult() {}
  void InitSuccess() {}
  void DischargeRate() {}
  // "2012" and "8" end the game and show the sign-in page; others change nothing.
  void LoginFail(const std::string& message);
  void QuitGame();
  // Signs in silently, then hides the sign-in page; without an account bridge
  // it logs and does nothing.
  void Login();

  // The store's account bridge, for a build that has one; the desktop has none.
  void SetAccountBridge(std::unique_ptr<android::JavaClass> bridge) { _huaweiAccount.Reset(std::move(bridge)); }

  template <class B>
  static void DescribeFields(B& b) {
    b.Field("login", &HuaWeiAccount::login);
  }

 private:
  JavaHandle _huaweiAccount;
  engine::Ref<engine::GameObject> login;
};

/*
 * Receives the store's account callbacks on an object that survives scene loads, and signs in
 * through the Java bridge. Login hides the sign-in page once its call succeeds; LoginFail can
 * bring the page back.
 */
#include "platform/device/HuaWeiAccount.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"
#include "engine/io/Log.h"
#include "engine/time/Engine.h"

void HuaWeiAccount::Awake() {
  engine::DontDestroyOnLoad(gameObject());
  gameObject()->SetName(ObjectName);
}

void HuaWeiAccount::LoginFail(const std::string& message) {
  // Codes arrive as text and must match exactly; "2012 " with a trailing space would be ignored.
  if (message != "2012" && message != "8") return;
  engine::Engine::Quit();
  if (login) login->SetActive(true);
}

void HuaWeiAccount::QuitGame() { engine::Engine::Quit(); }

void HuaWeiAccount::Login() {
  // SetAccountBridge must have supplied the class first. A copied component starts without one,
  // because JavaHandle copies no handle.
  if (!_huaweiAccount) {
    engine::Log::Warning(name() + ": no account bridge; cannot sign in");
    return;
  }
  const android::Result r = _huaweiAccount->CallStatic(SignInMethod);
  if (!r.ok()) {
    // The page stays up, so the player can try again.
    engine::Log::Error(name() + "[" + SignInMethod + "] error: " + r.message());
    return;
  }
  if (login) login->SetActive(false);
}

void RegisterHuaWeiAccountTypes() {
  ARENA_REGISTER_TYPE(HuaWeiAccount, HuaWeiAccount::DescribeFields(b), ARENA_METHOD(PlayerIsNotAdult),
                      ARENA_METHOD(InitSuccess), ARENA_METHOD(DischargeRate), ARENA_METHOD(LoginFail),
                      ARENA_METHOD(QuitGame), ARENA_METHOD(Login));
}

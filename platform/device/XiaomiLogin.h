#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "platform/device/JavaHandle.h"

// Starts the Xiaomi store's bridge on the current activity and hands it the
// back key while it is held.
class XiaomiLogin : public engine::Component {
 public:
  static constexpr const char* ObjectName = "XiaomiLogin";
  static constexpr const char* BridgeClass = "com.vemb.xiaomi.XiaoMiBridge";
  static std::string Config;

  void Awake() override;
  void Update() override;

  bool hasBridge() const { return static_cast<bool>(plugin); }

 private:
  // A failed call is logged with the object's name and the message.
  void Call(const std::string& method, std::vector<android::Value> args = {});

  JavaHandle plugin;
};

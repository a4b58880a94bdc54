#pragma once

#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "platform/device/JavaHandle.h"

// The permission list as scene data writes it: a JSON array of strings.
struct PermissionNames {
  std::vector<std::string> items;
};
bool ReadTemplateField(const nlohmann::json& j, PermissionNames& out);

// The kept-alive link to the device-identifier bridge on the Android side; at
// its first run it asks for the listed run-time permissions not yet granted.
// Every bridge and activity call is guarded: a failure is logged and the game
// goes on. Nothing is bound or asked before the player agreed to the privacy
// terms.
class KvAndroidTools : public engine::Component {
 public:
  static constexpr const char* BridgeClass = "com.vemb.oaidsdk.OaidSDKBridge";
  // The one live instance.
  static engine::Ref<KvAndroidTools> ins;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  void Init(const std::string& gameObjectName);
  // The Android API level; 0 without a bridge or when the call fails.
  int getAndroidSDKInt();
  // False only for an answer of -1 (denied); a failed check counts as granted.
  bool CheckPermission(const std::string& permission);
  // Every entry in order, stopping at the first refused one.
  bool CheckPermission(const std::vector<std::string>& list);
  void RequestPermissions(const std::vector<std::string>& list);
  void EnableDebug();
  // The bridge's id, else the engine's own for this installation.
  std::string getDeviceId();

  bool bound() const { return static_cast<bool>(_mgrJC); }
  const std::vector<std::string>& permissionList() const { return permissions; }

  template <class B>
  static void DescribeFields(B& b) {
    b.template Checked<PermissionNames>("permissions", [](KvAndroidTools& tools, PermissionNames list) {
      tools.permissions = std::move(list.items);
      return true;
    });
  }

 private:
  JavaHandle _mgrJC;
  // Known names; the ones asked for are those of `permissions`.
  static constexpr const char* READ_PHONE_STATE = "android.permission.READ_PHONE_STATE";
  static constexpr const char* RECORD_AUDIO = "android.permission.RECORD_AUDIO";
  static constexpr const char* ACCESS_FINE_LOCATION = "android.permission.ACCESS_FINE_LOCATION";
  static constexpr const char* ACCESS_COARSE_LOCATION = "android.permission.ACCESS_COARSE_LOCATION";
  static constexpr const char* ACCESS_LOCATION_EXTRA_COMMANDS = "android.permission.ACCESS_LOCATION_EXTRA_COMMANDS";
  // Set on the scene object.
  std::vector<std::string> permissions;
};

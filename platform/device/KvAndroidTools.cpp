/*
 * Binds the device-identifier bridge and asks for run-time permissions, from one object kept
 * across scene loads. Awake claims `ins` and calls Init, which fills _mgrJC; Start then reads the
 * API level through that bridge before it checks and requests permissions. The permission calls go
 * to the current activity and need no bridge, while the calls on _mgrJC first test that it is set.
 */
#include "platform/device/KvAndroidTools.h"

#include <nlohmann/json.hpp>

#include "engine/app/SystemInfo.h"
#include "engine/core/GameObject.h"
#include "engine/core/TestReset.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"
#include "engine/io/Log.h"
#include "platform/device/PrivacyAgreed.h"

using android::AndroidBridge;
using android::Kind;
using android::Result;

engine::Ref<KvAndroidTools> KvAndroidTools::ins;

namespace {
// Why there is no activity to call: the lookup's failure, or none current.
std::string NoActivity(const android::Found<android::Activity>& activity) {
  return activity.failed ? activity.error : "no current activity";
}
}  // namespace

bool ReadTemplateField(const nlohmann::json& j, PermissionNames& out) {
  if (!j.is_array()) return false;
  // Entries are gathered aside so that `out` changes only when the whole array is valid: ["a", 1]
  // returns false and leaves it untouched. An empty array is valid and gives an empty list.
  PermissionNames list;
  for (const nlohmann::json& entry : j) {
    if (!entry.is_string()) return false;
    list.items.push_back(entry.get<std::string>());
  }
  out = std::move(list);
  return true;
}

void KvAndroidTools::Awake() {
  if (ins && ins.get() != this) {
    engine::Destroy(gameObject());
    return;
  }
  ins = this;
  if (PrivacyAgreed())
    Init(name());
  else
    engine::Log::Info("KvAndroidTools: the privacy terms are not agreed; the device bridge stays unbound");
  engine::DontDestroyOnLoad(gameObject());
}

void KvAndroidTools::Start() {
  // A copy being destroyed still gets its first run in this frame.
  if (ins.get() != this) return;
  if (!PrivacyAgreed()) {
    engine::Log::Info("KvAndroidTools: the privacy terms are not agreed; no permission is asked for");
    return;
  }
  // A level of 22 or below, including the 0 that stands for no bridge, skips the request; Android
  // grants permissions at run time from level 23 on. One refused entry is enough to send the whole
  // list. An empty list counts as granted, so nothing is asked.
  if (getAndroidSDKInt() > 22 && !CheckPermission(permissions)) RequestPermissions(permissions);
}

void KvAndroidTools::OnDestroy() {
  // Only the kept instance clears the slot: a copy destroyed on arrival must
  // not leave the live one unreachable.
  if (ins.get() == this) ins.Reset();
}

void KvAndroidTools::Init(const std::string& gameObjectName) {
  auto activity = AndroidBridge::CurrentActivity();
  auto found = AndroidBridge::FindClass(BridgeClass);
  // A lookup that failed carries an error text; one that merely found no class has none, so the
  // two are logged apart.
  if (found.failed) {
    engine::Log::Warning("[OaidSDKBridge] init sdk fail: " + found.error);
    return;
  }
  if (!found) {
    engine::Log::Error("[OaidSDKBridge] init sdk fail.");
    return;
  }
  // The handle is stored before the activity is tested, so bound() tells only that the class was
  // found, not that "bind" succeeded.
  _mgrJC.Reset(std::move(found.handle));
  if (!activity) {
    // Binding needs the activity; the level and the id still work without it.
    engine::Log::Warning("[OaidSDKBridge] init sdk fail: " + NoActivity(activity));
    return;
  }
  const Result bound = _mgrJC->CallStatic("bind", {activity->AsArg(), gameObjectName});
  if (!bound.ok()) engine::Log::Warning("[OaidSDKBridge] init sdk fail: " + bound.message());
}

int KvAndroidTools::getAndroidSDKInt() {
  if (!_mgrJC) return 0;
  const Result r = _mgrJC->CallStatic("getAndroidSDKInt", {}, Kind::Int);
  if (!r.ok()) {
    engine::Log::Error(name() + "[HasCachedAll] error: " + r.message());
    return 0;
  }
  return r.Int();
}

bool KvAndroidTools::CheckPermission(const std::string& permission) {
  auto activity = AndroidBridge::CurrentActivity();
  if (!activity) {
    engine::Log::Info("DataPersist error : " + NoActivity(activity));
    // Answering true keeps Start from going on to a request that would need the same missing
    // activity.
    return true;
  }
  const Result r = activity->Call("checkSelfPermission", {permission}, Kind::Int);
  if (!r.ok()) {
    engine::Log::Info("DataPersist error : " + r.fullText());
    return true;
  }
  engine::Log::Info("==============> result :" + std::to_string(r.Int()));
  // Android's checkSelfPermission answers 0 for granted and -1 for denied.
  return r.Int() != -1;
}

bool KvAndroidTools::CheckPermission(const std::vector<std::string>& list) {
  for (const std::string& permission : list)
    if (!CheckPermission(permission)) return false;
  return true;
}

void KvAndroidTools::RequestPermissions(const std::vector<std::string>& list) {
  auto activity = AndroidBridge::CurrentActivity();
  if (!activity) {
    engine::Log::Info("DataPersist error : " + NoActivity(activity));
    return;
  }
  // The 0 is the request code Android hands back with the player's answer. This class has no
  // handler for that answer, so nothing here waits for it.
  const Result r = activity->Call("requestPermissions", {list, 0});
  if (!r.ok()) engine::Log::Info("DataPersist error : " + r.fullText());
}

void KvAndroidTools::EnableDebug() {
  if (!_mgrJC) return;
  const Result r = _mgrJC->CallStatic("enableDebug", {true, true});
  if (!r.ok()) engine::Log::Error(name() + "[beginGetLocation] error: " + r.message());
}

std::string KvAndroidTools::getDeviceId() {
  // Three cases fall through to the engine's identifier: no bridge, a failed call, which is
  // logged, and an empty answer, which is not.
  if (_mgrJC) {
    const Result r = _mgrJC->CallStatic("getDeviceId", {}, Kind::String);
    if (!r.ok())
      engine::Log::Error(name() + "[HasCachedAll] error: " + r.message());
    else if (!r.String().empty())
      return r.String();
  }
  return engine::SystemInfo::deviceUniqueIdentifier();
}

void RegisterKvAndroidToolsTypes() {
  ARENA_REGISTER_TYPE(KvAndroidTools, KvAndroidTools::DescribeFields(b));
  // Clearing the slot lets the next instance to wake claim it instead of being destroyed as a
  // copy.
  engine::RegisterReset([] { KvAndroidTools::ins.Reset(); });
}

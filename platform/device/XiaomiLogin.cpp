/*
 * Starts the store bridge and relays the back key to it, from an object kept across scene loads.
 * Awake needs consent, the current activity and the bridge class, in that order, and stops at the
 * first one missing. `plugin` is set only when all three are there, and Update tests it before
 * each relay.
 */
#include "platform/device/XiaomiLogin.h"

#include "engine/core/GameObject.h"
#include "engine/core/TestReset.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/io/Log.h"
#include "platform/device/PrivacyAgreed.h"

std::string XiaomiLogin::Config;

void XiaomiLogin::Awake() {
  engine::DontDestroyOnLoad(gameObject());
  // Renamed before the bridge work, since the error lines below begin with the object's name.
  gameObject()->SetName(ObjectName);
  if (!PrivacyAgreed()) {
    engine::Log::Info("XiaomiLogin: the privacy terms are not agreed; the store bridge is not started");
    return;
  }
  auto activity = android::AndroidBridge::CurrentActivity();
  if (!activity) {
    // Only a failed lookup is logged; having no activity, or no bridge class further down, ends
    // the start quietly.
    if (activity.failed) engine::Log::Error(name() + "[currentActivity] error: " + activity.error);
    return;
  }
  auto found = android::AndroidBridge::FindClass(BridgeClass);
  if (found.failed) {
    engine::Log::Error(name() + "[" + BridgeClass + "] error: " + found.error);
    return;
  }
  if (!found) return;
  plugin.Reset(std::move(found.handle));
  Call("Init", {activity->AsArg()});
}

void XiaomiLogin::Update() {
  if (plugin && engine::Input::GetKey(engine::KeyCode::Escape)) Call("setExitClickListener");
}

void XiaomiLogin::Call(const std::string& method, std::vector<android::Value> args) {
  // `plugin` is dereferenced untested, so a caller must make sure it is set, as Awake and Update
  // do.
  const android::Result r = plugin->CallStatic(method, std::move(args));
  if (!r.ok()) engine::Log::Error(name() + "[" + method + "] error: " + r.message());
}

void RegisterXiaomiLoginTypes() {
  ARENA_REGISTER_TYPE(XiaomiLogin);
  engine::RegisterReset([] { XiaomiLogin::Config.clear(); });
}

#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/io/Log.h"
#include "platform/ads/bridge/AndroidBridge.h"
#include "platform/ads/registry/ADMgr.h"
#include "platform/ads/registry/ADMgrListener.h"

// Steps the network managers share: the lookups of InitSDK, the registry's
// events raised only while a registry lives, and the reward hand-over.
namespace adsteps {

// What InitSDK's lookups found. A failed lookup carries its message.
struct Lookups {
  std::unique_ptr<android::Activity> activity;
  std::unique_ptr<android::JavaClass> handle;
  bool noActivity = false;
  bool noClass = false;
  bool failed = false;  // a lookup raised a failure, with this message
  std::string failure;
};

// The activity first; the class only when there is one.
inline Lookups Find(const char* className) {
  Lookups out;
  android::Found<android::Activity> activity = android::AndroidBridge::CurrentActivity();
  if (activity.failed) {
    out.failed = true;
    out.failure = activity.error;
    return out;
  }
  if (!activity) {
    out.noActivity = true;
    return out;
  }
  out.activity = std::move(activity.handle);
  android::Found<android::JavaClass> found = android::AndroidBridge::FindClass(className);
  if (found.failed) {
    out.failed = true;
    out.failure = found.error;
    return out;
  }
  if (!found) {
    out.noClass = true;
    return out;
  }
  out.handle = std::move(found.handle);
  return out;
}

inline void Dev(bool debug, std::string_view line) {
  if (debug) engine::Log::Info(line);
}

inline void Write(engine::LogLevel level, std::string_view line) {
  switch (level) {
    case engine::LogLevel::Info: engine::Log::Info(line); break;
    case engine::LogLevel::Warning: engine::Log::Warning(line); break;
    case engine::LogLevel::Error: engine::Log::Error(line); break;
  }
}

// One static call when the handle exists; a failure is logged as `prefix`
// and the message at `level`, and reads as "not made".
inline bool Call(android::JavaClass* handle, const std::string& method, std::vector<android::Value> args,
                 engine::LogLevel level, std::string_view prefix, android::Kind answer = android::Kind::None,
                 android::Result* out = nullptr) {
  if (!handle) return false;
  android::Result r = handle->CallStatic(method, std::move(args), answer);
  if (!r.ok()) {
    Write(level, std::string(prefix) + r.message());
    return false;
  }
  if (out) *out = std::move(r);
  return true;
}

// A bool answer; false without a handle or on failure.
inline bool Ask(android::JavaClass* handle, const std::string& method, engine::LogLevel level,
                std::string_view prefix) {
  android::Result r;
  return Call(handle, method, {}, level, prefix, android::Kind::Bool, &r) && r.Bool();
}

enum class Event { LoadOk, LoadFail, Show, Close, Complete, Clicked, Skiped };

// Raised only while a registry lives.
inline void Raise(Event event, EADSDKType type, const std::string& message) {
  ADMgr* registry = ADMgr::Instance();
  if (!registry) return;
  switch (event) {
    case Event::LoadOk: registry->TriggerADLoadOk(type, message); break;
    case Event::LoadFail: registry->TriggerADLoadFail(type, message); break;
    case Event::Show: registry->TriggerADShow(type, message); break;
    case Event::Close: registry->TriggerADClose(type, message); break;
    case Event::Complete: registry->TriggerADComplete(type, message); break;
    case Event::Clicked: registry->TriggerADClicked(type, message); break;
    case Event::Skiped: registry->TriggerADSkiped(type, message); break;
  }
}

// After a close: a completed video hands its type to the listener, once.
inline void HandOver(bool& completed, EADSDKType type) {
  if (!completed) return;
  completed = false;
  if (ADMgrListener* listener = ADMgrListener::Instance()) listener->RequestReward(type);
}

}  // namespace adsteps

#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/app/Application.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/World.h"
#include "engine/io/Log.h"
#include "platform/ads/base/AdTypes.h"
#include "platform/ads/bridge/AndroidBridge.h"

// What the registry drives every ad-network manager through.
class IADManager {
 public:
  virtual ~IADManager() = default;
  virtual void SetAPPKEY(const std::string& key) = 0;
  virtual void SetPOSID(const std::string& key) = 0;
  virtual EADStyle ADStyle() const = 0;
  virtual EADSDKType SDKType() const = 0;
  virtual void InitSDK() = 0;
  virtual void ADLoad(const std::string& userId, bool useCount) = 0;
  virtual bool ADShow() = 0;
  virtual void ADClose() = 0;
  virtual bool HasCached() = 0;
};

// A component with one shared instance per class, made on first use and kept
// across scene loads. T names its object through `T::kClassName`.
template <class T>
class SingletonBehavior : public engine::Component {
 public:
  static T* Instance() { return GetInstance(); }
  // Never null: makes an object named after the class when none lives.
  static T* GetInstance() {
    if (!instance_) {
      T* made = engine::GameObject::Create(T::kClassName)->template AddComponent<T>();
      if (!instance_) instance_ = made;
    }
    return instance_.get();
  }
  // The shared instance if one lives, without making one.
  static T* Existing() { return instance_.get(); }
  static void ForgetInstance() { instance_.Reset(); }

  void Awake() override { OnCreate(); }

 protected:
  // Records the first one; every one survives scene loads.
  virtual void OnCreate() {
    if (!instance_) instance_ = static_cast<T*>(this);
    engine::DontDestroyOnLoad(gameObject());
  }

 private:
  static inline engine::Ref<T> instance_;
};

// A component of which only the first one made stays: a later one destroys
// its own object. Not kept across scene loads by itself.
template <class T>
class SingletonComponent : public engine::Component {
 public:
  static T* Instance() { return instance_.get(); }
  static void ForgetInstance() { instance_.Reset(); }

  void Awake() override {
    if (instance_ && instance_.get() != this) {
      rejected_ = true;
      engine::Destroy(gameObject());
      return;
    }
    instance_ = static_cast<T*>(this);
  }
  void OnDestroy() override {
    if (instance_.get() == this) instance_.Reset();
  }

 protected:
  // True for a second component, which does nothing while it waits to go.
  bool rejected_ = false;

 private:
  static inline engine::Ref<T> instance_;
};

// How a manager writes a failed bridge call: a level and the text before the
// failure's message.
struct BridgeFailText {
  engine::LogLevel level = engine::LogLevel::Error;
  std::string prefix;
  void Write(const std::string& message) const { engine::Log::Write(level, prefix + message); }
};

// In which builds "enableDebug" goes out before the bind.
enum class DebugSwitch { InDevelopment, Always, Never };

// How a manager binds its bridge class: the class, when the debug switch is
// sent, what follows the activity in the bind, the texts of the two ways
// binding fails, and the name of the binding method.
struct BridgeBinding {
  std::string className;
  DebugSwitch debugSwitch = DebugSwitch::InDevelopment;
  std::vector<android::Value> bindArgs;
  std::string noClassError;
  BridgeFailText failure;
  std::string bindMethod = "bind";
};

using BridgeHandle = std::unique_ptr<android::JavaClass>;

// What every manager shares: the load budget, the completed flag and the
// guarded calls into its bridge class.
template <class T>
class CADManager : public SingletonBehavior<T>, public IADManager {
 public:
  bool m_IsDebug = false;
  bool m_IsCompleted = false;
  bool m_WhenLoadFailIsReload = true;
  int m_WhenLoadFailCount = 5;
  int m_WhenLoadFailTimes = 5;
  std::string PosID;

  void InitSDK() override {}
  void ADLoad(const std::string& /*userId*/, bool useCount) override { LoadBudget(useCount); }
  bool ADShow() override {
    m_IsCompleted = false;
    return false;
  }
  void ADClose() override {}
  bool HasCached() override { return false; }
  virtual bool HasCachedAll() { return false; }

  // One static call when bound; a failure is written with `fail` and reads
  // as the bridge declining (not ok, false).
  static android::Result BridgeCall(const BridgeHandle& handle, const std::string& method,
                                    std::vector<android::Value> args, android::Kind answer,
                                    const BridgeFailText& fail) {
    if (!handle) return android::Result::Fail("not bound");
    android::Result r = handle->CallStatic(method, std::move(args), answer);
    if (!r.ok()) fail.Write(r.message());
    return r;
  }
  // A call that answers a bool: false without a handle or on a failure.
  static bool BridgeAsk(const BridgeHandle& handle, const std::string& method, const BridgeFailText& fail) {
    return BridgeCall(handle, method, {}, android::Kind::Bool, fail).Bool();
  }
  // A call whose answer is not read: true when it was made and went through.
  static bool BridgeTell(const BridgeHandle& handle, const std::string& method, std::vector<android::Value> args,
                         const BridgeFailText& fail) {
    return BridgeCall(handle, method, std::move(args), android::Kind::None, fail).ok();
  }

 protected:
  // Names the object after the class, so a manager made any other way still
  // receives its network's callbacks; a class whose `kKeepsObjectName` is
  // true keeps the name its object was made with.
  void OnCreate() override {
    SingletonBehavior<T>::OnCreate();
    if constexpr (!requires { requires T::kKeepsObjectName; }) this->gameObject()->SetName(T::kClassName);
  }

  // A retry spends one of the budget, a normal load refills it; true while
  // a load may still go out.
  bool LoadBudget(bool useCount) {
    if (useCount) {
      engine::Log::Info("ADLoad Times:" + std::to_string(m_WhenLoadFailTimes) + " Name:" + this->name());
      --m_WhenLoadFailTimes;
    } else {
      m_WhenLoadFailTimes = m_WhenLoadFailCount;
    }
    return m_WhenLoadFailTimes > 0;
  }

  // Sets the debug flag and binds: the handle, or null when there is no
  // activity, no class, or any step failed (so no call ever precedes a bind
  // that went through). The activity's handle goes when this returns.
  BridgeHandle BindBridge(const BridgeBinding& how) {
    m_IsDebug = engine::Application::isDevelopmentBuild();
    android::Found<android::Activity> activity = android::AndroidBridge::CurrentActivity();
    if (activity.failed) {
      how.failure.Write(activity.error);
      return nullptr;
    }
    if (!activity) return nullptr;
    android::Found<android::JavaClass> found = android::AndroidBridge::FindClass(how.className);
    if (found.failed) {
      how.failure.Write(found.error);
      return nullptr;
    }
    if (!found) {
      engine::Log::Error(how.noClassError);
      return nullptr;
    }
    if (how.debugSwitch == DebugSwitch::Always || (how.debugSwitch == DebugSwitch::InDevelopment && m_IsDebug)) {
      android::Result r = found->CallStatic("enableDebug", {m_IsDebug, m_IsDebug});
      if (!r.ok()) {
        how.failure.Write(r.message());
        return nullptr;
      }
    }
    std::vector<android::Value> args{activity->AsArg()};
    args.insert(args.end(), how.bindArgs.begin(), how.bindArgs.end());
    android::Result r = found->CallStatic(how.bindMethod, std::move(args));
    if (!r.ok()) {
      how.failure.Write(r.message());
      return nullptr;
    }
    return std::move(found.handle);
  }

  // A show that tests the cache first: with nothing cached it asks for a
  // normal load instead and answers false.
  bool ShowIfCached(const BridgeHandle& handle, const std::string& userId, const std::string& method,
                    const BridgeFailText& fail) {
    if (!handle) return false;
    if (!HasCached()) {
      ADLoad(userId, false);
      return false;
    }
    return BridgeTell(handle, method, {}, fail);
  }

  // The debug line of a callback, only in development builds.
  void DevLog(const std::string& what) const {
    if (m_IsDebug) engine::Log::Info("from android/ios, " + what);
  }
};

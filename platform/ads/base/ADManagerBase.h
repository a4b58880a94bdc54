#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/World.h"
#include "engine/io/Log.h"
#include "platform/ads/base/AdTypes.h"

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

// What every manager shares: the load budget and the completed flag.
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

 protected:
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
};

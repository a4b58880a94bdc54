#pragma once

#include <type_traits>
#include <typeinfo>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

// Base of the scene controllers that the frame dispatcher (`UpdateManager`)
// steps instead of the engine. An object registers when it is created or
// enabled and is taken back when disabled or destroyed; it joins the list of
// each hook its class (or an ancestor below this one) overrides.
//
// Every subclass declares its hooks with one line in its class body, so the
// dispatcher can tell which it overrides:
//
//   class FrameRate : public TickableBase {
//    public:
//     TICKABLE_HOOKS(FrameRate)
//     void OnUpdate() override;
//   };
//
// A subclass without the line is registered with no hooks and logged.
class TickableBase : public engine::Component {
 public:
  // Which of the five hooks a class overrides.
  struct TickHooks {
    bool update = false;
    bool fixedUpdate = false;
    bool slowUpdate = false;
    bool guiUpdate = false;
    bool lateUpdate = false;
    bool operator==(const TickHooks&) const = default;
  };

  virtual void OnUpdate() {}
  virtual void OnFixedUpdate() {}
  virtual void OnLateUpdate() {}
  virtual void OnSlowUpdate() {}
  virtual void OnGUIUpdate() {}

  // The object's transform, fetched once and kept while it lives.
  engine::Transform* CachedTransform();

  // What TICKABLE_HOOKS(Class) declares; the class that declared it.
  virtual TickHooks tickHooks() const { return {}; }
  virtual const std::type_info& tickHooksOwner() const { return typeid(TickableBase); }

  // Reads the hooks that T (or an ancestor below TickableBase) overrides: a
  // hook that T merely inherits from here names TickableBase's member.
  template <class T>
  static constexpr TickHooks HooksOf() {
    using Hook = void (TickableBase::*)();
    return {
        !std::is_same_v<decltype(&T::OnUpdate), Hook>,     !std::is_same_v<decltype(&T::OnFixedUpdate), Hook>,
        !std::is_same_v<decltype(&T::OnSlowUpdate), Hook>, !std::is_same_v<decltype(&T::OnGUIUpdate), Hook>,
        !std::is_same_v<decltype(&T::OnLateUpdate), Hook>,
    };
  }

  bool isRegistered() const { return isRegister; }

 protected:
  // Subclasses overriding these call the base operation, so that the object
  // is still registered and taken back.
  void Awake() override;
  void OnDisable() override;
  void OnDestroy() override;
  void OnEnable() override;

 private:
  void Register();
  void Unregister();

  bool isRegister = false;
  engine::Ref<engine::Transform> m_cachedTransform;
};

#define TICKABLE_HOOKS(Class)                                                                       \
  ::TickableBase::TickHooks tickHooks() const override { return ::TickableBase::HooksOf<Class>(); } \
  const std::type_info& tickHooksOwner() const override { return typeid(Class); }

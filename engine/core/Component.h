#pragma once

#include <string>
#include <string_view>

#include "engine/core/MethodArg.h"
#include "engine/core/Object.h"
#include "engine/task/Task.h"

namespace engine {

class Collider2D;  // defined by the physics module
class GameObject;
class Transform;

// A behaviour attached to a GameObject. The engine calls the virtual hooks:
// - Awake once, synchronously inside AddComponent/Instantiate when the object
//   is active in the hierarchy, else at its first activation;
// - OnEnable right after Awake and at every later activation or enabling;
// - Start once, before the first Update and after the Awake of everything
//   created with it;
// - Update / LateUpdate once a frame and FixedUpdate once a physics step while
//   active and enabled;
// - OnDisable on every deactivation or disabling and before destruction;
// - OnDestroy at the end-of-frame destruction (only when Awake ran).
// Deactivating the object stops this component's timed sequences and delayed
// calls; disabling only the component does not.
class Component : public Object {
 public:
  Component() = default;
  // Copies the enabled flag and the derived class's fields; the copy is not
  // attached and has run no hook yet.
  Component(const Component& other);
  ~Component() override;

  GameObject* gameObject() const { return gameObject_; }
  Transform* transform() const { return transform_; }
  // The name of this component's object.
  const std::string& name() const;

  bool enabled() const { return enabled_; }
  void SetEnabled(bool value);
  bool isActiveAndEnabled() const;

  template <class T>
  T* GetComponent() const;

  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  // The defaults of the per-frame hooks do nothing and mark the component,
  // so that the frame's loops pass it by from then on: an override does not
  // call them.
  virtual void Update() { idleHooks_ |= kIdleUpdate; }
  virtual void FixedUpdate() { idleHooks_ |= kIdleFixedUpdate; }
  virtual void LateUpdate() { idleHooks_ |= kIdleLateUpdate; }
  virtual void OnGUI() { idleHooks_ |= kIdleOnGUI; }
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnApplicationPause(bool /*paused*/) {}
  virtual void OnApplicationQuit() {}
  // Physics calls these on the components of a trigger collider's own object;
  // as with the per-frame hooks, the defaults mark the component so that
  // dispatch passes it by from then on.
  virtual void OnTriggerEnter2D(Collider2D& /*other*/) { idleHooks_ |= kIdleTriggerEnter; }
  virtual void OnTriggerExit2D(Collider2D& /*other*/) { idleHooks_ |= kIdleTriggerExit; }
  // False once the component's class showed it leaves the hook to the default.
  bool hearsTriggerEnter() const { return !(idleHooks_ & kIdleTriggerEnter); }
  bool hearsTriggerExit() const { return !(idleHooks_ & kIdleTriggerExit); }

  // Timed sequences. Starting on an object that is not active in the
  // hierarchy logs a warning and returns an empty handle.
  Coroutine StartCoroutine(Task task);
  // Starts the registered sequence method of this name (see TypeRegistry);
  // StopCoroutine(name) stops the ones started so.
  Coroutine StartCoroutine(std::string_view methodName, MethodArg arg = {});
  void StopCoroutine(Coroutine sequence);
  void StopCoroutine(std::string_view methodName);
  void StopAllCoroutines();
  bool IsCoroutineRunning(Coroutine sequence) const;

  // Delayed calls of a registered method by name, on game time.
  void Invoke(std::string_view methodName, float delay);
  void CancelInvoke();
  void CancelInvoke(std::string_view methodName);
  bool IsInvoking() const;
  bool IsInvoking(std::string_view methodName) const;

 private:
  friend class GameObject;
  friend class World;
  friend class TypeRegistry;
  using CloneFn = Component* (*)(const Component&);

  GameObject* gameObject_ = nullptr;
  Transform* transform_ = nullptr;  // its object's, kept at hand: read on every move
  CloneFn clone_ = nullptr;  // set by AddComponent<T> / the type registry
  int listIndex_ = -1;       // position in the world's behaviour list
  bool enabled_ = true;
  bool awakened_ = false;
  bool started_ = false;
  bool startQueued_ = false;
  bool enableDelivered_ = false;  // OnEnable ran and OnDisable has not
  enum : unsigned char {
    kIdleUpdate = 1,
    kIdleFixedUpdate = 2,
    kIdleLateUpdate = 4,
    kIdleOnGUI = 8,
    kIdleTriggerEnter = 16,
    kIdleTriggerExit = 32
  };
  unsigned char idleHooks_ = 0;  // hooks this component's class leaves to the defaults
};

}  // namespace engine

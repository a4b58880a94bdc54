/*
 * Carries out a behaviour's enabling, its timed sequences and its delayed calls. The component
 * itself holds only flags; sequences and waiting calls are kept by Scheduler and DelayedCalls
 * under its address, so destruction has to clear them there. A sequence starts only for a live
 * component whose object is active in the hierarchy.
 */
#include "engine/core/Component.h"

#include "engine/core/GameObject.h"
#include "engine/core/Guard.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"
#include "engine/io/Log.h"
#include "engine/task/DelayedCalls.h"
#include "engine/task/Scheduler.h"

namespace engine {

// The copy keeps clone_, so it can be cloned in turn; its object, list position and hook marks
// start from their defaults.
Component::Component(const Component& other) : Object(other), clone_(other.clone_), enabled_(other.enabled_) {}

// The derived part is gone by now, so a virtual hook called here would reach only the default one.
Component::~Component() {
  Scheduler::StopAll(this);
  DelayedCalls::Cancel(this);
  World::Unregister(this);
}

const std::string& Component::name() const {
  static const std::string none;
  return gameObject_ ? gameObject_->name() : none;
}

bool Component::isActiveAndEnabled() const {
  return enabled_ && !destroyed() && gameObject_ && gameObject_->activeInHierarchy();
}

void Component::SetEnabled(bool value) {
  if (enabled_ == value) return;
  enabled_ = value;
  if (!gameObject_ || destroyed()) return;
  if (value) {
    if (gameObject_->activeInHierarchy()) World::DeliverEnable(this);
  } else if (enableDelivered_) {
    // Cleared first, so whatever OnDisable sets off finds this OnEnable already paired.
    enableDelivered_ = false;
    detail::RunGuarded("OnDisable", name(), [this] { OnDisable(); });
  }
}

Coroutine Component::StartCoroutine(Task task) {
  // enabled_ is left out of the test: a disabled component on an active object may still start
  // sequences.
  if (!gameObject_ || !gameObject_->activeInHierarchy() || destroyed()) {
    Log::Warning("Coroutine couldn't be started because the game object '" + name() + "' is inactive");
    return {};
  }
  return Scheduler::Start(this, std::move(task));
}

Coroutine Component::StartCoroutine(std::string_view methodName, MethodArg arg) {
  // Looked up before the activity test, so a wrong name is logged as an error even on an inactive
  // object.
  const TypeInfo* info = TypeRegistry::Of(*this);
  const MethodInfo* m = info ? info->FindMethod(methodName) : nullptr;
  if (!m || !m->isSequence) {
    Log::Error("Coroutine '" + std::string(methodName) + "' couldn't be started: no such sequence on '" +
               TypeRegistry::NameOf(*this) + "' of '" + name() + "'");
    return {};
  }
  if (!gameObject_ || !gameObject_->activeInHierarchy() || destroyed()) {
    Log::Warning("Coroutine couldn't be started because the game object '" + name() + "' is inactive");
    return {};
  }
  return Scheduler::Start(this, m->start(*this, arg), std::string(methodName));
}

// Goes by the handle alone, while the calls by name also pass this component.
void Component::StopCoroutine(Coroutine sequence) { Scheduler::Stop(sequence); }
void Component::StopCoroutine(std::string_view methodName) { Scheduler::StopNamed(this, methodName); }
void Component::StopAllCoroutines() { Scheduler::StopAll(this); }
bool Component::IsCoroutineRunning(Coroutine sequence) const { return Scheduler::IsRunning(sequence); }

void Component::Invoke(std::string_view methodName, float delay) { DelayedCalls::Add(this, methodName, delay); }
void Component::CancelInvoke() { DelayedCalls::Cancel(this); }
void Component::CancelInvoke(std::string_view methodName) { DelayedCalls::Cancel(this, methodName); }
bool Component::IsInvoking() const { return DelayedCalls::Has(this); }
bool Component::IsInvoking(std::string_view methodName) const { return DelayedCalls::Has(this, methodName); }

}  // namespace engine

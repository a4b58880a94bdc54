#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "run_model/events/GameEvent.h"

namespace engine {
class Collider2D;
}

// Relays the contacts of a trigger collider on its object to one listener
// per event (boost and heal zones, pickup areas, range triggers). Adding a
// listener replaces the one set before.
class OnTriggerEvent : public engine::Component {
 public:
  using Event = GameEvent<engine::Collider2D&>;

  Event OnEnter;
  Event OnExit;

  void Awake() override;
  void OnTriggerEnter2D(engine::Collider2D& other) override { OnEnter.Invoke(other); }
  void OnTriggerExit2D(engine::Collider2D& other) override { OnExit.Invoke(other); }

  template <class T, class Method>
  void AddTriggerEnterListener(T* target, Method method) {
    OnEnter.Clear();
    OnEnter.Add(target, method);
  }
  Event::Token AddTriggerEnterListener(Event::Handler handler) {
    OnEnter.Clear();
    return OnEnter.Add(std::move(handler));
  }
  template <class T, class Method>
  void AddTriggerExitListener(T* target, Method method) {
    OnExit.Clear();
    OnExit.Add(target, method);
  }
  Event::Token AddTriggerExitListener(Event::Handler handler) {
    OnExit.Clear();
    return OnExit.Add(std::move(handler));
  }
  // Nothing when this is not the listener set.
  template <class T, class Method>
  void RemoveTriggerEnterListener(T* target, Method method) {
    OnEnter.Remove(target, method);
  }
  void RemoveTriggerEnterListener(Event::Token token) { OnEnter.Remove(token); }

  void SetColliderState(bool enable);
  engine::Collider2D* Collider() const { return m_Collider.get(); }

 private:
  engine::Ref<engine::Collider2D> m_Collider;
};

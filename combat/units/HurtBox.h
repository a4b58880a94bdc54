#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Collider2D;
}
class Unit;

// A unit's receiving trigger: a hit box whose collider enters it hands its
// hit to the unit. Only the entry counts; a hit box that stays inside hurts
// once, and again only after leaving and entering (or a disable and enable).
class HurtBox : public engine::Component {
 public:
  void Awake() override;
  void OnTriggerEnter2D(engine::Collider2D& other) override;

  bool ColliderIsDisable();
  void EnableCollider();
  void DisableCollider();

  Unit* Parent() const;

 private:
  engine::Collider2D* collider();
  engine::Ref<Unit> m_Parent;
  engine::Ref<engine::Collider2D> m_Collider;
};

#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

class MonsterController;

// Base of an enemy's attack and movement components.
class Behavior : public engine::Component {
 public:
  // Keeps the enemy; finds the player at the first call and keeps it.
  virtual void Init(MonsterController* parent);

  MonsterController* Parent() const;
  engine::Transform* LocalPlayer() const { return m_LocalPlayerRef.get(); }

 protected:
  engine::Ref<MonsterController> m_Parent;
  engine::Ref<engine::Transform> m_LocalPlayerRef;
};

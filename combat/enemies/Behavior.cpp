/*
 * Ties a behaviour to its enemy and looks up the local player while that reference is empty.
 */
#include "combat/units/Behavior.h"

#include "combat/base/CurrentPlayer.h"
#include "combat/enemies/MonsterController.h"

void Behavior::Init(MonsterController* parent) {
  m_Parent = parent;
  if (!m_LocalPlayerRef) m_LocalPlayerRef = CurrentPlayer::Get();
}

MonsterController* Behavior::Parent() const { return m_Parent.get(); }

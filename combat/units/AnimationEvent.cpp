#include "combat/units/AnimationEvent.h"

#include "combat/units/Entity.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"

void AnimationEvent::OnStateExit(engine::Animator& animator, const std::string&) {
  if (!m_Entity && animator.gameObject()) m_Entity = animator.gameObject()->GetComponentInParent<Entity>();
  if (Entity* entity = m_Entity.get()) entity->OnAnimationFinished(ExitStateName);
}

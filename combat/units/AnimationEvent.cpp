/*
 * Passes the end of an animator state on to the entity above the animator, and registers the hook
 * so that controller documents can create it with their own ExitStateName.
 */
#include "combat/units/AnimationEvent.h"

#include <nlohmann/json.hpp>

#include "combat/units/Entity.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/io/Log.h"

void AnimationEvent::OnStateExit(engine::Animator& animator, const std::string&) {
  // Looked up once and then kept; an empty reference is searched for again at the next exit.
  if (!m_Entity && animator.gameObject()) m_Entity = animator.gameObject()->GetComponentInParent<Entity>();
  if (Entity* entity = m_Entity.get()) entity->OnAnimationFinished(ExitStateName);
}

void RegisterAnimationEventTypes() {
  // Animator controller documents name it: {"type": "AnimationEvent", "fields": {"ExitStateName": "Death"}}.
  engine::AnimatorStateHooks::Register(
      "AnimationEvent", [](const nlohmann::json& fields, const std::string& where) -> engine::AnimatorStateHookFactory {
        // The default is read from a throwaway object, so the header stays the one place that sets
        // it. A missing field keeps it silently.
        std::string exitStateName = AnimationEvent().ExitStateName;
        if (auto it = fields.find("ExitStateName"); it != fields.end()) {
          if (it->is_string())
            exitStateName = it->get<std::string>();
          else
            engine::Log::Error(where + ".ExitStateName: not a text; \"" + exitStateName + "\" is used");
        }
        // The name is captured by copy because the factory runs after this function's locals are
        // gone.
        return [exitStateName] {
          auto hook = std::make_unique<AnimationEvent>();
          hook->ExitStateName = exitStateName;
          return hook;
        };
      });
}

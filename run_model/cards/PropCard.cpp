/*
 * Equips an item in three steps: the base class's work, the authored callbacks sent to named scene
 * objects, and the appearance hook. A callback that cannot be delivered is logged and passed over,
 * so the later ones and the appearance still get their turn.
 */
#include "run_model/cards/PropCard.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/io/Log.h"
#include "run_model/cards/CardHooks.h"
#include "run_model/cards/CardLocks.h"

bool PropCard::IsLock() const { return CardLocks::LockedUnlessSet(ItemName, PropDefaultLock); }

void PropCard::EquipThis() {
  CardBase::EquipThis();
  // The authored callbacks call a method by name on a named scene object.
  for (const CardCallback& callback : CardEffect) {
    engine::GameObject* target = engine::Find(callback.Target);
    if (target == nullptr) {
      engine::Log::Warning("PropCard " + ItemName + ": callback '" + callback.Method + "' skipped, no object named '" +
                           callback.Target + "'");
      continue;
    }
    engine::MethodArg arg;
    // An empty Argument leaves arg as constructed, so no empty string is passed on.
    if (!callback.Argument.empty()) arg = callback.Argument;
    if (!target->SendMessage(callback.Method, arg))
      engine::Log::Warning("PropCard " + ItemName + ": no component of '" + callback.Target + "' has method '" +
                           callback.Method + "'");
  }
  CardHooks::AddItemDisplayed(AppearanceDatas);
}

#pragma once

#include <utility>

#include "run_model/events/GameEvent.h"

class Unit;

// The callbacks a unit's death calls: loot, the player's death, the range
// triggers of weapons and turrets. Appended in order, taken out at the first
// equal entry, called from the last entry to the first. A listener that is an
// engine object is skipped once destroyed, so a trigger that went with its
// wave is never called.
class UnitDeadList {
 public:
  using Handler = GameEvent<Unit*>::Handler;
  using Token = GameEvent<Unit*>::Token;

  template <class T, class Method>
  void Add(T* target, Method method) {
    list_.Add(target, method);
  }
  Token Add(Handler handler) { return list_.Add(std::move(handler)); }

  // Takes out the first subscription of this object and method.
  template <class T, class Method>
  void Remove(T* target, Method method) {
    list_.RemoveFirst(target, method);
  }
  void Remove(Token token) { list_.Remove(token); }

  // From the last entry to the first, over the entries present when it
  // starts; an entry taken out meanwhile is not called.
  void InvokeFromLast(Unit* unit) const { list_.InvokeFromLast(unit); }

  int Count() const { return list_.Count(); }
  void Clear() { list_.Clear(); }

 private:
  GameEvent<Unit*> list_;
};

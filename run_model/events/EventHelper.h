#pragma once

#include <functional>
#include <string>

#include "engine/math/Vector2.h"
#include "run_model/base/MatchState.h"
#include "run_model/events/GameEvent.h"

class CardBase;
class UnitStats;
class MonsterController;
class Unit;

// The game's one event hub. Raisers call a Dispatch operation; each event is
// raised only when it has subscriptions. The events are static and outlive
// scenes, so every listener that belongs to a scene removes itself when it is
// destroyed. Main thread only.
//
// Listeners subscribe with `EventHelper::onGoldChanged.Add(this, &UIPlayerBank::UpdateHaveCoins)`
// and unsubscribe with `.Remove(this, &UIPlayerBank::UpdateHaveCoins)`.
class EventHelper {
 public:
  using Continuation = std::function<void()>;

  static GameEvent<CardBase*> onLevelUpPropertySelect;
  static GameEvent<MatchState, bool> onMatchStateChange;  // (new state, is_continue)
  static GameEvent<> onPlayerLevelUp;
  static GameEvent<> onEndWaveTimeout;
  static GameEvent<CardBase*, bool> onUpdatePlayerCards;  // (card, equip)
  static GameEvent<> onLanguageChanged;
  static GameEvent<UnitStats*, engine::Vector2> onWantedToSpawnAnEnemy;  // (stats, position)
  static GameEvent<MonsterController*> onStatsBoosted;
  static GameEvent<MonsterController*> onHealed;
  static GameEvent<int, bool> onHealingEffect;                  // (value, from_torture)
  static GameEvent<int> onGoldChanged;                          // the new total
  static GameEvent<const std::string&, int> onTempStatUpdated;  // (stat_name, value)
  static GameEvent<float, float> onXPAdded;                     // (cur_xp, next_xp)
  static GameEvent<const std::string&, int> onStatUpdated;      // (stat, change_value)
  static GameEvent<int> onLifeSteal;
  static GameEvent<Unit*> onSpeedRemoved;
  static GameEvent<> onUpdateStats;
  static GameEvent<Continuation> onPlayerWillDie;  // the argument completes the death
  static GameEvent<> onWatchRewardAD;

  static void DispatchSelectLevelUpProperty(CardBase* card);
  // is_continue: the match leaves the pause state.
  static void DispatchMatchStateChange(MatchState matchState, bool is_continue);
  static void DispatchLocalPlayerLevelUp();
  static void DispatchEndWaveTimeout();
  static void DispatchUpdatePlayerCards(CardBase* card, bool equip);
  static void DispatchChangeLanguage();
  static void DispatchWantedSpawnAnEnemy(UnitStats* stats, engine::Vector2 position);
  static void DispatchOnStatsBoosted(MonsterController* monster);
  static void DispatchOnHealed(MonsterController* monster);
  // Always raised with from_torture false.
  static void DispatchOnHealingEffect(int value);
  static void DispatchOnGoldChanged(int gold);
  static void DispatchOnTempStatUpdated(const std::string& stat_name, int value);
  static void DispatchOnXPAdded(float cur_xp, float next_xp);
  static void DispatchOnStatUpdated(const std::string& stat, int change_value);
  static void DispatchOnLifeSteal(int value);
  static void DispatchOnSpeedRemoved(Unit* monster);
  static void DispatchUpdateStats();
  static void DispatchPlayerWillDie(Continuation die);
  // Counts a completed rewarded video in "WatchRewardProgress", sets the
  // forced-ad gate's no-ads flag once today's count reaches the configured
  // cap, then raises onWatchRewardAD.
  static void DispatchWatchRewardAD();
};

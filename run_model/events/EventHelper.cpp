/*
 * Holds the static events and the Dispatch operations that raise them. Nearly every operation just
 * passes its arguments to Raise, which calls the handlers before it returns, so a raiser continues
 * only after its listeners have finished. The exception is the reward video, which first updates a
 * stored counter and the no-ads flag. Subscriptions stay in the static events until they are
 * removed or the registered reset action clears them.
 */
#include "run_model/events/EventHelper.h"

#include <limits>

#include "engine/core/TestReset.h"
#include "engine/io/PlayerPrefs.h"
#include "platform/config/Advertisement.h"
#include "platform/config/ClientStaticConfig.h"

GameEvent<CardBase*> EventHelper::onLevelUpPropertySelect;
GameEvent<MatchState, bool> EventHelper::onMatchStateChange;
GameEvent<> EventHelper::onPlayerLevelUp;
GameEvent<> EventHelper::onEndWaveTimeout;
GameEvent<CardBase*, bool> EventHelper::onUpdatePlayerCards;
GameEvent<> EventHelper::onLanguageChanged;
GameEvent<UnitStats*, engine::Vector2> EventHelper::onWantedToSpawnAnEnemy;
GameEvent<MonsterController*> EventHelper::onStatsBoosted;
GameEvent<MonsterController*> EventHelper::onHealed;
GameEvent<int, bool> EventHelper::onHealingEffect;
GameEvent<int> EventHelper::onGoldChanged;
GameEvent<const std::string&, int> EventHelper::onTempStatUpdated;
GameEvent<float, float> EventHelper::onXPAdded;
GameEvent<const std::string&, int> EventHelper::onStatUpdated;
GameEvent<int> EventHelper::onLifeSteal;
GameEvent<Unit*> EventHelper::onSpeedRemoved;
GameEvent<> EventHelper::onUpdateStats;
GameEvent<EventHelper::Continuation> EventHelper::onPlayerWillDie;
GameEvent<> EventHelper::onWatchRewardAD;

namespace {

// Shared path of the Dispatch operations. Handlers run on the caller's stack, so an exception
// thrown by one passes through here to the raiser.
template <class Event, class... Args>
void Raise(const Event& event, Args&&... args) {
  if (!event.HasSubscriptions()) return;
  event.Invoke(std::forward<Args>(args)...);
}

}  // namespace

void EventHelper::DispatchSelectLevelUpProperty(CardBase* card) { Raise(onLevelUpPropertySelect, card); }

void EventHelper::DispatchMatchStateChange(MatchState matchState, bool is_continue) {
  Raise(onMatchStateChange, matchState, is_continue);
}

void EventHelper::DispatchLocalPlayerLevelUp() { Raise(onPlayerLevelUp); }

void EventHelper::DispatchEndWaveTimeout() { Raise(onEndWaveTimeout); }

void EventHelper::DispatchUpdatePlayerCards(CardBase* card, bool equip) { Raise(onUpdatePlayerCards, card, equip); }

void EventHelper::DispatchChangeLanguage() { Raise(onLanguageChanged); }

void EventHelper::DispatchWantedSpawnAnEnemy(UnitStats* stats, engine::Vector2 position) {
  Raise(onWantedToSpawnAnEnemy, stats, position);
}

void EventHelper::DispatchOnStatsBoosted(MonsterController* monster) { Raise(onStatsBoosted, monster); }

void EventHelper::DispatchOnHealed(MonsterController* monster) { Raise(onHealed, monster); }

void EventHelper::DispatchOnHealingEffect(int value) { Raise(onHealingEffect, value, false); }

void EventHelper::DispatchOnGoldChanged(int gold) { Raise(onGoldChanged, gold); }

// The name travels by reference, so a handler that needs it after the call must keep its own copy.
void EventHelper::DispatchOnTempStatUpdated(const std::string& stat_name, int value) {
  Raise(onTempStatUpdated, stat_name, value);
}

void EventHelper::DispatchOnXPAdded(float cur_xp, float next_xp) { Raise(onXPAdded, cur_xp, next_xp); }

void EventHelper::DispatchOnStatUpdated(const std::string& stat, int change_value) {
  Raise(onStatUpdated, stat, change_value);
}

void EventHelper::DispatchOnLifeSteal(int value) { Raise(onLifeSteal, value); }

void EventHelper::DispatchOnSpeedRemoved(Unit* monster) { Raise(onSpeedRemoved, monster); }

void EventHelper::DispatchUpdateStats() { Raise(onUpdateStats); }

// Nothing here runs the continuation: without subscriptions it is dropped uncalled, and otherwise
// the listeners decide when it runs. Invoke hands each handler its own copy.
void EventHelper::DispatchPlayerWillDie(Continuation die) { Raise(onPlayerWillDie, std::move(die)); }

void EventHelper::DispatchWatchRewardAD() {
  const int stored = engine::PlayerPrefs::GetInt("WatchRewardProgress", 0);
  // A corrupted store holding the largest integer stays there rather than wrapping round.
  engine::PlayerPrefs::SetInt("WatchRewardProgress", stored < std::numeric_limits<int>::max() ? stored + 1 : stored);
  const int watched = engine::PlayerPrefs::GetInt("WatchRewardProgress", 0);
  // Worked out anew on each call: with a cap of 5, the fourth video leaves the flag false and the
  // fifth sets it.
  Advertisement::NOAD = watched >= ClientStaticConfig::Instance.PauseADNumber;
  // Raised last, so listeners already see the new count and flag.
  Raise(onWatchRewardAD);
}

// Registers one action that empties the events, so that handlers from before a reset are not
// called after it. An event added to the class needs its own Clear here, or its subscriptions
// survive the reset.
void RegisterEventHelperTypes() {
  engine::RegisterReset([] {
    EventHelper::onLevelUpPropertySelect.Clear();
    EventHelper::onMatchStateChange.Clear();
    EventHelper::onPlayerLevelUp.Clear();
    EventHelper::onEndWaveTimeout.Clear();
    EventHelper::onUpdatePlayerCards.Clear();
    EventHelper::onLanguageChanged.Clear();
    EventHelper::onWantedToSpawnAnEnemy.Clear();
    EventHelper::onStatsBoosted.Clear();
    EventHelper::onHealed.Clear();
    EventHelper::onHealingEffect.Clear();
    EventHelper::onGoldChanged.Clear();
    EventHelper::onTempStatUpdated.Clear();
    EventHelper::onXPAdded.Clear();
    EventHelper::onStatUpdated.Clear();
    EventHelper::onLifeSteal.Clear();
    EventHelper::onSpeedRemoved.Clear();
    EventHelper::onUpdateStats.Clear();
    EventHelper::onPlayerWillDie.Clear();
    EventHelper::onWatchRewardAD.Clear();
  });
}

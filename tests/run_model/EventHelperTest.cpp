/*
 * Checks the static event hub: each event's path from dispatch to handler, and the rules of the
 * subscription lists behind it. Member functions are removed by object and method, lambdas by the
 * token Add returned. Handlers are called in the order they were added, and changes made during a
 * raise follow rules of their own. The events are static and outlive a test, and
 * engine::ResetForTests drops their subscriptions. The rewarded video dispatch also does work of
 * its own: it counts the view and sets the no-ads flag before raising its event.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/TestReset.h"
#include "engine/core/World.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/time/Engine.h"
#include "platform/config/Advertisement.h"
#include "platform/config/ClientStaticConfig.h"
#include "run_model/events/EventHelper.h"

namespace {

// The hub only passes cards, stats, monsters and units through: the tests
// need nothing but distinct addresses.
alignas(16) unsigned char storage[4][16];
// These pointers may only be compared, never dereferenced, as no object of these types lives in
// the storage.
CardBase* const kCard = reinterpret_cast<CardBase*>(storage[0]);
UnitStats* const kStats = reinterpret_cast<UnitStats*>(storage[1]);
MonsterController* const kMonster = reinterpret_cast<MonsterController*>(storage[2]);
Unit* const kUnit = reinterpret_cast<Unit*>(storage[3]);

// One handler per event, each writing what it received.
struct Listener {
  // One line per call, so comparing the whole vector checks the arguments and the number of calls
  // together.
  std::vector<std::string> calls;

  // An unexpected pointer is written as "?", so a wrong argument shows up as a text difference.
  void LevelUpPropertySelect(CardBase* c) { calls.push_back("select " + std::string(c == kCard ? "a" : "?")); }
  void MatchStateChange(MatchState s, bool cont) {
    // The state is written as its number. The table below expects 3 for MatchState::Shoping, so
    // reordering the enum changes the text.
    calls.push_back("state " + std::to_string(static_cast<int>(s)) + (cont ? " continue" : ""));
  }
  void LevelUp() { calls.push_back("level up"); }
  void EndWaveTimeout() { calls.push_back("timeout"); }
  void UpdatePlayerCards(CardBase* c, bool equip) {
    calls.push_back(std::string("cards ") + (c == kCard ? "a" : "?") + (equip ? " equip" : " unequip"));
  }
  void LanguageChanged() { calls.push_back("language"); }
  void WantedSpawn(UnitStats* s, const engine::Vector2& p) {
    // Coordinates are cut to whole numbers, so a fraction lost on the way would not show; the
    // table uses 12 and -7.
    calls.push_back(std::string("spawn ") + (s == kStats ? "stats " : "? ") + std::to_string(int(p.x)) + "," +
                    std::to_string(int(p.y)));
  }
  void StatsBoosted(MonsterController* m) { calls.push_back(std::string("boosted ") + (m == kMonster ? "a" : "?")); }
  void Healed(MonsterController* m) { calls.push_back(std::string("healed ") + (m == kMonster ? "a" : "?")); }
  // The dispatch in the table passes only the amount, and the flag then arrives as false.
  void HealingEffect(int v, bool torture) { calls.push_back("healing " + std::to_string(v) + (torture ? " t" : " f")); }
  void GoldChanged(int gold) { calls.push_back("gold " + std::to_string(gold)); }
  void TempStat(const std::string& s, int v) { calls.push_back("temp " + s + " " + std::to_string(v)); }
  // clang-format off
  void XP(float cur, float next) { calls.push_back("xp " + std::to_string(int(cur)) + "/" + std::to_string(int(next))); }
  // clang-format on
  void Stat(std::string s, int v) { calls.push_back("stat " + s + " " + std::to_string(v)); }
  void LifeSteal(int v) { calls.push_back("steal " + std::to_string(v)); }
  void SpeedRemoved(Unit* u) { calls.push_back(std::string("speed ") + (u == kUnit ? "unit" : "?")); }
  void UpdateStats() { calls.push_back("update stats"); }
  void WillDie(const std::function<void()>& die) {
    calls.push_back("will die");
    // The hub hands over the continuation and leaves calling it to the handler. Without this call,
    // deaths would stay 0.
    die();
  }
  void WatchRewardAD() { calls.push_back("reward"); }
};

// The handlers have different signatures, so a row cannot store them in one type. It stores a
// function that adds or removes the right one instead, which WIRE writes out for each event.
struct HubCase {
  const char* name;
  std::function<void(Listener&, bool subscribe)> wire;
  std::function<void()> dispatch;
  const char* expected;
};

}  // namespace

TEST(EventHelper, EveryEventReachesItsSubscriberAndStopsAfterUnsubscribe) {
  // Counts how often the continuation given to onPlayerWillDie runs. It is captured by reference,
  // so the total can be checked after the loop.
  int deaths = 0;

// clang-format off
#define WIRE(event, method) [](Listener& l, bool on) { \
    if (on) EventHelper::event.Add(&l, &Listener::method); else EventHelper::event.Remove(&l, &Listener::method); }
  // clang-format on

  const std::vector<HubCase> cases = {
      {"onLevelUpPropertySelect", WIRE(onLevelUpPropertySelect, LevelUpPropertySelect),
       [] { EventHelper::DispatchSelectLevelUpProperty(kCard); }, "select a"},
      {"onMatchStateChange", WIRE(onMatchStateChange, MatchStateChange),
       [] { EventHelper::DispatchMatchStateChange(MatchState::Shoping, true); }, "state 3 continue"},
      // clang-format off
      {"onPlayerLevelUp", WIRE(onPlayerLevelUp, LevelUp), [] { EventHelper::DispatchLocalPlayerLevelUp(); }, "level up"},
      // clang-format on
      {"onEndWaveTimeout", WIRE(onEndWaveTimeout, EndWaveTimeout), [] { EventHelper::DispatchEndWaveTimeout(); },
       "timeout"},
      {"onUpdatePlayerCards", WIRE(onUpdatePlayerCards, UpdatePlayerCards),
       [] { EventHelper::DispatchUpdatePlayerCards(kCard, false); }, "cards a unequip"},
      {"onLanguageChanged", WIRE(onLanguageChanged, LanguageChanged), [] { EventHelper::DispatchChangeLanguage(); },
       "language"},
      {"onWantedToSpawnAnEnemy", WIRE(onWantedToSpawnAnEnemy, WantedSpawn),
       // clang-format off
       [] { EventHelper::DispatchWantedSpawnAnEnemy(kStats, engine::Vector2{12, -7}); }, "spawn stats 12,-7"},
      // clang-format on
      {"onStatsBoosted", WIRE(onStatsBoosted, StatsBoosted), [] { EventHelper::DispatchOnStatsBoosted(kMonster); },
       "boosted a"},
      {"onHealed", WIRE(onHealed, Healed), [] { EventHelper::DispatchOnHealed(kMonster); }, "healed a"},
      {"onHealingEffect", WIRE(onHealingEffect, HealingEffect), [] { EventHelper::DispatchOnHealingEffect(4); },
       "healing 4 f"},
      {"onGoldChanged", WIRE(onGoldChanged, GoldChanged), [] { EventHelper::DispatchOnGoldChanged(150); }, "gold 150"},
      {"onTempStatUpdated", WIRE(onTempStatUpdated, TempStat),
       [] { EventHelper::DispatchOnTempStatUpdated("stat_max_hp", -2); }, "temp stat_max_hp -2"},
      {"onXPAdded", WIRE(onXPAdded, XP), [] { EventHelper::DispatchOnXPAdded(14, 30); }, "xp 14/30"},
      {"onStatUpdated", WIRE(onStatUpdated, Stat), [] { EventHelper::DispatchOnStatUpdated("stat_armor", 3); },
       "stat stat_armor 3"},
      {"onLifeSteal", WIRE(onLifeSteal, LifeSteal), [] { EventHelper::DispatchOnLifeSteal(1); }, "steal 1"},
      {"onSpeedRemoved", WIRE(onSpeedRemoved, SpeedRemoved), [] { EventHelper::DispatchOnSpeedRemoved(kUnit); },
       "speed unit"},
      {"onUpdateStats", WIRE(onUpdateStats, UpdateStats), [] { EventHelper::DispatchUpdateStats(); }, "update stats"},
      {"onPlayerWillDie", WIRE(onPlayerWillDie, WillDie),
       [&] { EventHelper::DispatchPlayerWillDie([&] { ++deaths; }); }, "will die"},
      // clang-format off
      {"onWatchRewardAD", WIRE(onWatchRewardAD, WatchRewardAD), [] { EventHelper::DispatchWatchRewardAD(); },
       "reward"},
      // clang-format on
  };
#undef WIRE
  // Guards the table against losing a row unnoticed.
  ASSERT_EQ(cases.size(), 19u);

  for (const HubCase& c : cases) {
    SCOPED_TRACE(c.name);
    // A new listener for each row, so its calls come from this event alone.
    Listener l;
    c.dispatch();  // no subscriber: nothing happens
    c.wire(l, true);
    c.dispatch();
    EXPECT_EQ(l.calls, std::vector<std::string>{c.expected});
    c.wire(l, false);
    // The size is still 1 after this third dispatch, so the removal took effect.
    c.dispatch();
    EXPECT_EQ(l.calls.size(), 1u);
  }
  // The row is dispatched three times, but just one of them has a subscriber.
  EXPECT_EQ(deaths, 1);  // the continuation runs only through a subscriber
}

TEST(EventHelper, SubscriptionsAreCalledInOrderAndTwiceWhenAddedTwice) {
  Listener a, b;
  EventHelper::onGoldChanged.Add(&a, &Listener::GoldChanged);
  EventHelper::onGoldChanged.Add(&b, &Listener::GoldChanged);
  // Adding the same pair again is kept as a second subscription and not merged, so each raise
  // calls a twice.
  EventHelper::onGoldChanged.Add(&a, &Listener::GoldChanged);
  std::vector<std::string> order;
  EventHelper::onGoldChanged.Add([&](int) { order.push_back("lambda"); });

  EventHelper::DispatchOnGoldChanged(10);
  EXPECT_EQ(a.calls, (std::vector<std::string>{"gold 10", "gold 10"}));
  EXPECT_EQ(b.calls, (std::vector<std::string>{"gold 10"}));
  EXPECT_EQ(order.size(), 1u);
}

TEST(EventHelper, RemoveTakesAwayTheLastEqualSubscriptionOnly) {
  std::vector<std::string> order;
  // Both objects write to one shared list, so the order of calls between them can be checked,
  // which separate lists would not show.
  struct Tagged {
    std::vector<std::string>* order;
    std::string tag;
    void Gold(int) { order->push_back(tag); }
    void Other(int) { order->push_back(tag + " other"); }
  };
  Tagged a{&order, "a"}, b{&order, "b"};
  auto& ev = EventHelper::onGoldChanged;
  // The list becomes a, b, a other, a, b. Remove looks from the end and takes one match, so
  // removing a's Gold drops the fourth entry and keeps the first, leaving a, b, a other, b.
  ev.Add(&a, &Tagged::Gold);
  ev.Add(&b, &Tagged::Gold);
  ev.Add(&a, &Tagged::Other);
  ev.Add(&a, &Tagged::Gold);
  ev.Add(&b, &Tagged::Gold);

  // clang-format off
  ev.Remove(&a, &Tagged::Gold);    // the fourth
  // The object and the method must both match: b is subscribed and Other is in use, but not
  // together.
  ev.Remove(&b, &Tagged::Other);   // never added: nothing
  // clang-format on
  EventHelper::DispatchOnGoldChanged(1);
  EXPECT_EQ(order, (std::vector<std::string>{"a", "b", "a other", "b"}));

  order.clear();
  // Takes the remaining a, the first entry, which leaves b, a other, b. The last removal then
  // drops the later b, so the earlier one still comes before "a other".
  ev.Remove(&a, &Tagged::Gold);
  ev.Remove(&a, &Tagged::Gold);  // none left: nothing
  ev.Remove(&b, &Tagged::Gold);
  EventHelper::DispatchOnGoldChanged(1);
  EXPECT_EQ(order, (std::vector<std::string>{"b", "a other"}));
  EXPECT_EQ(ev.Count(), 2);
}

TEST(EventHelper, TokensRemoveLambdaSubscriptions) {
  int first = 0, second = 0;
  // A lambda cannot be compared with another, so the token is the only way to name this
  // subscription later.
  auto t1 = EventHelper::onUpdateStats.Add([&] { ++first; });
  EventHelper::onUpdateStats.Add([&] { ++second; });
  EventHelper::onUpdateStats.Remove(t1);
  // A used token matches nothing any more and must not take away the second lambda.
  EventHelper::onUpdateStats.Remove(t1);
  EventHelper::DispatchUpdateStats();
  EXPECT_EQ(first, 0);
  EXPECT_EQ(second, 1);
}

TEST(EventHelper, ChangesDuringARaiseApplyFromTheNextRaiseButRemovedListenersAreNotReached) {
  Listener late, victim;
  int raises = 0;
  EventHelper::onLifeSteal.Add([&](int) {
    ++raises;
    // Limits the changes to the first raise; otherwise late would be added again each time.
    if (raises == 1) {
      EventHelper::onLifeSteal.Add(&late, &Listener::LifeSteal);
      EventHelper::onLifeSteal.Remove(&victim, &Listener::LifeSteal);  // as if destroyed by this handler
    }
  });
  // Added after the handler above, so the raise has not reached it yet when that handler removes
  // it. Added before, it would already have been called.
  EventHelper::onLifeSteal.Add(&victim, &Listener::LifeSteal);

  EventHelper::DispatchOnLifeSteal(1);
  // An added listener waits for the next raise, while a removed one is dropped at once. That way,
  // a handler can destroy another listener during a raise.
  EXPECT_TRUE(late.calls.empty());
  EXPECT_TRUE(victim.calls.empty());
  EventHelper::DispatchOnLifeSteal(1);
  EXPECT_EQ(late.calls.size(), 1u);
  EXPECT_TRUE(victim.calls.empty());
}

// Short lists are copied on the stack when raised, longer ones on the heap:
// both keep the order and the rules for changes made while raising.
TEST(EventHelper, ShortAndLongListsRaiseInOrderAndIgnoreChangesMadeWhileRaising) {
  for (const int listeners : {2, 4, 5, 9}) {
    SCOPED_TRACE(listeners);
    // A local event, so its subscriptions stay apart from those of the hub.
    GameEvent<int> event;
    std::vector<std::string> heard;
    std::vector<GameEvent<int>::Token> tokens;
    for (int i = 0; i < listeners; ++i) {
      // tokens is captured by reference because it is still being filled here; by the time the
      // event is raised, back() is the last listener's token. i is captured by value, so each
      // handler keeps its own number.
      tokens.push_back(event.Add([&heard, &event, &tokens, i](int raise) {
        heard.push_back(std::to_string(raise) + ":" + std::to_string(i));
        // The changes are made once, by the first handler of the first raise, while the others are
        // still waiting their turn.
        if (raise == 1 && i == 0) {
          event.Remove(tokens.back());  // the last one is not reached any more
          event.Add([&heard](int r) { heard.push_back(std::to_string(r) + ":late"); });
        }
      }));
    }
    event.Invoke(1);
    std::vector<std::string> expected;
    // Without the last one, which was removed, and without the late one. For 4 listeners: 1:0,
    // 1:1, 1:2.
    for (int i = 0; i + 1 < listeners; ++i) expected.push_back("1:" + std::to_string(i));
    EXPECT_EQ(heard, expected);

    heard.clear();
    event.InvokeFromLast(2);
    // Raised from the end, so the late listener, now last in the list, comes first. For 4
    // listeners: 2:late, 2:2, 2:1, 2:0.
    expected = {"2:late"};
    for (int i = listeners - 2; i >= 0; --i) expected.push_back("2:" + std::to_string(i));
    EXPECT_EQ(heard, expected);
  }
}

TEST(EventHelper, AnExceptionFromAHandlerEndsTheDispatchAndReachesTheRaiser) {
  Listener after;
  // Added first, so that the second handler is still waiting when this one throws. The hub does
  // not catch, and one failing handler keeps the later ones from being called.
  EventHelper::onEndWaveTimeout.Add([] { throw std::runtime_error("boom"); });
  EventHelper::onEndWaveTimeout.Add(&after, &Listener::EndWaveTimeout);
  EXPECT_THROW(EventHelper::DispatchEndWaveTimeout(), std::runtime_error);
  EXPECT_TRUE(after.calls.empty());
}

TEST(EventHelper, TheTestResetDropsEverySubscription) {
  Listener l;
  EventHelper::onPlayerLevelUp.Add(&l, &Listener::LevelUp);
  EventHelper::onWatchRewardAD.Add(&l, &Listener::WatchRewardAD);
  engine::ResetForTests();
  // The listener l is a local object, and after the reset neither event refers to it.
  EXPECT_FALSE(EventHelper::onPlayerLevelUp.HasSubscriptions());
  EXPECT_FALSE(EventHelper::onWatchRewardAD.HasSubscriptions());
  EventHelper::DispatchLocalPlayerLevelUp();
  EXPECT_TRUE(l.calls.empty());
}

TEST(EventHelper, AWatchedRewardedVideoIsCountedAndSetsTheNoAdsFlagAgainstTheDailyCap) {
  struct Case {
    // The cap the new count is compared with. The flag is set once the count reaches or passes it,
    // so a cap of 0 is met by the first view.
    int pauseAdNumber;
    int stored;  // -1: no count stored yet
    int expectedCount;
    bool expectedNoAd;
  };
  const Case cases[] = {
      {3, 2, 3, true}, {3, 0, 1, false}, {3, -1, 1, false}, {0, -1, 1, true}, {99, 98, 99, true}, {99, 97, 98, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.pauseAdNumber) + " / " + std::to_string(c.stored));
    // Clears the stored count, which the rows with -1 rely on, and drops the listener of the
    // previous round, whose captured variable no longer exists.
    engine::ResetForTests();
    ClientStaticConfig::Instance.PauseADNumber = c.pauseAdNumber;
    if (c.stored >= 0) engine::PlayerPrefs::SetInt("WatchRewardProgress", c.stored);
    // Starts from the opposite of the expected result, so both outcomes need a real write: the
    // dispatch also clears the flag when the count is below the cap.
    Advertisement::NOAD = !c.expectedNoAd;
    // Also starts out wrong, so a listener that is never called fails the last check.
    bool flagSeenByListener = !c.expectedNoAd;
    EventHelper::onWatchRewardAD.Add([&] { flagSeenByListener = Advertisement::NOAD; });

    EventHelper::DispatchWatchRewardAD();
    EXPECT_EQ(engine::PlayerPrefs::GetInt("WatchRewardProgress"), c.expectedCount);
    EXPECT_EQ(Advertisement::NOAD, c.expectedNoAd);
    EXPECT_EQ(flagSeenByListener, c.expectedNoAd);  // the flag is set before the event is raised
  }
}

TEST(EventHelper, WatchRewardCountsEvenWithoutListeners) {
  // With a cap of 2 and no stored count, the first view gives 1 and leaves the flag off, and the
  // second gives 2 and turns it on.
  ClientStaticConfig::Instance.PauseADNumber = 2;
  EventHelper::DispatchWatchRewardAD();
  EXPECT_FALSE(Advertisement::NOAD);
  EventHelper::DispatchWatchRewardAD();
  EXPECT_TRUE(Advertisement::NOAD);
  EXPECT_EQ(engine::PlayerPrefs::GetInt("WatchRewardProgress"), 2);
}

namespace {
struct GoldWatcher : engine::Component {
  // Shared by the whole type, because a counter inside the destroyed component could not be read
  // after it is freed.
  static int calls;
  void OnGold(int) { ++calls; }
};
int GoldWatcher::calls = 0;
}  // namespace

TEST(EventHelper, AListenerDestroyedWithoutUnsubscribingIsNeverCalled) {
  GoldWatcher::calls = 0;
  GoldWatcher* kept = engine::GameObject::Create("kept")->AddComponent<GoldWatcher>();
  GoldWatcher* gone = engine::GameObject::Create("gone")->AddComponent<GoldWatcher>();
  // Subscribed before kept, so the raise has to step over the destroyed listener and still go on
  // to the next.
  EventHelper::onGoldChanged.Add(gone, &GoldWatcher::OnGold);
  EventHelper::onGoldChanged.Add(kept, &GoldWatcher::OnGold);
  EventHelper::DispatchOnGoldChanged(1);
  EXPECT_EQ(GoldWatcher::calls, 2);

  // The test never calls Remove, so the event itself has to notice that the listener is gone, both
  // while it is only marked and after it has been freed.
  engine::Destroy(gone->gameObject());
  EventHelper::DispatchOnGoldChanged(2);  // marked destroyed: already skipped
  engine::Engine::Step(1.0f / 60.0f);     // and now freed
  EventHelper::DispatchOnGoldChanged(3);
  // Two calls from the first dispatch and one from kept in each of the other two: 2 + 1 + 1 = 4.
  // Reaching gone as well would give 6.
  EXPECT_EQ(GoldWatcher::calls, 4);
}

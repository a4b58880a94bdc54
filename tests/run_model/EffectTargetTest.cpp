/*
 * Checks which dictionary effects write to and which run state they read. ApplyTo and UnApplyFrom
 * change the dictionary they are given, while Apply and UnApply go through the installed RunView,
 * which normally leads to RunData. The tests render whole dictionaries as text before and after,
 * then swap in a fake view or no view at all. The installed view is shared state, and
 * engine::ResetForTests puts the run's own back.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/TestReset.h"
#include "engine/io/Log.h"
#include "run_model/cards/CardBase.h"
#include "run_model/cards/StartingItemEffect.h"
#include "run_model/combat_effects/BurnChanceEffect.h"
#include "run_model/combat_effects/DealDamageWhenDeathEffect.h"
#include "run_model/combat_effects/StructureEffect.h"
#include "run_model/effects/Effect.h"
#include "run_model/effects/GainStatForEveryStatEffect.h"
#include "run_model/effects/HpCapEffect.h"
#include "run_model/effects/RemoveSpeedEffect.h"
#include "run_model/effects/ReplaceEffect.h"
#include "run_model/effects/StatEffect.h"
#include "run_model/effects/StatGainsModificationEffect.h"
#include "run_model/run/RunData.h"
#include "run_model/stats/ExtensionsStatic.h"
#include "run_model/stats/RunView.h"

namespace {

// One entry as text: the number, the pair, the burn's four amounts or the list's length.
std::string Render(const EffectDictionary& effects, const std::string& key) {
  const EffectValue* value = effects.Find(key);
  // An absent key and a key holding nothing give different texts, so a key that appears or
  // vanishes shows up in a comparison.
  if (value == nullptr) return "(absent)";
  return std::visit(
      [](const auto& held) -> std::string {
        using T = std::decay_t<decltype(held)>;
        if constexpr (std::is_same_v<T, std::monostate>) {
          return "(nothing)";
        } else if constexpr (std::is_same_v<T, int>) {
          return std::to_string(held);
        } else if constexpr (std::is_same_v<T, std::shared_ptr<EffectPair>>) {
          return std::to_string((*held)[0]) + "," + std::to_string((*held)[1]);
        } else if constexpr (std::is_same_v<T, std::shared_ptr<BurningData>>) {
          // to_string writes floats with six decimals, so 0.2f becomes "0.200000". The burn's type
          // and From are left out, so a change in those alone does not show.
          return std::to_string(held->Chance) + "," + std::to_string(held->Damage) + "," +
                 std::to_string(held->Duration) + "," + std::to_string(held->Spread);
        } else {
          // The remaining kinds are all lists. They compare by length alone, not by which elements
          // they hold.
          return "list of " + std::to_string(held->size());
        }
      },
      *value);
}

// Lines follow the order of Keys(), so comparing two results also checks that no key was added,
// lost or moved.
std::vector<std::string> Render(const EffectDictionary& effects) {
  std::vector<std::string> lines;
  for (const std::string& key : effects.Keys()) lines.push_back(key + "=" + Render(effects, key));
  return lines;
}

// A default dictionary of the test's own, on another table than the run's.
EffectDictionary PrivateDefaults() {
  // Copies of a dictionary share one table. The first call builds the table that mine keeps, and
  // the second gives the run a new one; without it, mine and RunData::Effects would be the same
  // table.
  RunData::InitEffect();
  EffectDictionary mine = RunData::Effects;
  RunData::InitEffect();
  return mine;
}

TEST(EffectTarget, ApplyToAPrivateDictionaryLeavesTheRunsUntouched) {
  // Static, so that the lambdas below can take its address without a capture and it outlives the
  // effects that point to it.
  static CardBase medkit;
  struct Case {
    const char* key;  // the entry the kind changes
    // Builds a new effect for each case, so nothing is carried over from another dictionary.
    std::function<std::unique_ptr<Effect>()> make;
  };
  const Case cases[] = {
      {"stat_armor",
       [] {
         auto e = std::make_unique<Effect>();
         e->Key = "stat_armor";
         e->value = 3;
         return e;
       }},
      {"gain_stat_speed",
       [] {
         auto e = std::make_unique<StatGainsModificationEffect>();
         // The entry is named after the modified stat: "stat_speed" leads to "gain_stat_speed".
         e->StatsModified = {"stat_speed"};
         e->value = -20;
         return e;
       }},
      {"max_weapon_tier",
       [] {
         auto e = std::make_unique<ReplaceEffect>();
         e->Key = "max_weapon_tier";
         e->value = 2;
         return e;
       }},
      {"hp_cap",
       [] {
         // No Key is given here, nor in several cases below: these kinds reach their entry without
         // one.
         auto e = std::make_unique<HpCapEffect>();
         e->value = 25;
         return e;
       }},
      {"remove_speed",
       [] {
         auto e = std::make_unique<RemoveSpeedEffect>();
         e->value = 10;
         return e;
       }},
      {"dmg_when_death_from_luck",
       [] {
         auto e = std::make_unique<DealDamageWhenDeathEffect>();
         e->value = 40;
         return e;
       }},
      {"burn_chance",
       [] {
         auto e = std::make_unique<BurnChanceEffect>();
         e->BurningData = BurningData(0.2f, 3.0f, 2, 1, BurningType::ELEMENTAL);
         return e;
       }},
      {"stats_end_of_wave",
       [] {
         auto e = std::make_unique<StatEffect>();
         // This kind is added to a list, and EffectKey names that list.
         e->EffectKey = "stats_end_of_wave";
         return e;
       }},
      {"stat_links", [] { return std::make_unique<GainStatForEveryStatEffect>(); }},
      {"starting_item",
       [] {
         auto e = std::make_unique<StartingItemEffect>();
         e->Key = "starting_item";
         e->Item = &medkit;
         e->value = 2;
         return e;
       }},
      {"structures", [] { return std::make_unique<StructureEffect>(); }},
  };
  for (const Case& c : cases) {
    EffectDictionary mine = PrivateDefaults();
    RunData::Effects.SetInt("stat_armor", 5);  // the run's differs from the private one
    const auto run = Render(RunData::Effects);
    const auto fresh = Render(mine);
    const std::string before = Render(mine, c.key);
    auto effect = c.make();

    effect->ApplyTo(mine);
    // Shows that the effect did something; without it, an effect that does nothing would pass the
    // round trip below.
    EXPECT_NE(Render(mine, c.key), before) << c.key;
    EXPECT_EQ(Render(RunData::Effects), run) << c.key;
    effect->UnApplyFrom(mine);
    // Compares the whole dictionary and not just c.key, so a side entry changed by ApplyTo and
    // left behind by UnApplyFrom fails too.
    EXPECT_EQ(Render(mine), fresh) << c.key;
    EXPECT_EQ(Render(RunData::Effects), run) << c.key;
  }
}

TEST(EffectTarget, ApplyAndUnApplyWriteTheRunsDictionary) {
  RunData::InitEffect();
  RemoveSpeedEffect slow;
  slow.value = 10;
  slow.MaxRemoved = 30;
  slow.Apply();
  EXPECT_EQ(Render(RunData::Effects, "remove_speed"), "10,30");
  slow.UnApply();
  // Undoing clears both slots, the ceiling as well as the amount.
  EXPECT_EQ(Render(RunData::Effects, "remove_speed"), "0,0");
}

// A run of the test's own: what the effects read instead of the run record.
class FakeRun : public RunView {
 public:
  EffectDictionary dictionary;
  int gold = 0;
  // Returns a copy, but the copy shares its table with the member, so an effect that writes
  // through it changes dictionary.
  EffectDictionary Effects() const override { return dictionary; }
  int Gold() const override { return gold; }
  float RunStat(const std::string& stat_name) const override { return stat_name == "stat_luck" ? 7.0f : 0.0f; }
};

TEST(EffectTarget, EffectsReadTheInstalledViewAndTheResetPutsTheRunsBack) {
  RunData::InitEffect();
  RunData::Gold = 100;
  FakeRun fake;
  fake.gold = 45;
  fake.dictionary.SetInt("stat_armor", 1);
  // The view is a local object, so the reset further down has to take it out while it is still
  // alive.
  RunView::Install(&fake);

  GainStatForEveryStatEffect link;
  link.value = 1;
  link.NumberStatScaled = 20;
  link.StatScaled = "materials";
  // Counts the fake's gold: 45 / 20 gives 2 full steps. The run's own 100 would give 5.
  EXPECT_EQ(link.CurrentBonus(), 2);
  EXPECT_EQ(ExtensionsStatic::GetStat("stat_luck"), 7.0f);
  Effect armor;
  armor.Key = "stat_armor";
  armor.value = 3;
  armor.Apply();
  // 1 from the fake plus 3 from the effect; the run's entry stays at 0.
  EXPECT_EQ(fake.dictionary.Get<int>("stat_armor"), 4);
  EXPECT_EQ(RunData::Effects.Get<int>("stat_armor"), 0);

  engine::ResetForTests();
  // The dictionary and the gold are set up again after the reset, so the checks below do not
  // depend on what it leaves in them.
  RunData::InitEffect();
  RunData::Gold = 100;
  // The same effect object now sees the run's gold, 100 / 20 = 5, so the view is looked up at each
  // call and not kept by the effect.
  EXPECT_EQ(link.CurrentBonus(), 5);
  armor.Apply();
  EXPECT_EQ(RunData::Effects.Get<int>("stat_armor"), 3);
}

TEST(EffectTarget, WithNoViewEveryReadIsEmpty) {
  RunData::InitEffect();
  RunData::Gold = 100;
  // Null is a valid argument. Current() still returns a usable view: it has no gold and an empty
  // dictionary, and it passes damage through unchanged.
  RunView::Install(nullptr);
  GainStatForEveryStatEffect link;
  link.value = 1;
  link.NumberStatScaled = 20;
  link.StatScaled = "materials";
  // The run does have 100 gold, so 0 shows that the effect does not fall back to RunData.
  EXPECT_EQ(link.CurrentBonus(), 0);
  EXPECT_EQ(RunView::Current().GetDmg(4.0f), 4);
  EXPECT_EQ(RunView::Current().Effects().Count(), 0u);
  Effect armor;
  armor.Key = "stat_armor";
  armor.value = 3;
  engine::LogCapture log;
  armor.Apply();  // lands in a throwaway dictionary, which lacks the key
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "stat_armor:不存在"));
  EXPECT_EQ(RunData::Effects.Get<int>("stat_armor"), 0);
}

}  // namespace

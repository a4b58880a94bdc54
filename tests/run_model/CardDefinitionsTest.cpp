/*
 * Runs card assets from the small catalogue, and a few cards built by hand, through lock state,
 * level and price, equipping, discarding and tooltip text. CardsCatalogueTest resets RunData
 * before each test, so stat and appearance checks start from a fresh run. Equipping and discarding
 * change the shared RunData, which the tooltips read back; lock flags, character levels and ad
 * counts go through PlayerPrefs instead. Tests that check text load the localisation table first.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CardsCatalogue.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/io/Log.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/text/Localization.h"
#include "run_model/cards/CardBase.h"
#include "run_model/cards/CharacterCard.h"
#include "run_model/cards/DifficultyCard.h"
#include "run_model/cards/LevelUpCard.h"
#include "run_model/cards/PropCard.h"
#include "run_model/cards/WeaponCard.h"
#include "run_model/effects/Effect.h"
#include "support/Fixtures.h"

// Receives a fixture item's authored callback.
class HelmetListener : public engine::Component {
 public:
  // Static, so a test can read the calls without holding the component. The list outlives both the
  // component and the test, so it has to be cleared before use.
  static inline std::vector<std::string> calls;
  void OnHelmet(std::string argument) { calls.push_back(argument); }
};
// The card's callback finds its target by name at run time, so the class and its method are
// registered under their names here.
ARENA_REGISTER_TYPE(HelmetListener, ARENA_METHOD(OnHelmet));

namespace {

using engine::PlayerPrefs;

class CardDefinitionsTest : public CardsCatalogueTest {};

// Notes the order in which a card's effects are applied and taken back.
class RecordingEffect : public Effect {
 public:
  // Keeps a reference to the journal, which must therefore outlive the effect. Sharing one journal
  // between effects is what makes their relative order visible.
  RecordingEffect(std::string tag, std::vector<std::string>& journal) : tag_(std::move(tag)), journal_(journal) {}
  void ApplyTo(EffectDictionary&) override { journal_.push_back("apply " + tag_); }
  void UnApplyFrom(EffectDictionary&) override { journal_.push_back("unapply " + tag_); }

 private:
  std::string tag_;
  std::vector<std::string>& journal_;
};

TEST_F(CardDefinitionsTest, LockFlagsFollowTheDefaultAndTheLockPreference) {
  struct Case {
    const char* id;
    const char* lockKey;  // null: no preference can change it
    // Expected answer before the test has written the key, so it holds only while the preference
    // is absent.
    bool lockedWithoutKey;
  };
  const Case cases[] = {
      {"weapon_smg_1", nullptr, false},                 // open by default
      {"weapon_locked_1", "Weapon_Wrench_LOCK", true},  // open once the key holds 1
      {"char_brawler", nullptr, false},
      {"char_locked", "Char_Locked_LOCK", true},
      {"prop_ring", nullptr, false},
      {"prop_locked", "Prop_Locked_LOCK", true},
      {"diff_0", nullptr, false},  // difficulty 0 is never locked
      {"diff_2", "Diff_2_LOCK", true},
      {"upg_1a", nullptr, false},
  };
  for (const Case& c : cases) {
    CardBase* card = Card<CardBase>(c.id);
    ASSERT_NE(card, nullptr);
    // Has to run before the writes below. For weapon_locked_1 the three answers are locked with no
    // key, locked at 0 and open at 1.
    EXPECT_EQ(card->IsLock(), c.lockedWithoutKey) << c.id;
    if (c.lockKey == nullptr) continue;
    PlayerPrefs::SetInt(c.lockKey, 0);
    EXPECT_TRUE(card->IsLock()) << c.id << " with its key at 0";
    PlayerPrefs::SetInt(c.lockKey, 1);
    EXPECT_FALSE(card->IsLock()) << c.id << " with its key at 1";
  }
  // A difficulty of level 0 stays open whatever its key holds.
  PlayerPrefs::SetInt("Diff_0_LOCK", 0);
  EXPECT_FALSE(Card<DifficultyCard>("diff_0")->IsLock());
}

TEST_F(CardDefinitionsTest, LevelsAndPricesComeFromEachKindsOwnFields) {
  struct Case {
    const char* id;
    int level;
    int price;
  };
  const Case cases[] = {
      {"char_brawler", -1, 0},  // never won
      {"weapon_smg_2", 2, 20}, {"weapon_sword_1", 1, 12}, {"prop_ring", 1, 15},
      {"prop_relic_4", 4, 0},  {"diff_2", 2, 0},          {"upg_3a", 3, 0},
  };
  for (const Case& c : cases) {
    CardBase* card = Card<CardBase>(c.id);
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->Level(), c.level) << c.id;
    EXPECT_EQ(card->CardPrice(), c.price) << c.id;
    EXPECT_EQ(card->GetCategory(), -1) << c.id;
  }
  // The same card answered -1 in the table above, so the level is read from the preference at each
  // call and not kept in the card.
  PlayerPrefs::SetInt("Char_Brawler_Level", 3);
  EXPECT_EQ(Card<CharacterCard>("char_brawler")->Level(), 3);
  EXPECT_TRUE(Card<WeaponCard>("weapon_smg_1")->IsRangedWeapon());
  EXPECT_FALSE(Card<WeaponCard>("weapon_sword_1")->IsRangedWeapon());
}

TEST_F(CardDefinitionsTest, RewardedAdCountOfACharacterLivesInItsPreference) {
  auto* character = Card<CharacterCard>("char_brawler");
  EXPECT_EQ(character->GetADPro(), 0);
  character->SetADPro(2);
  // The key is the character's name followed directly by the suffix, with no underscore between
  // them, unlike Char_Brawler_Level.
  EXPECT_EQ(PlayerPrefs::GetInt("Char_BrawlerTodayADPro"), 2);
  EXPECT_EQ(character->GetADPro(), 2);
}

TEST_F(CardDefinitionsTest, EquipAppliesAndDiscardTakesBackEveryEffectInListOrder) {
  std::vector<std::string> journal;
  RecordingEffect a("A", journal);
  RecordingEffect b("B", journal);
  LevelUpCard card;
  card.Effects = {&a, &b};
  EXPECT_EQ(card.CartState, CartState::Show);
  card.EquipThis();
  EXPECT_EQ(card.CartState, CartState::Equip);
  card.DiscardThis();
  EXPECT_EQ(card.CartState, CartState::Discard);
  // Discarding walks the list forwards again, A before B; it does not unwind in reverse.
  EXPECT_EQ(journal, (std::vector<std::string>{"apply A", "apply B", "unapply A", "unapply B"}));
}

TEST_F(CardDefinitionsTest, EffectsTextHasOneLinePerDescribedEffect) {
  ASSERT_TRUE(engine::Localization::LoadFile(TestFixtureDir() + "/Localization/Texts.tsv"));
  Effect armor;
  armor.Key = "stat_armor";
  armor.value = 3;
  Effect silent;
  silent.Key = "stat_luck";
  // This marker gives the effect no line at all. Placing it first in the list shows that a skipped
  // effect leaves no blank line behind.
  silent.TextKey = "[EMPTY]";
  PropCard card;
  card.Effects = {&silent, &armor};
  const std::string line = armor.GetText(true);
  // With an empty line the comparison below would pass on the line break alone.
  ASSERT_FALSE(line.empty());
  EXPECT_EQ(card.GetEffectsText(), line + "\r\n");
  // The builder is reused, not appended to.
  EXPECT_EQ(card.GetEffectsText(), line + "\r\n");
}

TEST_F(CardDefinitionsTest, EquippingAnItemCallsItsAuthoredCallbacksAndShowsItsLook) {
  auto* helmet = Card<PropCard>("prop_helmet");
  HelmetListener::calls.clear();
  {
    engine::LogCapture log;
    helmet->EquipThis();
    // A missing listener costs only a warning: the look and the armor checked below are still
    // applied.
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "no object named 'HelmetListener'"));
  }
  EXPECT_TRUE(HelmetListener::calls.empty());
  ASSERT_EQ(RunData::AppearanceData.size(), 1u);
  EXPECT_EQ(RunData::AppearanceData[0]->Position, "Head");
  EXPECT_EQ(IntAt("stat_armor"), 2);

  // The object must carry the name the callback looks for, here the same as the class name.
  engine::GameObject::Create("HelmetListener")->AddComponent<HelmetListener>();
  helmet->EquipThis();
  EXPECT_EQ(HelmetListener::calls, (std::vector<std::string>{"worn"}));
  // Discarding takes the effects back; the look stays until the run rebuilds it.
  helmet->DiscardThis();
  // Two equips need two discards: armor goes 2, 4, 2, 0.
  helmet->DiscardThis();
  EXPECT_EQ(IntAt("stat_armor"), 0);
  EXPECT_EQ(RunData::AppearanceData.size(), 1u);
}

TEST_F(CardDefinitionsTest, WeaponTooltipFollowsTheRunsCurrentStats) {
  ASSERT_TRUE(engine::Localization::LoadFile(TestFixtureDir() + "/Localization/Texts.tsv"));
  auto* smg = Card<WeaponCard>("weapon_smg_1");
  auto* sword = Card<WeaponCard>("weapon_sword_1");
  const std::string smgBase = smg->GetWeaponStatsText();
  const std::string swordBase = sword->GetWeaponStatsText();
  EXPECT_FALSE(smgBase.empty());
  EXPECT_FALSE(swordBase.empty());
  // Only the ranged weapon scales with this stat, so its text must change while the sword's stays
  // the same.
  RunData::Effects.SetInt("stat_ranged_damage", 10);
  EXPECT_NE(smg->GetWeaponStatsText(), smgBase);
  EXPECT_EQ(sword->GetWeaponStatsText(), swordBase);

  // No Stats object is set, which gives an empty text and a logged error.
  WeaponCard bare;
  bare.ItemName = "Bare";
  engine::LogCapture log;
  EXPECT_EQ(bare.GetWeaponStatsText(), "");
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "no weapon stats"));
}

}  // namespace

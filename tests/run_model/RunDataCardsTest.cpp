/*
 * Drives RunData through gaining and losing characters, weapons, items and a difficulty, and
 * checks that the bonuses follow the cards held. The fixture copies the integer entries before any
 * card is added, and the expected numbers are mostly changes from that copy. A handler on
 * EventHelper::onUpdatePlayerCards records the card events, so their order can be checked too.
 * RunData is reached through static members, so the calls in a test build on one shared state and
 * their order matters.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "CardsCatalogue.h"
#include "engine/io/Log.h"
#include "run_model/cards/AppearanceData.h"
#include "run_model/cards/CharacterCard.h"
#include "run_model/cards/DifficultyCard.h"
#include "run_model/cards/PropCard.h"
#include "run_model/cards/WeaponCard.h"
#include "run_model/events/EventHelper.h"

namespace {

using engine::LogCapture;
using engine::LogLevel;

class RunDataCardsTest : public CardsCatalogueTest {
 protected:
  void SetUp() override {
    CardsCatalogueTest::SetUp();
    brawler = Card<CharacterCard>("char_brawler");
    smg1 = Card<WeaponCard>("weapon_smg_1");
    smg2 = Card<WeaponCard>("weapon_smg_2");
    sword = Card<WeaponCard>("weapon_sword_1");
    hammer = Card<WeaponCard>("weapon_hammer_2");
    // Must come before the first card is added, or the bonuses of that card would count as
    // defaults.
    defaults = IntEntries();
    EventHelper::onUpdatePlayerCards.Add(
        [this](CardBase* card, bool equip) { events.emplace_back(card->name, equip); });
  }

  // Change of an integer entry since the run started.
  int Gained(const std::string& key) { return IntAt(key) - defaults[key]; }

  // Keeps the order of the list, so the comparisons below check the order of the pieces as well as
  // which ones show.
  std::vector<std::string> Looks() const {
    std::vector<std::string> out;
    for (const AppearanceData* piece : RunData::AppearanceData) out.push_back(piece->name);
    return out;
  }

  CharacterCard* brawler = nullptr;
  WeaponCard* smg1 = nullptr;
  WeaponCard* smg2 = nullptr;
  WeaponCard* sword = nullptr;
  WeaponCard* hammer = nullptr;
  // Gained reads this with [], so a key that was absent at the start counts as 0 and is added to
  // the map.
  std::map<std::string, int> defaults;
  // Card name, then true for a card gained and false for one removed.
  std::vector<std::pair<std::string, bool>> events;
};

TEST_F(RunDataCardsTest, CharacterStartingWeaponStartingItemsAndDifficultyEquipIntoTheRun) {
  RunData::AddCharacter(brawler);
  RunData::AddWeapon(smg1, true);
  RunData::AddStartingItem();
  RunData::SetDifficulty(Card<DifficultyCard>("diff_0"));

  EXPECT_EQ(RunData::CurrentCharacter, brawler);
  EXPECT_EQ(RunData::StartingWeapon, smg1);
  EXPECT_EQ(RunData::Difficulty, Card<DifficultyCard>("diff_0"));
  // The starting list holds an item, a weapon and a difficulty: the difficulty is ignored.
  ASSERT_EQ(RunData::Items.size(), 2u);
  // The character is itself held as an item, ahead of those from the starting list.
  EXPECT_EQ(RunData::Items[0], brawler);
  EXPECT_EQ(RunData::Items[1], Card<PropCard>("prop_ring"));
  EXPECT_EQ(RunData::Weapons, (std::vector<WeaponCard*>{smg1, sword}));

  EXPECT_EQ(Gained("stat_max_hp"), 5);
  EXPECT_EQ(Gained("stat_range"), 5);
  EXPECT_EQ(Gained("stat_melee_damage"), 2);
  EXPECT_EQ(Gained("stat_luck"), 5);
  EXPECT_EQ(Gained("stat_armor"), 2);             // the difficulty
  EXPECT_EQ(Gained("stat_attack_speed"), 2 * 5);  // two kinds held once
  EXPECT_EQ(Gained("stat_dodge"), 2 * 1);         // two weapons
  EXPECT_EQ(Looks(), (std::vector<std::string>{"look_head_1", "look_body_0", "look_hand_0"}));
  // The difficulty raises no card event.
  EXPECT_EQ(events,
            (std::vector<std::pair<std::string, bool>>{
                {"char_brawler", true}, {"weapon_smg_1", true}, {"prop_ring", true}, {"weapon_sword_1", true}}));
}

// Three bonuses depend on the whole weapon list: one for the number of guns, 5 attack speed for
// each kind held exactly once, and 1 dodge for each weapon. Gaining a card can therefore lower an
// entry: the second smg ends the 5 that the first one earned.
TEST_F(RunDataCardsTest, SetUniqueAndPerWeaponBonusesFollowEveryAddAndRemove) {
  RunData::AddCharacter(brawler);
  RunData::AddWeapon(smg1, false);
  RunData::AddWeapon(sword, false);
  RunData::AddWeapon(smg1, false);
  // Two guns: tier 0 of the gun set; one blade: no set. One kind held once.
  EXPECT_EQ(Gained("stat_ranged_damage"), 1);
  EXPECT_EQ(Gained("stat_crit_chance"), 0);
  // Only the sword is held once; the two smgs earn nothing here.
  EXPECT_EQ(Gained("stat_attack_speed"), 5);
  EXPECT_EQ(Gained("stat_dodge"), 3);
  EXPECT_EQ(RunData::UniqueEffects.size(), 1u);
  EXPECT_EQ(RunData::AdditionalWeaponEffects.size(), 3u);
  EXPECT_EQ(RunData::ActiveSetEffects.size(), 1u);

  // A third copy moves the set to tier 1, taking tier 0 back.
  RunData::AddWeapon(smg1, false);
  // The value is 3 and not 4, because the 1 from tier 0 is gone.
  EXPECT_EQ(Gained("stat_ranged_damage"), 3);
  // Each smg gives 5 range and tier 1 of the set adds 10, which makes 25.
  EXPECT_EQ(Gained("stat_range"), 3 * 5 + 10);
  EXPECT_EQ(Gained("stat_attack_speed"), 5);
  EXPECT_EQ(Gained("stat_dodge"), 4);
  // Counts effects, not sets: tier 1 has two, ranged damage and range, where tier 0 had one.
  EXPECT_EQ(RunData::ActiveSetEffects.size(), 2u);

  // The copy gained last goes first.
  RunData::RemoveWeapon(smg1);
  // Removing from the front instead would leave sword, smg1, smg1.
  EXPECT_EQ(RunData::Weapons, (std::vector<WeaponCard*>{smg1, sword, smg1}));
  EXPECT_EQ(Gained("stat_ranged_damage"), 1);
  EXPECT_EQ(Gained("stat_range"), 2 * 5);
  RunData::RemoveWeapon(smg1);
  EXPECT_EQ(RunData::Weapons, (std::vector<WeaponCard*>{smg1, sword}));
  // One gun is below the two that the set needs, so its last tier is taken back.
  EXPECT_EQ(Gained("stat_ranged_damage"), 0);
  // The smg is held once again and regains its 5 beside the sword's.
  EXPECT_EQ(Gained("stat_attack_speed"), 2 * 5);
  EXPECT_EQ(events.back(), (std::pair<std::string, bool>{"weapon_smg_1", false}));
}

TEST_F(RunDataCardsTest, DiscardingEveryCardGivesBackTheDefaultDictionary) {
  RunData::AddCharacter(brawler);
  RunData::AddWeapon(smg1, true);
  RunData::AddStartingItem();
  RunData::AddWeapon(smg1, false);
  RunData::AddWeapon(smg2, false);
  RunData::AddItem(Card<PropCard>("prop_helmet"));
  // Without a difference here, the equality at the end would prove nothing.
  ASSERT_NE(IntEntries(), defaults);

  for (WeaponCard* weapon : std::vector<WeaponCard*>{smg2, smg1, sword, smg1}) RunData::RemoveWeapon(weapon);
  // Walks a copy, because RemoveItem shrinks RunData::Items and would invalidate the iterators of
  // a loop over the list itself.
  for (CardBase* item : std::vector<CardBase*>(RunData::Items)) RunData::RemoveItem(item);
  EXPECT_TRUE(RunData::Weapons.empty());
  EXPECT_TRUE(RunData::Items.empty());
  EXPECT_TRUE(RunData::ActiveSetEffects.empty());
  EXPECT_TRUE(RunData::UniqueEffects.empty());
  EXPECT_TRUE(RunData::AdditionalWeaponEffects.empty());
  EXPECT_EQ(IntEntries(), defaults);
}

TEST_F(RunDataCardsTest, RemovingACardNotHeldChangesNothing) {
  RunData::AddCharacter(brawler);
  // Two smgs keep tier 0 of the gun set active, so a wrong removal would show in the weapon list,
  // the entries and the set effects.
  RunData::AddWeapon(smg1, false);
  RunData::AddWeapon(smg1, false);
  const auto before = IntEntries();
  const auto eventsBefore = events.size();

  LogCapture log;
  // The tier-2 card shares the weapon's card number but is not the card held.
  RunData::RemoveWeapon(smg2);
  RunData::RemoveWeapon(sword);
  RunData::RemoveItem(Card<PropCard>("prop_ring"));
  // Null is accepted and treated like any card that is not held.
  RunData::RemoveWeapon(nullptr);
  EXPECT_EQ(RunData::Weapons, (std::vector<WeaponCard*>{smg1, smg1}));
  EXPECT_EQ(IntEntries(), before);
  EXPECT_EQ(events.size(), eventsBefore);
  EXPECT_EQ(RunData::ActiveSetEffects.size(), 1u);
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "Weapon_Smg (tier 2) is not held"));
}

TEST_F(RunDataCardsTest, ClassesWithoutASetOrWithTooFewTiersAreLoggedAndClamped) {
  LogCapture log;
  RunData::AddWeapon(hammer, false);
  RunData::AddWeapon(hammer, false);
  // Blunt has no set; Heavy's set has no tier.
  EXPECT_TRUE(RunData::ActiveSetEffects.empty());
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "class Blunt has no set bonus"));
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "class Heavy has no set bonus"));

  // Four guns want tier 2 of a two-tier set: its last tier holds.
  for (int i = 0; i < 4; ++i) RunData::AddWeapon(smg1, false);
  // The tier wanted is the number of guns less two, so four guns ask for index 2 where only 0 and
  // 1 exist. Tier 1 stays, with its 3 ranged damage and two effects.
  EXPECT_EQ(Gained("stat_ranged_damage"), 3);
  EXPECT_EQ(RunData::ActiveSetEffects.size(), 2u);
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "class Gun has 2 set tiers"));
}

TEST_F(RunDataCardsTest, EachBodySlotShowsItsHighestPriorityPieceLaterWinningTies) {
  RunData::AddCharacter(brawler);                // Head priority 1, Body priority 0
  RunData::AddItem(Card<PropCard>("prop_cap"));  // Head priority 0: stays hidden
  EXPECT_EQ(Looks(), (std::vector<std::string>{"look_head_1", "look_body_0"}));
  RunData::AddItem(Card<PropCard>("prop_helmet"));  // Head priority 1: replaces
  // The replaced piece leaves its place and the new one goes to the end, which is why the body now
  // comes first.
  EXPECT_EQ(Looks(), (std::vector<std::string>{"look_body_0", "look_head_1b"}));
}

TEST_F(RunDataCardsTest, ChoosingAnotherCharacterForgetsTheOldBonusRecords) {
  RunData::AddCharacter(brawler);
  RunData::AddWeapon(smg1, false);
  RunData::AddWeapon(smg1, false);
  RunData::AddWeapon(sword, false);
  // Makes sure there are records that could be left behind.
  ASSERT_FALSE(RunData::UniqueEffects.empty());

  RunData::ApplyWeaponSelectionBack();
  EXPECT_TRUE(RunData::Weapons.empty());
  EXPECT_TRUE(RunData::Items.empty());
  EXPECT_TRUE(RunData::AppearanceData.empty());
  EXPECT_TRUE(RunData::UniqueEffects.empty());
  EXPECT_TRUE(RunData::AdditionalWeaponEffects.empty());
  EXPECT_TRUE(RunData::ActiveSetEffects.empty());
  EXPECT_EQ(IntEntries(), defaults);

  // The next bonus update must not take the old records back from the new dictionary.
  RunData::AddCharacter(brawler);
  RunData::AddWeapon(smg1, false);
  // Had the old records been taken back here, these would read 0, -2 and -1: the two smgs and the
  // sword had earned 5, 3 and 1.
  EXPECT_EQ(Gained("stat_attack_speed"), 5);
  EXPECT_EQ(Gained("stat_dodge"), 1);
  EXPECT_EQ(Gained("stat_ranged_damage"), 0);
}

TEST_F(RunDataCardsTest, WeaponSlotsCountAllWeaponsAndEachKindsMaximum) {
  RunData::Effects.SetInt("max_ranged_weapons", 2);
  for (WeaponCard* weapon : {smg1, smg1, sword, sword, hammer}) RunData::AddWeapon(weapon, false);
  // The answers below rest on six slots, of which five are now filled.
  ASSERT_EQ(IntAt("weapon_slot"), 6);
  // The two smgs reach the ranged maximum of 2, so a third is refused although one slot is free.
  EXPECT_FALSE(RunData::HasWeaponSlotAvailable(AttackType::SHOOT));
  EXPECT_TRUE(RunData::HasWeaponSlotAvailable(AttackType::THRUST));
  EXPECT_TRUE(RunData::HasWeaponSlotAvailable(AttackType::SWEEP));
  RunData::AddWeapon(sword, false);
  // The sixth weapon fills the last slot, so the total now refuses melee weapons too.
  EXPECT_FALSE(RunData::HasWeaponSlotAvailable(AttackType::SHOOT));
  EXPECT_FALSE(RunData::HasWeaponSlotAvailable(AttackType::THRUST));
}

TEST_F(RunDataCardsTest, ARetryBuildsTheSameCharacterWeaponItemsAndDifficultyAgain) {
  RunData::AddCharacter(brawler);
  RunData::AddWeapon(smg1, true);
  RunData::AddStartingItem();
  RunData::SetDifficulty(Card<DifficultyCard>("diff_0"));
  // Gained after the start, so it must not come back with the retry.
  RunData::AddWeapon(smg2, false);
  const auto firstBuild = std::vector<WeaponCard*>{smg1, sword};

  RunData::Reset(true);
  EXPECT_EQ(RunData::Weapons, firstBuild);
  // The character and the ring. A retry that added to the old list would leave more than two.
  EXPECT_EQ(RunData::Items.size(), 2u);
  EXPECT_EQ(Gained("stat_attack_speed"), 2 * 5);
  EXPECT_EQ(Gained("stat_armor"), 2);
  // The rebuilt run holds a single gun, too few for the set.
  EXPECT_EQ(Gained("stat_ranged_damage"), 0);
}

}  // namespace

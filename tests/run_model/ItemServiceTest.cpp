#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <set>
#include <string>
#include <vector>

#include "CardsCatalogue.h"
#include "engine/io/Log.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/io/Random.h"
#include "run_model/cards/CharacterCard.h"
#include "run_model/cards/LevelUpCard.h"
#include "run_model/cards/PropCard.h"
#include "run_model/cards/WeaponCard.h"
#include "run_model/content/ProbabilityData.h"
#include "run_model/run/ItemService.h"

namespace {

using engine::LogCapture;
using engine::LogLevel;
using engine::Random;

class ItemServiceTest : public CardsCatalogueTest {
 protected:
  void SetUp() override {
    CardsCatalogueTest::SetUp();
    items = ItemService::Instance();
    ASSERT_NE(items, nullptr);
  }

  static std::vector<std::string> Names(const std::vector<CardBase*>& cards) {
    std::vector<std::string> out;
    for (const CardBase* card : cards) out.push_back(card ? card->name : "null");
    return out;
  }

  // Draws made by `fn`.
  template <class Fn>
  static long long DrawsOf(Fn fn) {
    long long before = Random::drawCount();
    fn();
    return Random::drawCount() - before;
  }

  CardBase* Draw(int wave, TierData type, PickupType pickup = PickupType::None) {
    return items->GetRandItemFromWave(wave, type, {}, nullptr, pickup);
  }

  ItemService* items = nullptr;
};

using NameList = std::vector<std::string>;

TEST_F(ItemServiceTest, UnlockedCardsAreSortedIntoTierPoolsAndOddLevelsLeftOut) {
  EXPECT_EQ(Names(items->GetPool(0, TierData::WEAPONS)), (NameList{"weapon_smg_1", "weapon_sword_1"}));
  EXPECT_EQ(Names(items->GetPool(1, TierData::WEAPONS)), (NameList{"weapon_smg_2", "weapon_hammer_2"}));
  EXPECT_EQ(Names(items->GetPool(2, TierData::WEAPONS)), (NameList{"weapon_laser_3"}));
  EXPECT_TRUE(items->GetPool(3, TierData::WEAPONS).empty());
  EXPECT_EQ(Names(items->GetPool(0, TierData::ITEMS)),
            (NameList{"prop_ring", "prop_helmet", "prop_cap", "prop_coin", "prop_charm"}));
  EXPECT_EQ(Names(items->GetPool(3, TierData::ITEMS)), (NameList{"prop_relic_4"}));
  EXPECT_EQ(Names(items->GetPool(0, TierData::UPGRADES)), (NameList{"upg_1a", "upg_1b"}));
  EXPECT_EQ(Names(items->GetPool(1, TierData::ALL_ITEMS)),
            (NameList{"prop_gem_2", "weapon_smg_2", "weapon_hammer_2", "upg_2a"}));

  // A card unlocked now joins at the next rebuild; a level outside 1 to 4 never does.
  engine::PlayerPrefs::SetInt("Weapon_Wrench_LOCK", 1);
  LogCapture log;
  items->InitUnlockedPool();
  EXPECT_EQ(Names(items->GetPool(0, TierData::WEAPONS)),
            (NameList{"weapon_smg_1", "weapon_sword_1", "weapon_locked_1"}));
  EXPECT_TRUE(log.Contains(LogLevel::Error, "Weapon_Odd has level 5"));

  // Copies: a draw never changes the pools.
  items->GetPool(0, TierData::WEAPONS).clear();
  EXPECT_EQ(items->GetPool(0, TierData::WEAPONS).size(), 3u);
  EXPECT_TRUE(items->GetPool(4, TierData::WEAPONS).empty());
  EXPECT_TRUE(items->GetPool(0, TierData::CONSUMABLES).empty());
}

TEST_F(ItemServiceTest, TierByWaveAndLuck) {
  struct Case {
    int wave;
    int luck;
    double r;
    int tier;
  };
  const Case cases[] = {
      {1, 0, 0.0, 0},       {1, 0, 0.5, 0},  // tiers 2 to 4 have no chance at wave 1, not even for 0
      {2, 0, 0.059, 1},     {2, 0, 0.06, 1},     {2, 0, 0.061, 0},  // a number equal to the chance passes
      {10, 0, 0.006, 3},    {10, 0, 0.1, 2},     {10, 0, 0.5, 1},     {10, 0, 0.55, 0},
      {10, 100, 0.013, 3},  {10, 100, 0.2, 2},   {10, 100, 0.59, 1},  // wave bonus doubled, then capped
      {10, -100, 0.004, 2}, {10, -100, 0.06, 2}, {10, -100, 0.26, 1}, {10, -100, 0.28, 0},  // halved
      {50, 0, 0.079, 3},    {50, 0, 0.081, 2},                                              // caps
  };
  for (const Case& c : cases) {
    RunData::Effects.SetInt("stat_luck", c.luck);
    Random::Script({c.r});
    int tier = -1;
    EXPECT_EQ(DrawsOf([&] { tier = items->GetTierFormWave(c.wave); }), 1);
    EXPECT_EQ(tier, c.tier) << "wave " << c.wave << " luck " << c.luck << " r " << c.r;
  }
}

TEST_F(ItemServiceTest, WeaponDrawFollowsTierBoundsAndBoxesFollowTheirKind) {
  // r, tier roll, pick.
  Random::Script({0.9, 0.5, 0});
  EXPECT_EQ(DrawsOf([&] { EXPECT_EQ(Draw(1, TierData::WEAPONS)->name, "weapon_smg_1"); }), 3);

  RunData::Effects.SetInt("min_weapon_tier", 2);
  Random::Script({0.9, 0.5, 0});
  EXPECT_EQ(Draw(1, TierData::WEAPONS)->name, "weapon_smg_2");
  RunData::Effects.SetInt("min_weapon_tier", 0);
  RunData::Effects.SetInt("max_weapon_tier", 1);
  Random::Script({0.9, 0.0, 0});  // tier 4 at wave 40
  EXPECT_EQ(Draw(40, TierData::WEAPONS)->name, "weapon_smg_1");
  RunData::Effects.SetInt("max_weapon_tier", 99);

  // A legendary box draws from tier 4 whatever the wave; the tier roll still happens.
  Random::Script({0.9, 0.5, 0.0, 0});
  PropCard* found = nullptr;
  EXPECT_EQ(DrawsOf([&] { found = items->ProcessItemBox(1, PickupType::LegendaryBox); }), 4);
  ASSERT_NE(found, nullptr);
  EXPECT_EQ(found->name, "prop_relic_4");
  Random::Script({0.9, 0.5, 0.0, 0});
  EXPECT_EQ(items->ProcessItemBox(1, PickupType::Box)->Level(), 1);
}

TEST_F(ItemServiceTest, EmptyTierListsFallBackToTheNearestTierLowerFirst) {
  LogCapture log;
  // Tier 4 holds no weapon: the nearest is tier 3.
  Random::Script({0.9, 0.5, 0});
  EXPECT_EQ(Draw(1, TierData::WEAPONS, PickupType::LegendaryBox)->name, "weapon_laser_3");
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "tier 4 holds no WEAPONS; drawing from tier 3"));

  // Tier bounds past tier 4 are kept within the tiers.
  RunData::Effects.SetInt("min_weapon_tier", 7);
  Random::Script({0.9, 0.5, 0});
  EXPECT_EQ(Draw(1, TierData::WEAPONS)->name, "weapon_laser_3");
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "weapon tier bounds give tier 7"));

  // Lower first when both neighbours hold cards; nothing when no tier does.
  ItemService bare;
  LevelUpCard low, high;
  PropCard only;
  bare.m_TiersData[0].AllCard[TierData::UPGRADES] = {&low};
  bare.m_TiersData[2].AllCard[TierData::UPGRADES] = {&high};
  bare.m_TiersData[2].AllCard[TierData::ITEMS] = {&only};
  // Level 5 draws from tier 2, which is empty: tiers 1 and 3 are as near.
  EXPECT_EQ(DrawsOf([&] { EXPECT_EQ(bare.GetUpgradeData(5), &low); }), 2);
  EXPECT_EQ(bare.GetUpgradeData(10), &high);
  Random::Script({0.5, 0.5, 0.9, 0});
  EXPECT_EQ(bare.GetRandItemFromWave(1, TierData::ITEMS, {}, nullptr, PickupType::None), &only);
  Random::Script({0.9, 0.5, 0});
  EXPECT_EQ(bare.GetRandItemFromWave(1, TierData::WEAPONS, {}, nullptr, PickupType::None), nullptr);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "no tier holds any WEAPONS"));
  // The shop leaves out the weapon offer it cannot fill.
  auto offers = bare.GetShopItems(1, 4, {}, nullptr);
  ASSERT_EQ(offers.size(), 3u);
  for (const ShopItem& offer : offers) EXPECT_EQ(offer.Card, &only);
  ItemService none;
  EXPECT_EQ(none.ProcessItemBox(1, PickupType::Box), nullptr);
  EXPECT_EQ(none.GetUpgrades(3, {}), (std::array<LevelUpCard*, 4>{}));
}

TEST_F(ItemServiceTest, HardRulesExcludeWeaponsUntilTheTierHasNothingElse) {
  RunData::Effects.SetInt("no_melee_weapons", 1);
  for (int i = 0; i < 30; ++i) EXPECT_EQ(Draw(1, TierData::WEAPONS)->name, "weapon_smg_1");
  RunData::Effects.SetInt("no_melee_weapons", 0);

  // Tier 3 holds only a ranged weapon: candidates and fallback are empty, the tier's own list gives it.
  RunData::Effects.SetInt("no_ranged_weapons", 1);
  RunData::Effects.SetInt("min_weapon_tier", 3);
  for (int i = 0; i < 5; ++i) EXPECT_EQ(Draw(1, TierData::WEAPONS)->name, "weapon_laser_3");
  RunData::Effects.SetInt("min_weapon_tier", 0);
  for (int i = 0; i < 30; ++i) EXPECT_EQ(Draw(1, TierData::WEAPONS)->name, "weapon_sword_1");
}

TEST_F(ItemServiceTest, AWeaponOfTheForbiddenKindOnOfferIsNotDrawnAgainFromTheFallback) {
  ItemService bare;
  WeaponCard gun, knife;
  gun.AttackType = AttackType::SHOOT;
  knife.AttackType = AttackType::THRUST;
  bare.m_TiersData[0].AllCard[TierData::WEAPONS] = {&gun, &knife};
  bare.m_TiersData[1].AllCard[TierData::WEAPONS] = {&knife};
  // Both are on offer (the knife from before the rule was gained): nothing is
  // left to draw but the tier, and the rule still holds there.
  const std::vector<ShopItem> offered = {{&gun, 1}, {&knife, 1}};
  RunData::Effects.SetInt("no_melee_weapons", 1);
  for (double pick : {0.0, 1.0}) {
    Random::Script({0.9, 0.5, pick});
    EXPECT_EQ(bare.GetRandItemFromWave(1, TierData::WEAPONS, offered, nullptr, PickupType::None), &gun) << pick;
  }
  RunData::Effects.SetInt("no_melee_weapons", 0);
  RunData::Effects.SetInt("no_ranged_weapons", 1);
  Random::Script({0.9, 0.5, 0.0});
  EXPECT_EQ(bare.GetRandItemFromWave(1, TierData::WEAPONS, offered, nullptr, PickupType::None), &knife);

  // A tier of melee weapons only: the rule gives way to the tier's own list.
  RunData::Effects.SetInt("no_ranged_weapons", 0);
  RunData::Effects.SetInt("no_melee_weapons", 1);
  RunData::Effects.SetInt("min_weapon_tier", 2);
  Random::Script({0.9, 0.5, 0.0});
  EXPECT_EQ(bare.GetRandItemFromWave(1, TierData::WEAPONS, {}, nullptr, PickupType::None), &knife);
}

TEST_F(ItemServiceTest, SoftPreferencesForHeldWeaponsClassesAndWantedTags) {
  struct Case {
    const char* held;
    double r;
    const char* expected;
  };
  // With pick 1 the whole tier gives the sword; a narrowed list gives its only card.
  const Case cases[] = {
      {nullptr, 0.1, "weapon_sword_1"},
      {"weapon_smg_2", 0.1, "weapon_smg_1"},      // same weapon: by card number, any tier
      {"weapon_smg_2", 0.9, "weapon_sword_1"},    // no preference drawn
      {"weapon_laser_3", 0.1, "weapon_sword_1"},  // no same weapon on offer: the class branch is not taken
      {"weapon_laser_3", 0.3, "weapon_smg_1"},    // same class (Gun)
      {"weapon_laser_3", 0.5, "weapon_smg_1"},    // below 0.35 + (7 - 0) * 0.025
      {"weapon_laser_3", 0.53, "weapon_sword_1"},
  };
  for (const Case& c : cases) {
    RunData::Weapons.clear();
    if (c.held) RunData::Weapons.push_back(Card<WeaponCard>(c.held));
    Random::Script({c.r, 0.5, 1});
    EXPECT_EQ(Draw(1, TierData::WEAPONS)->name, c.expected) << (c.held ? c.held : "none") << " r " << c.r;
  }

  // Items: r, tier roll, tag roll, pick. The character wants "luck".
  Random::Script({0.5, 0.5, 0.01, 3});
  EXPECT_EQ(Draw(1, TierData::ITEMS)->name, "prop_coin");  // no character chosen
  RunData::CurrentCharacter = Card<CharacterCard>("char_brawler");
  Random::Script({0.5, 0.5, 0.01, 3});
  EXPECT_EQ(DrawsOf([&] { EXPECT_EQ(Draw(1, TierData::ITEMS)->name, "prop_ring"); }), 4);
  Random::Script({0.5, 0.5, 0.06, 3});
  EXPECT_EQ(Draw(1, TierData::ITEMS)->name, "prop_coin");
}

TEST_F(ItemServiceTest, UniqueAndLimitedItemsHeldAreNotOfferedAgain) {
  auto drawnItems = [&] {
    std::set<std::string> seen;
    for (int i = 0; i < 60; ++i) seen.insert(Draw(1, TierData::ITEMS)->name);
    return seen;
  };
  RunData::Items = {Card<PropCard>("prop_helmet"), Card<PropCard>("prop_coin"), Card<PropCard>("prop_charm")};
  // The coin may be held twice, the charm never; the helmet once.
  EXPECT_EQ(drawnItems(), (std::set<std::string>{"prop_ring", "prop_cap", "prop_coin"}));
  RunData::Items.push_back(Card<PropCard>("prop_coin"));
  EXPECT_EQ(drawnItems(), (std::set<std::string>{"prop_ring", "prop_cap"}));
}

TEST_F(ItemServiceTest, FirstWaveShopHasOneWeaponThenThreeItemsNeverRepeatingAnOffer) {
  for (int seed = 1; seed <= 20; ++seed) {
    Random::InitState(seed);
    std::vector<ShopItem> offers;
    // No random draw decides the kinds in waves 1 to 3: three per weapon, four per item.
    EXPECT_EQ(DrawsOf([&] { offers = items->GetShopItems(1, 4, {}, nullptr); }), 3 + 3 * 4);
    ASSERT_EQ(offers.size(), 4u);
    EXPECT_NE(dynamic_cast<WeaponCard*>(offers[0].Card), nullptr);
    std::set<CardBase*> distinct;
    for (std::size_t i = 1; i < 4; ++i) {
      EXPECT_NE(dynamic_cast<PropCard*>(offers[i].Card), nullptr);
      distinct.insert(offers[i].Card);
    }
    EXPECT_EQ(distinct.size(), 3u);
    for (const ShopItem& offer : offers) EXPECT_EQ(offer.WaveValue, 1);
  }

  // A refill avoids the offers before it, until the pool has nothing else.
  const std::vector<ShopItem> before = {{Card<WeaponCard>("weapon_smg_1"), 1},
                                        {Card<PropCard>("prop_ring"), 1},
                                        {Card<PropCard>("prop_helmet"), 1},
                                        {Card<PropCard>("prop_cap"), 1}};
  for (int seed = 1; seed <= 10; ++seed) {
    Random::InitState(seed);
    auto offers = items->GetShopItems(1, 4, before, nullptr);
    ASSERT_EQ(offers.size(), 4u);
    EXPECT_EQ(offers[0].Card->name, "weapon_sword_1");
    std::set<std::string> next = {offers[1].Card->name, offers[2].Card->name};
    EXPECT_EQ(next, (std::set<std::string>{"prop_coin", "prop_charm"}));
  }
}

TEST_F(ItemServiceTest, LaterShopsDrawTheKindOfEveryOffer) {
  const std::vector<ShopItem> lockedWeapon = {{Card<WeaponCard>("weapon_sword_1"), 4}};
  auto kinds = [](const std::vector<ShopItem>& offers) {
    std::string out;
    for (const ShopItem& offer : offers) out += dynamic_cast<WeaponCard*>(offer.Card) ? 'W' : 'I';
    return out;
  };
  RunData::GameWave = 3;  // wave 4: one weapon guaranteed
  // Per offer: the kind roll, then the card's own draws.
  Random::Script({0.9, 0.9, 0.5, 0, 0.9, 0.9, 0.5, 0.9, 0, 0.1, 0.9, 0.5, 0, 0.9, 0.9, 0.5, 0.9, 0});
  std::vector<ShopItem> offers;
  EXPECT_EQ(DrawsOf([&] { offers = items->GetShopItems(4, 4, {}, nullptr); }), 4 + 3 + 4 + 3 + 4);
  EXPECT_EQ(kinds(offers), "WIWI");

  // A locked weapon offer fills the guarantee.
  Random::Script({0.9, 0.9, 0.5, 0.9, 0, 0.9, 0.9, 0.5, 0.9, 0, 0.9, 0.9, 0.5, 0.9, 0});
  EXPECT_EQ(kinds(items->GetShopItems(4, 3, {}, &lockedWeapon)), "III");

  RunData::GameWave = 6;
  Random::Script({0.34, 0.9, 0.5, 0, 0.36, 0.9, 0.5, 0.9, 0});
  EXPECT_EQ(kinds(items->GetShopItems(7, 2, {}, nullptr)), "WI");

  // Without weapon slots every offer is an item.
  RunData::GameWave = 0;
  RunData::Effects.SetInt("weapon_slot", 0);
  EXPECT_EQ(kinds(items->GetShopItems(1, 4, {}, nullptr)), "IIII");
}

TEST_F(ItemServiceTest, PricesRerollsAndRecycling) {
  EXPECT_EQ(ItemService::GetValue(1, 10, true), 12);
  EXPECT_EQ(ItemService::GetValue(0, 0, true), 1);
  EXPECT_EQ(ItemService::GetRerollPrice(0, 0), 1);
  EXPECT_EQ(ItemService::GetRerollPrice(5, 3), 6);
  EXPECT_EQ(ItemService::GetRerollPrice(0, 3), 4);  // the wave part is at least 1
  EXPECT_EQ(ItemService::GetRerollPrice(2, 3), 4);  // 1.5 + 3, truncated
  EXPECT_EQ(ItemService::GetRecyclingValue(1, 10), 1);
  RunData::Effects.SetInt("items_price", 10);
  EXPECT_EQ(ItemService::GetValue(20, 50, true), 187);
  EXPECT_EQ(ItemService::GetValue(20, 50, false), 170);
  EXPECT_EQ(ItemService::GetRecyclingValue(20, 50), 18);
  RunData::Effects.SetInt("recycling_gains", -20);
  EXPECT_EQ(ItemService::GetRecyclingValue(20, 50), 9);
  RunData::Effects.SetInt("items_price", 0);
  RunData::Effects.SetInt("inflation", 10);
  EXPECT_EQ(ItemService::GetValue(2, 10, true), 16);   // 0.2 x 20 + 12
  EXPECT_EQ(ItemService::GetValue(2, 10, false), 14);  // inflation left out too
}

TEST_F(ItemServiceTest, UpgradesAreDistinctFromEachOtherAndTheLastOffer) {
  std::array<LevelUpCard*, 4> none{};
  auto offer = items->GetUpgrades(10, none);
  std::set<std::string> names;
  for (LevelUpCard* card : offer) {
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->Level(), 3);
    names.insert(card->name);
  }
  EXPECT_EQ(names.size(), 4u);

  const std::array<LevelUpCard*, 4> old = {Card<LevelUpCard>("upg_3a"), Card<LevelUpCard>("upg_3b"),
                                           Card<LevelUpCard>("upg_3c"), nullptr};
  offer = items->GetUpgrades(15, old);
  // Two cards are left: the last two slots take whatever the 51st draw gives.
  EXPECT_EQ((std::set<std::string>{offer[0]->name, offer[1]->name}), (std::set<std::string>{"upg_3d", "upg_3e"}));
  for (LevelUpCard* card : offer) EXPECT_EQ(card->Level(), 3);

  // One card in tier 2: slots after the first give up after 50 redraws (two draws each).
  EXPECT_EQ(DrawsOf([&] { offer = items->GetUpgrades(5, none); }), 2 * (1 + 3 * 51));
  for (LevelUpCard* card : offer) EXPECT_EQ(card->name, "upg_2a");
  EXPECT_EQ(items->GetUpgrades(25, none)[2]->name, "upg_4a");
  Random::Script({0.9, 0});
  EXPECT_EQ(items->GetUpgradeData(3)->Level(), 1);
}

TEST_F(ItemServiceTest, LevelSpritesClampAndSetsAreFoundByClass) {
  EXPECT_EQ(items->GetLevelSprite(true, -1), "Head1");
  EXPECT_EQ(items->GetLevelSprite(true, 2), "Head3");
  EXPECT_EQ(items->GetLevelSprite(true, 9), "Head4");
  EXPECT_EQ(items->GetLevelSprite(false, 3), "Mask2");
  ASSERT_NE(items->GetSet(CardType::Gun), nullptr);
  EXPECT_EQ(items->GetSet(CardType::Gun)->name, "set_gun");
  EXPECT_EQ(items->GetSet(CardType::Medical), nullptr);
}

}  // namespace

namespace {

TEST_F(ItemServiceTest, ProbabilityTableRowsReadByIndexAndRefuseOthers) {
  auto* table = Card<ProbabilityData>("probabilities");
  ASSERT_NE(table, nullptr);
  ASSERT_NE(table->GetLevelProbability(0), nullptr);
  EXPECT_EQ(table->GetLevelProbability(0)->Probability, (std::vector<float>{1.0f, 0.5f, 0.25f}));
  // A broken entry of the list is left out.
  EXPECT_EQ(table->GetLevelProbability(1)->Probability, (std::vector<float>{0.5f}));
  LogCapture log;
  EXPECT_EQ(table->GetLevelProbability(2), nullptr);
  EXPECT_EQ(table->GetLevelProbability(-1), nullptr);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "no row 2 in a table of 2"));
}

}  // namespace

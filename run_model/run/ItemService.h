#pragma once

#include <array>
#include <string>
#include <vector>

#include "run_model/base/PickupType.h"
#include "run_model/base/ShopItem.h"
#include "run_model/base/TierData.h"
#include "run_model/content/MonsterSettings.h"
#include "run_model/content/TiersData.h"
#include "run_model/data/SignletonsDataBase.h"
#include "run_model/effects/SuitCardEffect.h"

class CardBase;
class LevelUpCard;
class PropCard;

// The item pools, shop offers and prices, and the art and lists they use.
// Loaded once from "Singletons/ItemService". Draws use the engine's shared
// random generator; main thread only.
class ItemService : public SignletonsDataBase<ItemService> {
 public:
  static constexpr const char* TypeName = "ItemService";

  static constexpr float CHANCE_WEAPON = 0.35f;
  static constexpr float CHANCE_SAME_WEAPON = 0.2f;
  static constexpr float CHANCE_SAME_WEAPON_CLASS = 0.35f;
  static constexpr int MAX_WAVE_TWO_WEAPONS_GUARANTEED = 3;
  static constexpr int MAX_WAVE_ONE_WEAPON_GUARANTEED = 6;
  static constexpr float CHANCE_WANTED_ITEM_TAG = 0.05f;

  // An item with a holding limit and how many copies the player holds.
  struct LimiteItem {
    LimiteItem(PropCard* card, int number) : Card(card), Number(number) {}
    PropCard* Card = nullptr;
    int Number = 0;
  };

  ItemService() { ResetTiersData(); }

  std::vector<MonsterSettings*> Elites;  // the elite enemies the elite schedule draws from
  std::string PickupTemplate;            // resource path of the pickup template
  std::vector<SuitCardEffect*> Sets;
  std::string StatMaxHpSprite;  // resource paths of sprites
  std::string BoxSprite;
  std::string LegendaryBoxSprite;
  std::string PlayerBodyUI;                      // resource path of the player-body preview element
  std::vector<std::string> LevelHeadBackground;  // one sprite per tier
  std::vector<std::string> LevelMaskBackground;

  // The fields a data file may set, each under its key.
  template <class V>
  static void Describe(V& v) {
    v.Field("Elites", &ItemService::Elites);
    v.Field("PickupTemplate", &ItemService::PickupTemplate);
    v.Field("Sets", &ItemService::Sets);
    v.Field("StatMaxHpSprite", &ItemService::StatMaxHpSprite);
    v.Field("BoxSprite", &ItemService::BoxSprite);
    v.Field("LegendaryBoxSprite", &ItemService::LegendaryBoxSprite);
    v.Field("PlayerBodyUI", &ItemService::PlayerBodyUI);
    v.Field("LevelHeadBackground", &ItemService::LevelHeadBackground);
    v.Field("LevelMaskBackground", &ItemService::LevelMaskBackground);
  }

  std::vector<TiersData> m_TiersData;  // four tiers, index 0 is tier 1

  void ResetTiersData();
  // Rebuilds the tier pools from the cards unlocked now (at every run reset).
  void InitUnlockedPool();
  // A copy of one tier's pool; empty (and logged) for a tier or kind that has none.
  std::vector<CardBase*> GetPool(int item_tier, TierData type) const;
  // A random tier index for a wave number, moved by luck.
  int GetTierFormWave(int wave) const;
  // One card of the kind for the wave, avoiding the offers given; null (and
  // logged) only when no tier holds a card of that kind.
  CardBase* GetRandItemFromWave(int wave, TierData type, const std::vector<ShopItem>& shop_items,
                                const std::vector<ShopItem>* prev_shop_items, PickupType pickupType) const;
  // The item found in a box; null when there is no item to find.
  PropCard* ProcessItemBox(int wave, PickupType pickupType) const;
  // `number` new offers; an offer with no card to draw is left out.
  std::vector<ShopItem> GetShopItems(int wave, int number, const std::vector<ShopItem>& shop_items,
                                     const std::vector<ShopItem>* locked_items) const;
  // The four upgrades of a level-up; a slot stays empty only when there is no upgrade at all.
  std::array<LevelUpCard*, 4> GetUpgrades(int level, const std::array<LevelUpCard*, 4>& old_upgrades) const;
  LevelUpCard* GetUpgradeData(int level) const;
  // A tier's card background (`isIcon`) or mask; the index is clamped into the array.
  std::string GetLevelSprite(bool isIcon, int level) const;

  // Prices, all truncated toward zero.
  static int GetValue(int wave, int base_value, bool affected_by_items_price_stat);
  static int GetRerollPrice(int wave, int last_reroll_value);
  static int GetRecyclingValue(int wave, int from_value);

  // The set bonuses of a weapon class; null when the class has none.
  SuitCardEffect* GetSet(CardType type) const;

 private:
  // A random card of the tier's own list, or of the nearest tier (lower first)
  // that holds a card of the kind; null when none does.
  CardBase* RandomFromTierOrNearest(int tier, TierData type) const;
};

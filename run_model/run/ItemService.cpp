/*
 * Sorts the unlocked cards into four tiers and draws shop offers, item box contents and level-up
 * upgrades from them, and also computes prices. InitUnlockedPool must run before any draw, because
 * it fills the pools the draws read. A draw picks a tier from wave and luck, copies that tier's
 * pool, strikes out cards that do not fit the run, and chooses at random from what is left. Tiers
 * are indexes 0 to 3 in this code, while card levels, weapon tier bounds and log messages count
 * from 1. Run state such as effects, held weapons and items is read from RunData at the time of
 * each call.
 */
#include "run_model/run/ItemService.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <unordered_set>

#include "engine/io/Log.h"
#include "engine/io/Random.h"
#include "run_model/cards/CardBase.h"
#include "run_model/cards/CharacterCard.h"
#include "run_model/cards/LevelUpCard.h"
#include "run_model/cards/PropCard.h"
#include "run_model/cards/WeaponCard.h"
#include "run_model/content/GameData.h"
#include "run_model/run/RunData.h"
#include "run_model/stats/ExtensionsStatic.h"

namespace {

// Has to match the number of tiers that ResetTiersData adds; level checks and the tier clamp rely
// on it.
constexpr int kTierCount = 4;

int IntEffect(const char* key) { return ExtensionsStatic::GetEffect<int>(RunData::Effects, key); }

bool HasType(const CardBase* card, CardType type) {
  return std::find(card->CardTypes.begin(), card->CardTypes.end(), type) != card->CardTypes.end();
}

// Takes out the first occurrence, as the pools' list removal does.
void RemoveOne(std::vector<CardBase*>& list, const CardBase* card) {
  auto it = std::find(list.begin(), list.end(), card);
  // A missing card is normal here, since a card may be struck out for more than one reason.
  if (it != list.end()) list.erase(it);
}

std::string KindName(TierData type) { return std::string(EnumName(type)); }

}  // namespace

// Rebuilds the tiers from the lowest to the highest; the position in this list is the tier index
// used everywhere else. Clearing also throws away the pools, so they have to be filled again
// afterwards.
void ItemService::ResetTiersData() {
  m_TiersData.clear();
  m_TiersData.emplace_back(0.0f, 1.0f, 0.0f, 1.0f);
  m_TiersData.emplace_back(0.0f, 0.0f, 0.06f, 0.6f);
  m_TiersData.emplace_back(2.0f, 0.0f, 0.02f, 0.25f);
  m_TiersData.emplace_back(6.0f, 0.0f, 0.0023f, 0.08f);
}

// Starts from a reset, so a second call rebuilds the pools instead of doubling their cards.
void ItemService::InitUnlockedPool() {
  ResetTiersData();
  GameData* data = GameData::Instance();
  if (data == nullptr) {
    engine::Log::Error("ItemService::InitUnlockedPool: no game data, the item pools stay empty");
    return;
  }
  auto sort = [this](CardBase* card, TierData type) {
    // The lock is tested only while sorting; a card unlocked later needs another run to get in.
    if (card == nullptr || card->IsLock()) return;
    int level = card->Level();
    if (level < 1 || level > kTierCount) {
      engine::Log::Error("ItemService::InitUnlockedPool: card " + card->ItemName + " has level " +
                         std::to_string(level) + ", outside 1 to 4; left out of the pools");
      return;
    }
    // Levels 1 to 4 become indexes 0 to 3; the check above keeps this access in range.
    TiersData& tier = m_TiersData[static_cast<std::size_t>(level - 1)];
    tier.AllCard[TierData::ALL_ITEMS].push_back(card);
    tier.AllCard[type].push_back(card);
  };
  for (PropCard* card : data->AllProp) sort(card, TierData::ITEMS);
  for (WeaponCard* card : data->AllWeapon) sort(card, TierData::WEAPONS);
  for (LevelUpCard* card : data->AllLevelUpCards) sort(card, TierData::UPGRADES);
}

// Returns a copy, which lets GetRandItemFromWave strike out cards without changing the pools
// themselves.
std::vector<CardBase*> ItemService::GetPool(int item_tier, TierData type) const {
  if (item_tier < 0 || item_tier >= static_cast<int>(m_TiersData.size())) {
    engine::Log::Error("ItemService::GetPool: no tier " + std::to_string(item_tier));
    return {};
  }
  const auto& pools = m_TiersData[static_cast<std::size_t>(item_tier)].AllCard;
  auto found = pools.find(type);
  if (found == pools.end()) {
    engine::Log::Error(std::string("ItemService::GetPool: tiers hold no ") + KindName(type) + " pool");
    return {};
  }
  return found->second;
}

// One roll is compared with each tier's chance, from the highest tier down, and the first chance
// that covers it wins. With chances 0.08, 0.25 and 0.6 from the top, a roll of 0.2 misses the
// first and takes the second, so that tier is really drawn 17 percent of the time.
int ItemService::GetTierFormWave(int wave) const {
  float r = engine::Random::value();
  float luck = ExtensionsStatic::GetStat("stat_luck");
  float a = luck * 0.01f;
  for (int i = static_cast<int>(m_TiersData.size()) - 1; i >= 0; --i) {
    const TiersData& tier = m_TiersData[static_cast<std::size_t>(i)];
    int waves = wave - 1;
    // No bonus builds up until wave - 1 exceeds MinWave.
    float bonus = std::max(0.0f, (static_cast<float>(waves) - tier.MinWave) * tier.WaveBonusChance);
    // Positive luck multiplies the bonus, negative luck divides it, so it never turns negative. A
    // bonus of 0.10 becomes 0.15 at luck 50 and about 0.067 at luck -50. BaseChance is not scaled.
    float scaled = a >= 0.0f ? (a + 1.0f) * bonus : bonus / (std::fabs(a) + 1.0f);
    float chance = std::min(scaled + tier.BaseChance, tier.MaxChance);
    // A tier without any chance is never drawn, even by a random number of exactly 0.
    if (chance > 0.0f && r <= chance) return i;
  }
  return 0;
}

// Searches outwards from the wanted tier until a pool has a card. Nothing is struck out here, so
// held or offered cards can be drawn.
CardBase* ItemService::RandomFromTierOrNearest(int tier, TierData type) const {
  const int count = static_cast<int>(m_TiersData.size());
  for (int distance = 0; distance < count; ++distance) {
    // The lower neighbour goes first: from index 2 the order is 2, 1, 3, 0. Indexes outside the
    // list are skipped.
    for (int candidate : {tier - distance, tier + distance}) {
      if (candidate < 0 || candidate >= count) continue;
      const auto& pools = m_TiersData[static_cast<std::size_t>(candidate)].AllCard;
      auto found = pools.find(type);
      if (found == pools.end() || found->second.empty()) continue;
      if (candidate != tier)
        engine::Log::Warning(std::string("ItemService: tier ") + std::to_string(tier + 1) + " holds no " +
                             KindName(type) + "; drawing from tier " + std::to_string(candidate + 1));
      return ExtensionsStatic::GetRandomElementList(found->second);
    }
  }
  engine::Log::Error(std::string("ItemService: no tier holds any ") + KindName(type) + "; nothing drawn");
  return nullptr;
}

// Works with two copies of the tier's pool. Candidates lose everything unwanted, including cards
// already on offer; fallback loses only forbidden weapons and items held up to their limit. The
// draw uses candidates first, then fallback, then the nearest tier with any card.
CardBase* ItemService::GetRandItemFromWave(int wave, TierData type, const std::vector<ShopItem>& shop_items,
                                           const std::vector<ShopItem>* prev_shop_items, PickupType pickupType) const {
  std::vector<ShopItem> offered = shop_items;
  if (prev_shop_items != nullptr) offered.insert(offered.end(), prev_shop_items->begin(), prev_shop_items->end());

  float r = engine::Random::value();
  int tier = GetTierFormWave(wave);
  // The box ignores the wave and takes the top tier.
  if (pickupType == PickupType::LegendaryBox) tier = 3;

  if (type == TierData::WEAPONS) {
    // The effects count tiers from 1, so a minimum of 2 becomes index 1.
    int low = IntEffect("min_weapon_tier") - 1;
    int high = IntEffect("max_weapon_tier") - 1;
    if (tier < low) {
      tier = low;
    } else if (tier > high) {
      tier = high;
    }
  }
  // Effects can push the bounds outside the list: a minimum of 6 gives index 5, which is brought
  // back to 3.
  if (tier < 0 || tier >= kTierCount) {
    engine::Log::Warning("ItemService: weapon tier bounds give tier " + std::to_string(tier + 1) +
                         "; kept within tiers 1 to 4");
    tier = std::clamp(tier, 0, kTierCount - 1);
  }

  std::vector<CardBase*> candidates = GetPool(tier, type);
  std::vector<CardBase*> fallback = GetPool(tier, type);
  std::vector<CardBase*> excluded;

  for (const ShopItem& offer : offered) {
    if (offer.Card != nullptr) RemoveOne(candidates, offer.Card);
  }

  if (type == TierData::WEAPONS) {
    // Raises the same-class chance in early waves: 0.15 extra in wave 1, 0.025 in wave 6, nothing
    // from wave 7 on.
    float early = std::max(0.0f, static_cast<float>(7 - RunData::GameWave) * 0.025f);
    // Cards that are no weapon card have no attack kind and stay. The whole
    // tier is gone through, not only the cards not on offer: a forbidden
    // weapon still on offer must not come back through the fallback.
    auto excludeWhere = [&](bool ranged) {
      // Loops over a copy because RemoveOne shrinks fallback on the way.
      const std::vector<CardBase*> pool = fallback;
      for (CardBase* card : pool) {
        auto* weapon = dynamic_cast<const WeaponCard*>(card);
        if (weapon == nullptr || weapon->IsRangedWeapon() != ranged) continue;
        RemoveOne(fallback, card);
        excluded.push_back(card);
      }
    };
    if (IntEffect("no_melee_weapons") >= 1) excludeWhere(false);
    if (IntEffect("no_ranged_weapons") >= 1) excludeWhere(true);

    const auto& held = RunData::Weapons;
    if (!held.empty()) {
      // One roll serves both branches, so an offer is narrowed to held weapons or to their
      // classes, never to both.
      if (r < CHANCE_SAME_WEAPON) {
        std::unordered_set<int> heldNumbers;
        for (const WeaponCard* weapon : held)
          if (weapon != nullptr) heldNumbers.insert(weapon->CardNumber);
        // Narrowing happens only if a candidate matches. Forbidden weapons are still among the
        // candidates at this point; if they are the only matches, candidates ends up empty and
        // fallback is used.
        bool anySame = std::any_of(candidates.begin(), candidates.end(),
                                   [&](const CardBase* card) { return heldNumbers.count(card->CardNumber) != 0; });
        if (anySame) {
          for (CardBase* card : candidates)
            if (heldNumbers.count(card->CardNumber) == 0) excluded.push_back(card);
        }
      } else if (r < CHANCE_SAME_WEAPON_CLASS + early) {
        std::vector<CardType> classes;
        for (const WeaponCard* weapon : held)
          if (weapon != nullptr) classes.insert(classes.end(), weapon->CardTypes.begin(), weapon->CardTypes.end());
        auto shares = [&](const CardBase* card) {
          return std::any_of(card->CardTypes.begin(), card->CardTypes.end(),
                             [&](CardType t) { return std::find(classes.begin(), classes.end(), t) != classes.end(); });
        };
        // The same guard for classes: sharing a single card type with any held weapon is enough.
        if (std::any_of(candidates.begin(), candidates.end(), shares)) {
          for (CardBase* card : candidates)
            if (!shares(card)) excluded.push_back(card);
        }
      }
    }
  }

  if (type == TierData::ITEMS) {
    // A roll of its own, independent of the one for weapons.
    float tagRoll = engine::Random::value();
    const CharacterCard* character = RunData::CurrentCharacter;
    if (tagRoll < CHANCE_WANTED_ITEM_TAG && character != nullptr) {
      const auto& wanted = character->WantedTags;
      for (CardBase* card : candidates) {
        auto* prop = dynamic_cast<const PropCard*>(card);
        bool wantedTag =
            prop != nullptr && std::any_of(prop->Tags.begin(), prop->Tags.end(), [&](const std::string& tag) {
              return std::find(wanted.begin(), wanted.end(), tag) != wanted.end();
            });
        // There is no check that a wanted card exists. If none does, all candidates are struck out
        // and the draw goes to fallback, which tags do not touch.
        if (!wantedTag) excluded.push_back(card);
      }
    }
  }

  // Counts the held copies of limited items, matched by CardNumber.
  std::vector<LimiteItem> limited;
  for (CardBase* card : RunData::Items) {
    if (card == nullptr) continue;
    // A single held copy is enough to strike out a unique item, from fallback as well.
    if (HasType(card, CardType::Unique)) {
      RemoveOne(fallback, card);
      excluded.push_back(card);
    } else if (HasType(card, CardType::Astrict)) {
      auto* prop = dynamic_cast<PropCard*>(card);
      if (prop == nullptr) continue;
      auto it = std::find_if(limited.begin(), limited.end(),
                             [&](const LimiteItem& item) { return item.Card->CardNumber == prop->CardNumber; });
      if (it == limited.end()) {
        limited.emplace_back(prop, 1);
      } else {
        it->Number += 1;
      }
    }
  }
  for (const LimiteItem& item : limited) {
    // With a limit of 3, the item is still offered while two are held and stops at the third.
    if (item.Number >= item.Card->NumberLimit) {
      RemoveOne(fallback, item.Card);
      excluded.push_back(item.Card);
    }
  }

  // Applied only now, so the matching tests above all saw the same candidates.
  for (CardBase* card : excluded) RemoveOne(candidates, card);

  if (!candidates.empty()) return ExtensionsStatic::GetRandomElementList(candidates);
  if (!fallback.empty()) return ExtensionsStatic::GetRandomElementList(fallback);
  return RandomFromTierOrNearest(tier, type);
}

// Locked shop items count as already on offer, so the box avoids them while the tier has other
// candidates. Returns null when nothing could be drawn.
PropCard* ItemService::ProcessItemBox(int wave, PickupType pickupType) const {
  CardBase* card = GetRandItemFromWave(wave, TierData::ITEMS, RunData::LockedShopItems, nullptr, pickupType);
  return dynamic_cast<PropCard*>(card);
}

// Each offer is drawn with the earlier ones in result and those in shop_items counted as on offer,
// which keeps repeats out while the tier has other candidates.
std::vector<ShopItem> ItemService::GetShopItems(int wave, int number, const std::vector<ShopItem>& shop_items,
                                                const std::vector<ShopItem>* locked_items) const {
  std::vector<ShopItem> result;
  int lockedWeapons = 0;
  if (locked_items != nullptr) {
    for (const ShopItem& offer : *locked_items)
      if (dynamic_cast<const WeaponCard*>(offer.Card) != nullptr) ++lockedWeapons;
  }
  int w = RunData::GameWave + 1;
  int guaranteed = w < MAX_WAVE_TWO_WEAPONS_GUARANTEED ? 2 : w < MAX_WAVE_ONE_WEAPON_GUARANTEED ? 1 : 0;

  int drawn = 0;
  for (int i = 0; i < number; ++i) {
    bool weapon;
    if (w <= 3) {
      weapon = 2 * drawn < guaranteed;
    } else {
      float r = engine::Random::value();
      // Locked weapons count towards the guarantee: with one guaranteed and one locked, only the
      // chance roll can make this a weapon.
      weapon = (drawn + lockedWeapons < guaranteed) || r < CHANCE_WEAPON;
    }
    TierData kind = TierData::ITEMS;
    if (weapon) {
      drawn += 1;
      kind = TierData::WEAPONS;
    }
    // Without weapon slots every offer becomes an item, whatever was rolled.
    if (IntEffect("weapon_slot") <= 0) kind = TierData::ITEMS;

    CardBase* card = GetRandItemFromWave(wave, kind, result, &shop_items, PickupType::None);
    if (card == nullptr) {
      engine::Log::Error("ItemService::GetShopItems: no card for offer " + std::to_string(i + 1) + "; offer left out");
      // The list can therefore be shorter than number.
      continue;
    }
    result.emplace_back(card, wave);
  }
  return result;
}

// Fills four slots, redrawing cards that are already in this offer or in the old one.
std::array<LevelUpCard*, 4> ItemService::GetUpgrades(int level, const std::array<LevelUpCard*, 4>& old_upgrades) const {
  std::array<LevelUpCard*, 4> offer{};
  for (std::size_t slot = 0; slot < offer.size(); ++slot) {
    auto taken = [&](const LevelUpCard* card) {
      return std::find(offer.begin(), offer.end(), card) != offer.end() ||
             std::find(old_upgrades.begin(), old_upgrades.end(), card) != old_upgrades.end();
    };
    LevelUpCard* card = GetUpgradeData(level);
    int redraws = 0;
    // The limit keeps a small pool from looping forever; after 50 redraws a repeated card is
    // accepted.
    while (card != nullptr && taken(card) && redraws < 50) {
      card = GetUpgradeData(level);
      ++redraws;
    }
    if (card == nullptr) {
      engine::Log::Error("ItemService::GetUpgrades: no upgrade for slot " + std::to_string(slot + 1) +
                         "; slot left empty");
    }
    offer[slot] = card;
  }
  return offer;
}

// Milestone levels override the rolled tier: 5 gives index 1; 10, 15 and 20 give index 2; 25, 30,
// 35 and so on give index 3.
LevelUpCard* ItemService::GetUpgradeData(int level) const {
  int tier = GetTierFormWave(level);
  if (level == 5) {
    tier = 1;
  } else if (level == 10 || level == 15 || level == 20) {
    tier = 2;
  } else if (level >= 25 && level % 5 == 0) {
    tier = 3;
  }
  return dynamic_cast<LevelUpCard*>(RandomFromTierOrNearest(tier, TierData::UPGRADES));
}

std::string ItemService::GetLevelSprite(bool isIcon, int level) const {
  const auto& sprites = isIcon ? LevelHeadBackground : LevelMaskBackground;
  if (sprites.empty()) {
    engine::Log::Error("ItemService::GetLevelSprite: no tier backgrounds");
    return {};
  }
  // Levels outside the list use the nearest end: with four sprites, 7 gives the last and -1 the
  // first.
  int index = std::clamp(level, 0, static_cast<int>(sprites.size()) - 1);
  return sprites[static_cast<std::size_t>(index)];
}

// The price grows with wave and base value. Wave 5 and base 20 give 0.1 * 100 + 25 = 35; an
// items_price of -10 makes that 31.5, cut to 31. Inflation raises only the factor of the product.
// The result is at least 1.
int ItemService::GetValue(int wave, int base_value, bool affected_by_items_price_stat) {
  float a = 1.0f;
  float b = 0.1f;
  if (affected_by_items_price_stat) {
    a = 1.0f + static_cast<float>(IntEffect("items_price")) / 100.0f;
    b = 0.1f + static_cast<float>(IntEffect("inflation")) / 100.0f;
  }
  float value = a * (b * static_cast<float>(wave * base_value) + static_cast<float>(wave + base_value));
  return static_cast<int>(std::max(1.0f, value));
}

// Adds half of wave + 1, at least 1, to the last price: wave 6 after a price of 4 gives 7.5, cut
// to 7.
int ItemService::GetRerollPrice(int wave, int last_reroll_value) {
  float value = std::max(1.0f, static_cast<float>(wave + 1) * 0.5f) + static_cast<float>(last_reroll_value);
  return static_cast<int>(std::max(1.0f, value));
}

int ItemService::GetRecyclingValue(int wave, int from_value) {
  float f = std::clamp(0.25f + static_cast<float>(IntEffect("recycling_gains")) / 100.0f, 0.01f, 0.1f);
  float value = f * static_cast<float>(GetValue(wave, from_value, true));
  return static_cast<int>(std::max(1.0f, value));
}

// The first set of the class wins; callers must expect null when there is none.
SuitCardEffect* ItemService::GetSet(CardType type) const {
  for (SuitCardEffect* set : Sets)
    if (set != nullptr && set->WeaponClass == type) return set;
  return nullptr;
}

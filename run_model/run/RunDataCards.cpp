// The run record's card operations: characters, weapons, items, the
// difficulty, the weapon bonuses and the player's look.
#include <algorithm>
#include <string>
#include <unordered_map>
#include <utility>

#include "engine/io/Log.h"
#include "run_model/cards/AppearanceData.h"
#include "run_model/cards/CardBase.h"
#include "run_model/cards/CharacterCard.h"
#include "run_model/cards/DifficultyCard.h"
#include "run_model/cards/PropCard.h"
#include "run_model/cards/WeaponCard.h"
#include "run_model/effects/Effect.h"
#include "run_model/effects/StatEffect.h"
#include "run_model/effects/SuitCardEffect.h"
#include "run_model/events/EventHelper.h"
#include "run_model/run/ItemService.h"
#include "run_model/run/LinkedStats.h"
#include "run_model/run/RunData.h"
#include "run_model/stats/ExtensionsStatic.h"

namespace {

int IntAt(const std::string& key) { return ExtensionsStatic::GetEffect<int>(RunData::Effects, key); }

// Takes back what a bonus wrote, then writes it again `times` times from the
// effects of `listKey`, keeping each addition in `records`.
void RebuildBonus(std::vector<RunData::EffectsStruct>& records, const char* listKey, int times) {
  // Subtracts the recorded amounts instead of reading the list again, since the list or the count
  // may have changed since they were written.
  for (const RunData::EffectsStruct& record : records)
    RunData::Effects.SetInt(record.Key, IntAt(record.Key) - record.Value);
  records.clear();
  // Comes after the old bonus is taken back, so a count of 0 still removes it.
  if (times <= 0) return;
  auto list = ExtensionsStatic::GetEffect<EffectList<StatEffect>>(RunData::Effects, listKey);
  if (list == nullptr) return;
  // A copy: the walk writes the dictionary that holds the list.
  const EffectList<StatEffect> effects = *list;
  for (int i = 0; i < times; ++i) {
    for (const StatEffect* effect : effects) {
      if (effect == nullptr) continue;
      RunData::Effects.SetInt(effect->Key, IntAt(effect->Key) + effect->value);
      // One record per addition: an effect worth 2 written 3 times leaves three records of 2, and
      // the next rebuild subtracts 6 in all.
      records.push_back({effect->Key, effect->value});
    }
  }
}

}  // namespace

void RunData::ApplyItemEffects(CardBase* card) {
  if (card == nullptr) return;
  card->EquipThis();
  EventHelper::DispatchUpdatePlayerCards(card, true);
}

void RunData::UnapplyItemEffects(CardBase* card) {
  if (card == nullptr) return;
  card->DiscardThis();
  EventHelper::DispatchUpdatePlayerCards(card, false);
}

void RunData::AddCharacter(CharacterCard* characterCard) {
  CurrentCharacter = characterCard;
  // The character is also held in Items, so its effects come in by the same path as an item's.
  AddItem(characterCard);
}

void RunData::AddItem(CardBase* cardBase) {
  if (cardBase == nullptr) return;
  Items.push_back(cardBase);
  ApplyItemEffects(cardBase);
  // Equipping comes first because it may change the bonus lists these two rebuilds read. Sets are
  // left alone, as they depend on Weapons only. The linked layer goes last because it is computed
  // from the stats written before it.
  UpdateUniquebonuses();
  UpdateAdditionalWeapnBonuses();
  LinkedStats::Reset();
}

void RunData::AddWeapon(WeaponCard* weapon, bool is_starting) {
  // Recorded before the null check, so a null starting weapon clears the earlier choice.
  if (is_starting) StartingWeapon = weapon;
  if (weapon == nullptr) return;
  Weapons.push_back(weapon);
  ApplyItemEffects(weapon);
  UpdateSets();
  UpdateUniquebonuses();
  UpdateAdditionalWeapnBonuses();
  LinkedStats::Reset();
}

void RunData::RemoveWeapon(WeaponCard* weapon) {
  if (weapon == nullptr) return;
  // Tiers of one weapon share a card number; only this very card is the one held.
  auto found = std::find(Weapons.rbegin(), Weapons.rend(), weapon);
  if (found == Weapons.rend()) {
    engine::Log::Warning("RunData::RemoveWeapon: " + weapon->ItemName + " (tier " + std::to_string(weapon->Level()) +
                         ") is not held; nothing removed");
    return;
  }
  // A reverse iterator's base() points one element past the one it names, so it is advanced by one
  // first to erase the match itself.
  Weapons.erase(std::next(found).base());
  UnapplyItemEffects(weapon);
  // The weapon must already be out of Weapons here, because these rebuilds count what the list
  // holds.
  UpdateUniquebonuses();
  UpdateSets();
  UpdateAdditionalWeapnBonuses();
  LinkedStats::Reset();
}

void RunData::RemoveItem(CardBase* cardBase) {
  if (cardBase == nullptr) return;
  auto found = std::find(Items.begin(), Items.end(), cardBase);
  if (found == Items.end()) {
    engine::Log::Warning("RunData::RemoveItem: " + cardBase->ItemName + " is not held; nothing removed");
    return;
  }
  // Equal entries are the same pointer, so it does not matter which copy goes; one call removes
  // one copy.
  Items.erase(found);
  UnapplyItemEffects(cardBase);
  UpdateUniquebonuses();
  UpdateAdditionalWeapnBonuses();
  LinkedStats::Reset();
}

void RunData::AddStartingItem() {
  auto list = ExtensionsStatic::GetEffect<EffectList<CardBase>>(Effects, "starting_item");
  if (list == nullptr) return;
  // A copy: an item added here may itself add to the list.
  const EffectList<CardBase> cards = *list;
  for (CardBase* card : cards) {
    if (card == nullptr) continue;
    // Items and weapons go through their full add paths, each with its own rebuilds. A card of
    // another kind is passed over.
    if (auto* item = dynamic_cast<PropCard*>(card)) {
      AddItem(item);
    } else if (auto* weapon = dynamic_cast<WeaponCard*>(card)) {
      AddWeapon(weapon, false);
    }
  }
}

// The card is equipped but not put in Items, and no bonus or linked layer is rebuilt here;
// RunData::Reset does the linked rebuild at its end.
void RunData::SetDifficulty(DifficultyCard* card) {
  Difficulty = card;
  if (card != nullptr) card->EquipThis();
}

void RunData::UpdateSets() {
  // Takes back exactly the effects applied last time, then counts afresh. ActiveSetEffects must
  // therefore list each applied effect, once per application.
  for (Effect* effect : ActiveSetEffects)
    if (effect != nullptr) effect->UnApply();
  ActiveSetEffects.clear();

  // Classes in the order first met, with their weapon counts.
  std::vector<std::pair<CardType, int>> counts;
  for (const WeaponCard* weapon : Weapons) {
    if (weapon == nullptr) continue;
    // A weapon counts toward every class it lists, and copies of one weapon each count.
    for (CardType type : weapon->CardTypes) {
      auto it = std::find_if(counts.begin(), counts.end(),
                             [type](const auto& c) { return CardTypeComparer{}(c.first, type); });
      if (it == counts.end()) {
        counts.emplace_back(type, 1);
      } else {
        it->second += 1;
      }
    }
  }

  // Fetched only once some class reaches two weapons, so a run without a pair needs no service.
  ItemService* items = nullptr;
  for (const auto& [type, count] : counts) {
    if (count < 2) continue;
    if (items == nullptr) items = ItemService::Instance();
    if (items == nullptr) {
      engine::Log::Error("RunData::UpdateSets: no item service, no set bonus applied");
      return;
    }
    const std::string className(EnumName(type));
    SuitCardEffect* set = items->GetSet(type);
    if (set == nullptr || set->SetBonuses.empty()) {
      engine::Log::Warning("RunData::UpdateSets: class " + className + " has no set bonus; " + std::to_string(count) +
                           " weapons give nothing");
      continue;
    }
    // Two weapons pick index 0, and six or more pick index 4.
    std::size_t tier = static_cast<std::size_t>(std::min(count - 2, 4));
    if (tier >= set->SetBonuses.size()) {
      engine::Log::Warning("RunData::UpdateSets: class " + className + " has " +
                           std::to_string(set->SetBonuses.size()) + " set tiers, fewer than " + std::to_string(count) +
                           " weapons want; using its last");
      // With three tiers, five weapons ask for index 3 and get index 2. The list is not empty
      // here, so the subtraction cannot wrap.
      tier = set->SetBonuses.size() - 1;
    }
    for (Effect* effect : set->SetBonuses[tier].Effects) {
      if (effect == nullptr) continue;
      effect->Apply();
      ActiveSetEffects.push_back(effect);
    }
  }
}

void RunData::UpdateUniquebonuses() {
  std::vector<std::pair<int, int>> counts;  // card number, copies held
  for (const WeaponCard* weapon : Weapons) {
    if (weapon == nullptr) continue;
    // Counted by card number, which tiers of one weapon share, so two tiers of it are copies and
    // neither is unique.
    auto it =
        std::find_if(counts.begin(), counts.end(), [weapon](const auto& c) { return c.first == weapon->CardNumber; });
    if (it == counts.end()) {
      counts.emplace_back(weapon->CardNumber, 1);
    } else {
      it->second += 1;
    }
  }
  // Counts the numbers held exactly once: 4, 4, 7 and 9 give 2, so the unique bonus list is
  // written twice.
  int once = static_cast<int>(std::count_if(counts.begin(), counts.end(), [](const auto& c) { return c.second == 1; }));
  RebuildBonus(UniqueEffects, "unique_weapon_effects", once);
}

void RunData::UpdateAdditionalWeapnBonuses() {
  // Every entry of Weapons counts here, copies included.
  RebuildBonus(AdditionalWeaponEffects, "additional_weapon_effects", static_cast<int>(Weapons.size()));
}

// Keeps at most one piece per Position. Against a held priority of 3, a new 2 is skipped, while a
// new 3 replaces the old piece.
void RunData::AddItemDisplayed(const std::vector<::AppearanceData*>& appearanceDatas) {
  for (::AppearanceData* piece : appearanceDatas) {
    if (piece == nullptr) continue;
    auto old = std::find_if(AppearanceData.begin(), AppearanceData.end(), [piece](const ::AppearanceData* held) {
      return held != nullptr && held->Position == piece->Position;
    });
    if (old != AppearanceData.end()) {
      if (piece->DisplayPriority < (*old)->DisplayPriority) continue;
      AppearanceData.erase(old);
    }
    AppearanceData.push_back(piece);
  }
}

void RunData::ApplyWeaponSelectionBack() {
  // The cards are dropped without being discarded one by one, because InitEffect replaces the
  // dictionary their effects were written to.
  Weapons.clear();
  Items.clear();
  InitEffect();
  AppearanceData.clear();
  // The bonus records described the dictionary just replaced; nothing to take back.
  UniqueEffects.clear();
  AdditionalWeaponEffects.clear();
  ActiveSetEffects.clear();
}

bool RunData::HasWeaponSlotAvailable(::AttackType type) {
  const bool ranged = type == ::AttackType::SHOOT;
  int sameKind = static_cast<int>(std::count_if(Weapons.begin(), Weapons.end(), [ranged](const WeaponCard* weapon) {
    return weapon != nullptr && weapon->IsRangedWeapon() == ranged;
  }));
  int slots = IntAt("weapon_slot");
  int kindMax = IntAt(ranged ? "max_ranged_weapons" : "max_melee_weapons");
  // Both limits must leave room. With 6 slots, 2 ranged weapons allowed and 2 ranged plus 1 melee
  // held, another ranged weapon is refused although 3 slots are open.
  return static_cast<int>(Weapons.size()) < slots && sameKind < std::min(slots, kindMax);
}

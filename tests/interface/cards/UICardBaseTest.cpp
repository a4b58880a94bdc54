/*
 * Checks a single shop card built by hand, without a match: its texts, its price, its sale and its
 * select button. The fixture wires a UICardBase to its text fields, and the tests feed it weapon
 * and item cards directly. Prices and sales also read RunData, whose static values outlast a test,
 * so the fixture clears the effects that bear on price and each test sets the gold and wave it
 * relies on.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "CardTestDoubles.h"
#include "combat/audio/AudioManager.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/text/Localization.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "interface/cards/UICardBase.h"
#include "interface/cards/UICardShop.h"
#include "run_model/cards/PropCard.h"
#include "run_model/cards/WeaponCard.h"
#include "run_model/content/GameData.h"
#include "run_model/effects/Effect.h"
#include "run_model/run/RunData.h"
#include "support/Fixtures.h"
#include "tests/engine/ui/EventTestSupport.h"

namespace {
using cardtest::FixedTextEffect;
// The shop as the cards see it: its clips, and the combine requests written down.
struct RecordingShop : UICardShop {
  std::vector<WeaponCard*> combineRequests;
  // Only notes the request, so no weapon is combined here.
  void OnItemCombineButtonPressed(WeaponCard* weapon) override { combineRequests.push_back(weapon); }
};
using namespace engine;

// A card with its name, type, info and price texts, canvas and select button, and with no price
// modifiers in force.
struct Card : ::testing::Test {
  void SetUp() override {
    GameObject* go = GameObject::Create("Card");
    // Inactive while it is wired, so that whatever the card does on activation finds its fields
    // filled.
    go->SetActive(false);
    card = go->AddComponent<UICardBase>();
    card->CardCanvas = go->AddComponent<CanvasGroup>();
    card->SelectBtn = GameObject::Create("Select", go->transform())->AddComponent<Button>();
    card->CardTipContent = GameObject::Create("Price", go->transform())->AddComponent<Text>();
    card->ItemName = GameObject::Create("Name", go->transform())->AddComponent<Text>();
    card->ItemType = GameObject::Create("Type", go->transform())->AddComponent<Text>();
    card->InforText = GameObject::Create("Infor", go->transform())->AddComponent<Text>();
    go->SetActive(true);
    RunData::Effects.SetInt("items_price", 0);
    RunData::Effects.SetInt("inflation", 0);
    RunData::Effects.SetInt("recycling_gains", 0);
    RunData::Effects.SetInt("hp_shop", 0);
  }
  UICardBase* card = nullptr;
};

TEST_F(Card, ACardShowsItsTieredNameTranslatedTypeLineAndEffects) {
  ASSERT_TRUE(Localization::LoadFile(TestFixtureDir() + "/interface/Texts.tsv"));
  FixedTextEffect gain;
  gain.says = "<color=#28D121>+3</color> Armor";
  WeaponCard weapon;
  weapon.ItemName = "Txt_Weapon_Sparkcaster";
  // Each key between the commas is translated on its own, giving "Gun,Blade". CardTypes names only
  // Gun, so the line comes from this string.
  weapon.ItemType = "Txt_Type_Gun,Txt_Type_Blade";
  weapon.CardTypes = {CardType::Gun};
  weapon.Effects = {&gain};
  PropCard item;
  item.ItemName = "Txt_Item_Tincan";
  item.ItemType = "Txt_Type_Limited";
  item.CardTypes = {CardType::Astrict};
  item.NumberLimit = 4;
  item.PropLevel = 3;
  GameData* data = GameData::Instance();
  ASSERT_NE(data, nullptr);
  // Tiers count from one and this table from zero: weapon tier 2 takes entry 1, and the item with
  // PropLevel 3 takes entry 2.
  const Color tiers[] = {{1, 1, 1, 1}, {0.2f, 0.6f, 1, 1}, {0.7f, 0.3f, 1, 1}, {1, 0.3f, 0.3f, 1}};
  data->LevelTextColors.assign(std::begin(tiers), std::end(tiers));

  struct Case {
    CardBase* card;
    int weaponTier;
    Color color;
    const char* name;
    const char* type;
  } cases[] = {
      {&weapon, 2, tiers[1], "Sparkcaster \u2161", "Gun,Blade"},
      {&weapon, 1, tiers[0], "Sparkcaster ", "Gun,Blade"},  // tier 1 has no numeral
      {&item, 0, tiers[2], "Tin Can", "Limited (4)"},       // the holding limit fills the type line
  };
  for (const Case& c : cases) {
    // A tier of 0 marks a row whose card is no weapon, and leaves the weapon's level as it was.
    weapon.WeaponLevel = c.weaponTier ? c.weaponTier : weapon.WeaponLevel;
    card->InitCardInfor(c.card, nullptr, true);
    EXPECT_EQ(card->Card, c.card);
    EXPECT_EQ(card->ItemName->text(), c.name);
    EXPECT_EQ(card->ItemName->color(), c.color) << c.name;
    EXPECT_EQ(card->ItemType->text(), c.type);
  }
  card->InitCardInfor(&weapon, nullptr, false);
  // A weapon without stat records shows its effects only (its stats are logged missing).
  EXPECT_EQ(card->InforText->text(), gain.says + "\r\n");
}

// Paid in gold, base 20 in wave 3 costs 6 + 3 + 20 = 29, so 28 gold is short and turns the text
// red. Paid in health, the wave has no part: base 20 costs 1 even in wave 9, and base 100 costs 5,
// which a maximum health of 4 cannot cover.
TEST_F(Card, ThePriceFollowsTheWaveOrIsPaidInHealthAndIsRedWhenShort) {
  struct Case {
    int hp_shop, gold, max_hp, base, wave, price;
    bool red;
  } cases[] = {
      {0, 100, 10, 20, 3, 29, false},                               // 0.1 x 3 x 20 + 3 + 20
      {0, 28, 10, 20, 3, 29, true},   {1, 0, 10, 30, 3, 2, false},  // 5 % of the base price, rounded up
      {1, 0, 10, 20, 9, 1, false},    {1, 0, 4, 100, 3, 5, true},   // paid from max HP
  };
  // Every row sets all the values it depends on, since effects and gold carry over from the row
  // before.
  for (const Case& c : cases) {
    RunData::Effects.SetInt("hp_shop", c.hp_shop);
    RunData::Effects.SetInt("stat_max_hp", c.max_hp);
    RunData::Gold = c.gold;
    card->SetBuyPrice(c.base, c.wave);
    EXPECT_EQ(card->Price, c.price) << c.base;
    EXPECT_EQ(card->WaveValue, c.wave);
    EXPECT_EQ(card->CardTipContent->text(), std::to_string(c.price));
    EXPECT_EQ(card->CardTipContent->color(), c.red ? Color::red() : Color::white()) << c.base;
  }
}

TEST_F(Card, SellingAHeldWeaponRemovesThatCopyPaysItsValueAndPlaysARecycleClip) {
  WeaponCard first, second;  // two copies of one weapon
  // Both copies share a number, so only the card's address tells which of them must go.
  first.CardNumber = second.CardNumber = 7;
  first.BaseWeaponPrice = second.BaseWeaponPrice = 20;
  RunData::Weapons = {&first, &second};
  // Counted from zero, so the sale is valued at wave 3: the price is 29, a tenth of it is 2.9, and
  // 2 gold is paid.
  RunData::GameWave = 2;
  RunData::Gold = 10;
  auto* shop = GameObject::Create("Shop")->AddComponent<RecordingShop>();
  // With a single clip, whichever way one is picked the result is known.
  shop->RecycleSounds = {AudioClip::Create("crumple", 0.2f)};
  auto* audio = GameObject::Create("Audio")->AddComponent<AudioManager>();
  // A full queue: the recycle clip lifts the cap.
  auto filler = AudioClip::Create("filler", 0.1f);
  // Brings the queue to its limit, so the sale must make it one longer, with the recycle clip
  // last.
  for (int i = 0; i < AudioManager::MAX_SOUNDS; ++i) audio->Play2D(filler, 0, 0, false);

  // Set directly, without InitCardInfor: the sale needs the card alone, not its texts or price.
  card->Card = &first;
  card->Sell();
  ASSERT_EQ(RunData::Weapons.size(), 1u);
  EXPECT_EQ(RunData::Weapons[0], &second);
  EXPECT_EQ(RunData::Gold, 10 + 2);  // a tenth of the wave-3 price 29
  ASSERT_EQ(audio->QueuedSounds().size(), static_cast<std::size_t>(AudioManager::MAX_SOUNDS) + 1);
  EXPECT_EQ(audio->QueuedSounds().back().Clip, shop->RecycleSounds[0]);
}

TEST_F(Card, TheSelectButtonCallsBackAndTheCanvasStateGatesTheCard) {
  // A tap on the select button, through the interface's event system.
  uitest::Page page;
  GameObject* go = page.Box("Offer", nullptr, {}, {200, 300});
  go->SetActive(false);
  auto* offer = go->AddComponent<UICardBase>();
  // The button sits 120 below the centre (568, 320) and is 40 high, so it covers y from 180 to
  // 220. The first tap at y 320 therefore hits the card but misses the button, and the second at y
  // 200 hits it.
  offer->SelectBtn = page.Box("Select", go->transform(), {0, -120}, {160, 40})->AddComponent<Button>();
  go->SetActive(true);
  UICardBase* selected = nullptr;
  // Set after activation, so the callback is looked up when the button is pressed.
  offer->m_OnCardSelect = [&](UICardBase* c) { selected = c; };
  page.Tap(1, {568, 320});  // the card, not its button
  EXPECT_EQ(selected, nullptr);
  page.Tap(1, {568, 200});
  EXPECT_EQ(selected, offer);

  // This is the fixture's card, not the offer above. One call switches its visibility, its active
  // flag and its canvas input together.
  card->SetCanvasState(false);
  EXPECT_FALSE(card->IsShow());
  EXPECT_FALSE(card->IsActive);
  EXPECT_FALSE(card->CardCanvas->blocksRaycasts());
  card->SetCanvasState(true);
  EXPECT_TRUE(card->IsShow());
  EXPECT_TRUE(card->CardCanvas->interactable());
}

}  // namespace

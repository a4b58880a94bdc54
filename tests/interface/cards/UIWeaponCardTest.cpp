/*
 * Checks the weapon detail card: when its combine button appears, which set lines it lists, its
 * recycle text, and how the tip page opens and closes it. The fixture wires a card with two set
 * lines and installs gun and blade sets. Most checks follow one path: fill RunData::Weapons, call
 * InitCardInfor for the shown weapon, then SynthJudge, which works out the button and the lines
 * from the held weapons. RunData is static, so the fixture and the tests write the values they
 * depend on.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "CardTestDoubles.h"
#include "engine/core/GameObject.h"
#include "engine/text/Localization.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RawImage.h"
#include "interface/cards/UICardShop.h"
#include "interface/cards/UIWeaponCard.h"
#include "run_model/cards/WeaponCard.h"
#include "run_model/effects/Effect.h"
#include "run_model/effects/SuitCardEffect.h"
#include "run_model/run/ItemService.h"
#include "run_model/run/RunData.h"
#include "support/Fixtures.h"

namespace {
using cardtest::FixedTextEffect;
using cardtest::TestItems;
// The shop as the cards see it: its clips, and the combine requests written down.
struct RecordingShop : UICardShop {
  // Requests in call order. The override does not call the base class, so a press is only recorded
  // and no weapons are combined.
  std::vector<WeaponCard*> combineRequests;
  void OnItemCombineButtonPressed(WeaponCard* weapon) override { combineRequests.push_back(weapon); }
};
using namespace engine;

struct Detail : ::testing::Test {
  void SetUp() override {
    // Sets for guns and blades, for 2 and 3 weapons: level n reads "n".
    for (auto* set : {&guns, &blades}) {
      for (int n = 2; n <= 3; ++n) {
        auto& e = effects.emplace_back(std::make_unique<FixedTextEffect>());
        e->says = std::to_string(n);
        set->SetBonuses.push_back(SetEffects{{e.get()}});
      }
      items.Sets.push_back(set);
    }
    guns.WeaponClass = CardType::Gun;
    blades.WeaponClass = CardType::Blade;
    TestItems::Install(&items);

    GameObject* go = GameObject::Create("Detail");
    // The object stays inactive while its controls are attached, so the card is activated with all
    // of its references in place.
    go->SetActive(false);
    card = go->AddComponent<UIWeaponCard>();
    card->CardCanvas = go->AddComponent<CanvasGroup>();
    card->SynthBtn = GameObject::Create("Combine", go->transform())->AddComponent<Button>();
    card->CardTipContent = GameObject::Create("Recycle", go->transform())->AddComponent<Text>();
    for (int i = 0; i < 2; ++i) {
      GameObject* line = GameObject::Create("Set", go->transform());
      auto* synergy = line->AddComponent<UISynergy>();
      synergy->SynergyName = line->AddComponent<Text>();
      synergy->SynergyDescription = GameObject::Create("Description", line->transform())->AddComponent<Text>();
      card->UISynergies.emplace_back(synergy);
    }
    go->SetActive(true);
    // These effects are shared by the whole process. Setting them for each test stops a value such
    // as the tier limit of 2, used below, from carrying over.
    RunData::Effects.SetInt("max_weapon_tier", 4);
    RunData::Effects.SetInt("items_price", 0);
    RunData::Effects.SetInt("inflation", 0);
    RunData::Effects.SetInt("recycling_gains", 0);
  }
  void TearDown() override { TestItems::Install(nullptr); }

  // Builds a weapon owned by the fixture, so the raw pointer stays valid for the whole test.
  // Weapons with the same number but different tiers are tiers of one weapon; a test that needs
  // the upgrade chain links HigherLevelCard itself.
  WeaponCard* Weapon(int number, int tier, std::vector<CardType> types) {
    auto& w = weapons.emplace_back(std::make_unique<WeaponCard>());
    w->CardNumber = number;
    w->WeaponLevel = tier;
    w->CardTypes = std::move(types);
    w->BaseWeaponPrice = 20;
    return w.get();
  }
  // The shown set lines: the first line of each description (its lit level, if any).
  std::vector<std::string> ShownLines() const {
    std::vector<std::string> shown;
    // Hidden lines are skipped and the rest keep their order on the card. Each entry is the whole
    // description, so greyed levels and line breaks are compared too.
    for (const auto& line : card->UISynergies)
      if (line->gameObject()->activeSelf()) shown.push_back(line->SynergyDescription->text());
    return shown;
  }

  std::vector<std::unique_ptr<FixedTextEffect>> effects;
  std::vector<std::unique_ptr<WeaponCard>> weapons;
  SuitCardEffect guns, blades;
  ItemService items;
  UIWeaponCard* card = nullptr;
};

TEST_F(Detail, TheCombineButtonNeedsTwoCopiesOfThisTierAndAnAllowedNextTier) {
  WeaponCard* tier1 = Weapon(5, 1, {CardType::Gun});
  WeaponCard* tier2 = Weapon(5, 2, {CardType::Gun});
  WeaponCard* tier3 = Weapon(5, 3, {CardType::Gun});
  tier1->HigherLevelCard = tier2;
  tier2->HigherLevelCard = tier3;
  struct Case {
    std::vector<WeaponCard*> held;
    WeaponCard* shown;
    int maxTier;
    bool combine;
  } cases[] = {
      {{tier1}, tier1, 4, false},        {{tier1, tier1}, tier1, 4, true},
      {{tier1, tier2}, tier1, 4, false},  // one weapon, two tiers: not two copies of this card
      {{tier2, tier2}, tier2, 2, false},  // the next tier is above the allowed one
      {{tier3, tier3}, tier3, 4, false},  // no next tier
  };
  for (const Case& c : cases) {
    // The held weapons and the tier limit have to be in place before SynthJudge, which decides
    // from them. With two tier 1 copies and a limit of 4, the next tier is 2 and the button shows;
    // with two tier 2 copies and a limit of 2, the next tier is 3 and it stays hidden.
    RunData::Weapons = c.held;
    RunData::Effects.SetInt("max_weapon_tier", c.maxTier);
    card->InitCardInfor(c.shown, nullptr, false);
    card->SynthJudge();
    EXPECT_EQ(card->SynthBtn->gameObject()->activeSelf(), c.combine)
        << c.held.size() << " held, tier " << c.shown->WeaponLevel;
  }
}

TEST_F(Detail, SetLinesFollowTheHeldClassesOfTheShownCard) {
  WeaponCard* bluntGun = Weapon(1, 1, {CardType::Blunt, CardType::Gun});  // no set for blunt weapons
  WeaponCard* gunBlade = Weapon(2, 1, {CardType::Gun, CardType::Blade});
  WeaponCard* blade = Weapon(3, 1, {CardType::Blade});
  // The same blade pointer is listed twice and counts as two weapons, which with the gun blade
  // makes three blades.
  RunData::Weapons = {bluntGun, gunBlade, blade, blade};
  card->InitCardInfor(gunBlade, nullptr, false);
  card->SynthJudge();
  // Guns: 2 held; blades: 3 held. Order of first appearance; the blunt class is skipped.
  EXPECT_EQ(ShownLines(), (std::vector<std::string>{"(2) 2\r\n<color=grey>(3) 3</color>\r\n",
                                                    "<color=grey>(2) 2</color>\r\n(3) 3\r\n"}));

  // The card holds two lines: a third class with a set is left out.
  WeaponCard* three = Weapon(4, 1, {CardType::Blunt, CardType::Gun, CardType::Blade});
  RunData::Weapons = {three, three};
  // One line is left for two classes with sets, each held twice. The single line that shows has
  // level 2 lit and level 3 grey.
  card->UISynergies.pop_back();
  card->InitCardInfor(three, nullptr, false);
  card->SynthJudge();
  EXPECT_EQ(ShownLines(), (std::vector<std::string>{"(2) 2\r\n<color=grey>(3) 3</color>\r\n"}));
}

TEST_F(Detail, RecycleTextCombineAndTheTipPage) {
  ASSERT_TRUE(Localization::LoadFile(TestFixtureDir() + "/interface/Texts.tsv"));
  Localization::SetCurrentLanguage("en");
  RunData::GameWave = 2;
  WeaponCard* weapon = Weapon(5, 1, {CardType::Gun});
  card->InitCardInfor(weapon, nullptr, false);
  card->SetRecycleText();
  EXPECT_EQ(card->CardTipContent->text(), "Recycle(+2)");

  // The card is never handed this shop; creating the component is enough for Synth to reach it.
  auto* shop = GameObject::Create("Shop")->AddComponent<RecordingShop>();
  // The card is shown first so that the later IsShow check proves that Synth itself hides it.
  card->SetCanvasState(true);
  card->Synth();
  EXPECT_EQ(shop->combineRequests, std::vector<WeaponCard*>{weapon});
  EXPECT_FALSE(card->IsShow());

  GameObject* tipObject = GameObject::Create("Tip");
  auto* tip = tipObject->AddComponent<UICardTip>();
  tip->Back = tipObject->AddComponent<RawImage>();
  // The tip page drives the card it refers to: opening shows both and sets the backdrop's alpha to
  // 0.4, closing hides both and returns it to 0.
  tip->weaponCard = card;
  tip->ShowTipPage();
  EXPECT_TRUE(tip->IsShow());
  EXPECT_TRUE(card->IsShow());
  EXPECT_FLOAT_EQ(tip->Back->color().a, 0.4f);
  tip->CloseTipPage();
  EXPECT_FALSE(tip->IsShow());
  EXPECT_FALSE(card->IsShow());
  EXPECT_FLOAT_EQ(tip->Back->color().a, 0.0f);
}

}  // namespace

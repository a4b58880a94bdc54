/*
 * Checks the strip that shows the run's held cards as tiles, items in one row and weapons in
 * another. Each test fills RunData first and then calls Run, which activates the list and steps
 * one frame so that it fills itself from those cards. Later changes arrive through
 * EventHelper::onUpdatePlayerCards, with true for a card gained and false for one lost. Items
 * share a tile by card number, while weapons get a tile per copy, and a hidden weapon tile is used
 * again.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CardTestDoubles.h"
#include "engine/core/GameObject.h"
#include "engine/io/Resources.h"
#include "engine/time/Engine.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "interface/cards/UIItemBase.h"
#include "run_model/cards/CharacterCard.h"
#include "run_model/cards/PropCard.h"
#include "run_model/cards/WeaponCard.h"
#include "run_model/events/EventHelper.h"
#include "run_model/run/ItemService.h"
#include "run_model/run/RunData.h"
#include "support/Fixtures.h"

namespace {
using cardtest::TestItems;
using namespace engine;

// Builds the list with one template tile and two empty parents, and leaves it inactive until Run.
struct Strip : ::testing::Test {
  void SetUp() override {
    GameObject* go = GameObject::Create("Strip");
    go->SetActive(false);
    list = go->AddComponent<UICardList>();
    GameObject* tile = GameObject::Create("Tile", go->transform());
    tile->AddComponent<RectTransform>()->SetSizeDelta({60, 60});
    tile->AddComponent<Image>();
    auto* item = tile->AddComponent<UIItemBase>();
    GameObject* icon = GameObject::Create("Icon", tile->transform());
    // Differs from the tile's 60 x 60 on purpose: the body preview must take its size from the
    // icon.
    icon->AddComponent<RectTransform>()->SetSizeDelta({48, 40});
    item->Icon = icon->AddComponent<Image>();
    item->CountText = GameObject::Create("Count", tile->transform())->AddComponent<Text>();
    // A leftover text, so that an empty count proves the list cleared it.
    item->CountText->SetText("X9");
    list->ItemTemplate = item;
    // The template stays outside both parents, so their children are the filled tiles only.
    list->PropItemParent = GameObject::Create("Items", go->transform())->transform();
    list->WeaponItemParent = GameObject::Create("Weapons", go->transform())->transform();
    armour.CardNumber = 30;
    lamp.CardNumber = 31;
    // One weapon number with two levels: the number alone cannot tell these two cards apart.
    blaster.CardNumber = blaster2.CardNumber = 40;
    blaster2.WeaponLevel = 2;
    sling.CardNumber = 41;
  }
  // RunData must be filled before this call, because the first fill happens within the frame it
  // steps.
  void Run() {
    list->gameObject()->SetActive(true);
    Engine::Step(1.0f / 60);  // starts the list; its first fill waits for the frame's end
  }
  // Gives the count texts of armour (30) and lamp (31), in that order; at() throws if either has
  // no tile.
  std::vector<std::string> Counts() const {
    std::vector<std::string> counts;
    for (int number : {30, 31}) counts.push_back(list->m_PropItemList().at(number)->CountText->text());
    return counts;
  }
  // Counts active tiles only, since tiles of sold weapons stay in this list while hidden.
  int ShownWeaponTiles() const {
    int shown = 0;
    for (const auto& tile : list->m_AllWeaponItemList()) shown += tile->gameObject()->activeSelf();
    return shown;
  }

  UICardList* list = nullptr;
  PropCard armour, lamp;
  WeaponCard blaster, blaster2, sling;
};

TEST_F(Strip, ItemsStackOnOneTileAndEachWeaponHasItsOwn) {
  RunData::Items = {&armour, &lamp, &armour, &armour};
  // The same card twice still makes two tiles, where an item would become one tile with "X2".
  RunData::Weapons = {&blaster, &blaster};
  Run();
  ASSERT_EQ(list->m_PropItemList().size(), 2u);
  EXPECT_EQ(Counts(), (std::vector<std::string>{"X3", ""}));  // one copy shows no count
  EXPECT_EQ(list->m_AllWeaponItemList().size(), 2u);
  EXPECT_EQ(ShownWeaponTiles(), 2);
  EXPECT_FALSE(list->ItemTemplate->gameObject()->activeSelf());

  // A further copy bought later joins the stack.
  EventHelper::onUpdatePlayerCards.Invoke(&lamp, true);
  EXPECT_EQ(Counts(), (std::vector<std::string>{"X3", "X2"}));
}

TEST_F(Strip, ASoldWeaponHidesTheTileOfThatCardAndTheNextWeaponReusesIt) {
  RunData::Weapons = {&blaster, &blaster2};  // one weapon, two tiers
  Run();
  EventHelper::onUpdatePlayerCards.Invoke(&blaster2, false);
  EXPECT_EQ(ShownWeaponTiles(), 1);
  // This map holds the tiles in use, while m_AllWeaponItemList also keeps the hidden ones. Here
  // the use goes from 2 to 1 and back to 2, with 2 tiles made in all.
  ASSERT_EQ(list->m_WeaponItemList().size(), 1u);
  EXPECT_EQ(list->m_WeaponItemList().begin()->second, &blaster);  // the other tier keeps its tile

  EventHelper::onUpdatePlayerCards.Invoke(&sling, true);
  EXPECT_EQ(list->m_AllWeaponItemList().size(), 2u);  // no new tile
  EXPECT_EQ(ShownWeaponTiles(), 2);
  EXPECT_EQ(list->m_WeaponItemList().size(), 2u);
}

TEST_F(Strip, TheCharacterTileCarriesACopyOfTheBodyPreviewBehindItsIcon) {
  Resources::SetRoot(TestFixtureDir() + "/interface");
  ItemService items;
  items.PlayerBodyUI = "Prefabs/PlayerBodyPreview";
  // Must be in place before Run, since the tile is built there and takes the preview's path from
  // this service.
  TestItems::Install(&items);
  CharacterCard hero;
  hero.ItemName = "Txt_Hero_Tester";
  RunData::Items = {&hero, &armour};
  Run();
  // The service is a local object, so it is taken out before the first ASSERT could leave the test
  // and end its life.
  TestItems::Install(nullptr);
  Transform* strip = list->PropItemParent.get();
  ASSERT_EQ(strip->childCount(), 2);
  Transform* heroTile = strip->GetChild(0);
  ASSERT_GE(heroTile->childCount(), 1);
  Transform* body = heroTile->GetChild(0);  // first: drawn behind
  EXPECT_EQ(body->gameObject()->name(), "PlayerBodyPreview");
  const auto* rect = body->gameObject()->GetComponent<RectTransform>();
  // The icon's 48 x 40, not the tile's 60 x 60.
  EXPECT_FLOAT_EQ(rect->rect().width, 48);
  EXPECT_FLOAT_EQ(rect->rect().height, 40);
  EXPECT_EQ(body->localPosition().x, 0);
}

}  // namespace

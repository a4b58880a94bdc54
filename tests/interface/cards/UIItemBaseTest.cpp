/*
 * Checks how a tile opens its detail card on a press and when that card is hidden again. Pointer
 * events go through the scripted page and its event system, and the results appear only after
 * further frames, because opening waits for the end of a frame twice. The detail card is shared
 * with the tip page, which keeps it open once the pointer has gone.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "interface/cards/UIItemBase.h"
#include "interface/sound/UISFX.h"
#include "run_model/cards/PropCard.h"
#include "tests/engine/ui/EventTestSupport.h"

namespace {
using namespace engine;

// A tile 60 x 60, its detail card 200 x 300, on a 1136 x 640 screen.
struct Tile : ::testing::Test {
  void SetUp() override {
    GameObject* go = page.Box("Tile", nullptr, {232, 180}, {60, 60});  // centre (800, 500): right, above
    go->SetActive(false);
    tile = go->AddComponent<UIItemBase>();
    GameObject* menu = page.Box("Detail", nullptr, {}, {200, 300});
    // The detail card must not catch the pointer meant for the tile.
    menu->GetComponent<Image>()->SetRaycastTarget(false);
    menu->SetActive(false);
    tile->ItemMenu = menu->AddComponent<UIWeaponCard>();
    tile->ItemMenu->CardCanvas = menu->AddComponent<CanvasGroup>();
    menu->SetActive(true);
    // Hidden through its canvas while its object stays active, so showing it is only a change of
    // canvas state.
    tile->ItemMenu->SetCanvasState(false);
    go->SetActive(true);
    tile->ItemInit(&item, [this](UIItemBase* t) { clicked = t; });
    page.Frame();
  }
  // Only for tests that need a tip; without this call the tile has none. The tip holds the tile's
  // own detail card and starts closed.
  void WithTipPage() {
    GameObject* back = uitest::Element("Back", uitest::Root(page.canvas), {10, 10})->gameObject();
    tip = back->AddComponent<UICardTip>();
    tip->Back = back->AddComponent<RawImage>();
    tip->weaponCard = tile->ItemMenu;
    tip->CloseTipPage();
    tile->CardTipPage = tip;
  }

  uitest::Page page;
  PropCard item;
  UIItemBase* tile = nullptr;
  UICardTip* tip = nullptr;
  UIItemBase* clicked = nullptr;
};

TEST_F(Tile, PressingOpensTheDetailCardTowardTheCentreAfterTheFramesEnd) {
  page.script->PointerDown(1, {800, 500});
  page.Frame();
  EXPECT_EQ(tile->ItemMenu->Card, &item);
  page.Frame();  // the second end-of-frame wait
  const Vector3 at = tile->ItemMenu->transform()->position();
  // Half the card less half the tile, 100 - 30 = 70, gives x 730, so both right edges lie at 830.
  EXPECT_FLOAT_EQ(at.x, 800 - (100 - 30));  // to the left
  // Half the tile plus half the card is 180, giving y 320: the card's top edge meets the tile's
  // bottom edge at 470.
  EXPECT_FLOAT_EQ(at.y, 500 - (30 + 150));  // and below
  EXPECT_TRUE(tile->ItemMenu->IsShow());

  // Leaving the tile hides it again when no tip holds it open.
  page.script->PointerMove(1, {100, 100});
  page.Frame();
  EXPECT_FALSE(tile->ItemMenu->IsShow());
}

TEST_F(Tile, ATapOpensTheTipBeforeTheExitLooksAndClosingTheTipHidesTheCard) {
  WithTipPage();
  GameObject* speaker = GameObject::Create("InterfaceSounds");
  auto* sfx = speaker->AddComponent<UISFX>();
  sfx->audioSource = speaker->AddComponent<AudioSource>();
  sfx->click = AudioClip::Create("click", 0.1f);
  // The tap includes the release, and the two frames after it cover both end-of-frame waits.
  page.Tap(1, {800, 500});
  page.Frame();
  page.Frame();
  EXPECT_EQ(clicked, tile);
  EXPECT_EQ(sfx->audioSource->clip(), sfx->click);
  // Exactly one play: press and release together make one click sound.
  EXPECT_EQ(sfx->audioSource->playCount(), 1);
  EXPECT_TRUE(tip->IsShow());
  EXPECT_TRUE(tile->ItemMenu->IsShow());
  EXPECT_TRUE(tile->ShowCard());

  // With the pointer already gone, closing the tip is what hides the card, and it does so without
  // another frame.
  tip->CloseTipPage();
  EXPECT_FALSE(tile->ItemMenu->IsShow());
}

}  // namespace

/*
 * Plays scripted touches and mouse moves into a page of boxes and compares what the handlers wrote
 * into the shared Journal with the exact expected sequence. Input goes into p.script and takes
 * effect at the next p.Frame(), so each step is followed by a frame, and one frame runs before the
 * first input to put the boxes in place. Buttons write through click listeners, Recorder
 * components write "name.event" for the events they get. The cases cover which object is hit, the
 * order of events for touch, mouse and drag, and handlers that destroy or move objects while
 * events are being sent.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/TestReset.h"
#include "engine/core/World.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "tests/engine/ui/EventTestSupport.h"

namespace {
using namespace engine;
using uitest::Journal;
using uitest::Page;
using uitest::Recorder;
using Lines = std::vector<std::string>;

// The middle of the 1136 x 640 page. Boxes are placed by their offset from it, so a box without an
// offset lies under this point.
constexpr Vector2 kCentre{568, 320};

TEST(EventSystemHits, TheTopmostTargetInDrawOrderTakesTheTouch) {
  // Each row changes the same two-button page in one way. A null "clicked" means that the top
  // object swallowed the touch: it must not fall through to the button below.
  struct Case {
    const char* name;
    std::function<void(Page&)> setUp;  // after "Lower" and "Upper", two overlapping buttons
    const char* clicked;               // null: neither
    // True in every row, also where no click comes out: a blocked touch still belongs to the
    // interface and not to the game behind it.
    bool overInterface;
  } cases[] = {
      {"the later sibling lies on top", [](Page&) {}, "Upper.click", true},
      {"a child lies on top of its parent",
       [](Page& p) {
         // Moves "Upper" under "Lower" without keeping its world position. As a child it is drawn
         // after its parent and so stays the one that is hit.
         GameObject* lower = p.canvas->transform()->Find("Lower")->gameObject();
         p.canvas->transform()->Find("Upper")->SetParent(lower->transform(), false);
       },
       "Upper.click", true},
      {"a clear full-screen target blocks both",
       [](Page& p) {
         // Added after both buttons and therefore above them. Its colour has no alpha, yet it
         // blocks.
         GameObject* veil = p.Box("Veil", nullptr, {}, {1136, 640});
         veil->GetComponent<Image>()->SetColor({0, 0, 0, 0});
       },
       nullptr, true},
      {"unless its group lets touches through",
       [](Page& p) {
         GameObject* veil = p.Box("Veil", nullptr, {}, {1136, 640});
         veil->GetComponent<Image>()->SetColor({0, 0, 0, 0});
         veil->AddComponent<CanvasGroup>()->SetBlocksRaycasts(false);
       },
       "Upper.click", true},
      {"or it is no hit target",
       [](Page& p) {
         p.Box("Veil", nullptr, {}, {1136, 640})->GetComponent<Image>()->SetRaycastTarget(false);
       },
       "Upper.click", true},
      {"a group that is not interactable blocks without clicking",
       [](Page& p) {
         GameObject* upper = p.canvas->transform()->Find("Upper")->gameObject();
         upper->AddComponent<CanvasGroup>()->SetInteractable(false);
       },
       nullptr, true},
      {"a canvas of a higher order lies on top",
       [](Page& p) {
         Canvas* top = uitest::OverlayCanvas(1136, 640, 5);
         GameObject* cover = p.Box("Cover", top->transform(), {0, 0}, {100, 100});
         cover->AddComponent<Button>()->onClick().AddListener([] { Journal().push_back("Cover.click"); });
       },
       "Cover.click", true},
      {"a disabled button's object still takes the touch",
       [](Page& p) {
         // Only the button is switched off. Its image remains a hit target, so "Lower" does not
         // get the click.
         p.canvas->transform()->Find("Upper")->gameObject()->GetComponent<Button>()->SetInteractable(false);
       },
       nullptr, true},
  };
  for (const Case& c : cases) {
    Page p;
    for (const char* name : {"Lower", "Upper"}) {
      // "Upper" sits 20 to the right of "Lower", and the touch 30 to the right of the centre is
      // meant to lie on both.
      GameObject* b = p.Box(name, nullptr, {name[0] == 'U' ? 20.0f : 0.0f, 0});
      // The listener runs long after this loop step has ended, so it captures its own copy of the
      // text.
      std::string clicked = std::string(name) + ".click";
      b->AddComponent<Button>()->onClick().AddListener([clicked] { Journal().push_back(clicked); });
    }
    // Runs after both buttons exist, because the rows look them up by name, and before the first
    // frame, so that the touch meets the changed page.
    c.setUp(p);
    p.Frame();
    p.script->PointerDown(1, kCentre + Vector2{30, 0});
    p.Frame();
    // Asked while the finger is still down; a canceled touch, as tested further below, no longer
    // counts as over the interface.
    EXPECT_EQ(EventSystem::IsPointerOverInterface(1), c.overInterface) << c.name;
    p.script->PointerUp(1);
    p.Frame();
    EXPECT_EQ(Journal(), c.clicked ? Lines{c.clicked} : Lines{}) << c.name;
    // The next row expects an empty Journal and a page of its own.
    ResetForTests();
  }
}

TEST(EventSystemOrder, ATouchGivesEnterDownUpClickExitToTheHandlersAboveTheHit) {
  Page p;
  GameObject* card = p.Box("Card", nullptr);
  card->AddComponent<Recorder>();
  // The hit lands on the icon, which has no handlers: the card above gets them.
  p.Box("Icon", card->transform(), {}, {50, 50});
  p.Frame();
  p.Tap(5, kCentre);
  EXPECT_EQ(Journal(), (Lines{"Card.enter", "Card.down", "Card.up", "Card.click", "Card.exit"}));

  // A release off the pressed object gives up and no click (the card, a
  // drag handler too, was dragged off).
  Journal().clear();
  p.script->PointerDown(5, kCentre);
  p.Frame();
  // Far enough to leave the card and to start a drag in the same frame. The exit comes before
  // beginDrag, and since the pointer has already left, the release adds no second exit.
  p.script->PointerMove(5, kCentre + Vector2{3, 200});
  p.Frame();
  p.script->PointerUp(5);
  p.Frame();
  EXPECT_EQ(Journal(),
            (Lines{"Card.enter", "Card.down", "Card.exit", "Card.beginDrag", "Card.drag", "Card.up", "Card.endDrag"}));
}

// A cancel closes what the touch had opened, so that no handler is left pressed or entered, but it
// must not count as a click.
TEST(EventSystemOrder, ACanceledTouchGivesUpAndExitButNoClick) {
  Page p;
  p.Box("Card", nullptr)->AddComponent<Recorder>();
  p.Frame();
  p.script->PointerDown(5, kCentre);
  p.Frame();
  p.script->PointerCancel(5);
  p.Frame();
  EXPECT_EQ(Journal(), (Lines{"Card.enter", "Card.down", "Card.up", "Card.exit"}));
  EXPECT_FALSE(EventSystem::IsPointerOverInterface(5));
}

// Unlike a finger, the mouse exists without being pressed: it enters on a mere move and stays
// inside after the click. The exit comes only when it moves on to "Other", 300 to the right, or
// leaves the window. The wheel event names no position and goes to what lies under the mouse.
TEST(EventSystemOrder, TheMouseEntersOnHoverAndStaysAfterItsClick) {
  Page p;
  GameObject* card = p.Box("Card", nullptr);
  card->AddComponent<Recorder>();
  p.Box("Other", nullptr, {300, 0})->AddComponent<Recorder>();
  p.Frame();
  p.script->MouseMove(kCentre);
  p.Frame();
  EXPECT_EQ(Journal(), (Lines{"Card.enter"}));
  p.script->PointerDown(kMousePointerId, kCentre);
  p.Frame();
  p.script->PointerUp(kMousePointerId);
  p.Frame();
  p.script->MouseWheel({0, 2});
  p.Frame();
  p.script->MouseMove(kCentre + Vector2{300, 0});
  p.Frame();
  p.script->MouseLeave();
  p.Frame();
  EXPECT_EQ(Journal(), (Lines{"Card.enter", "Card.down", "Card.up", "Card.click", "Card.scroll", "Card.exit",
                              "Other.enter", "Other.exit"}));
}

// Entering "Left" also enters the panel around it, child first. On the way to "Right" the panel
// still contains the pointer, so it gets neither an exit nor a second enter.
TEST(EventSystemOrder, MovingBetweenChildrenEntersAndLeavesOnlyWhatChanged) {
  Page p;
  GameObject* panel = p.Box("Panel", nullptr, {}, {400, 200});
  panel->AddComponent<Recorder>();
  p.Box("Left", panel->transform(), {-100, 0})->AddComponent<Recorder>();
  p.Box("Right", panel->transform(), {100, 0})->AddComponent<Recorder>();
  p.Frame();
  p.script->MouseMove(kCentre + Vector2{-100, 0});
  p.Frame();
  p.script->MouseMove(kCentre + Vector2{100, 0});
  p.Frame();
  EXPECT_EQ(Journal(), (Lines{"Left.enter", "Panel.enter", "Left.exit", "Right.enter"}));
}

// The card is 200 wide, so a move of 30 stays on it: the click is lost to the drag and not to
// leaving the card. A move of 5 is still taken as a tap.
TEST(EventSystemDrag, ThirtyPixelsGiveBeginDragAndEndAndNoClick) {
  struct Case {
    float moved;
    Lines journal;
  } cases[] = {
      {30, {"Card.enter", "Card.down", "Card.beginDrag", "Card.drag", "Card.up", "Card.endDrag", "Card.exit"}},
      {5, {"Card.enter", "Card.down", "Card.up", "Card.click", "Card.exit"}},
  };
  for (const Case& c : cases) {
    Page p;
    p.Box("Card", nullptr, {}, {200, 200})->AddComponent<Recorder>();
    p.Frame();
    p.script->PointerDown(2, kCentre);
    p.Frame();
    p.script->PointerMove(2, kCentre + Vector2{c.moved, 0});
    p.Frame();
    p.script->PointerUp(2);
    p.Frame();
    EXPECT_EQ(Journal(), c.journal) << c.moved;
    ResetForTests();
  }
}

TEST(EventSystemOrder, EventsRunWhileTheGameIsPaused) {
  Page p;
  p.Box("Resume", nullptr)->AddComponent<Recorder>();
  // Set before the first frame, so the whole tap runs at time scale 0 and must still give the full
  // sequence, as a pause menu needs.
  Time::SetTimeScale(0.0f);
  p.Frame();
  p.Tap(5, kCentre);
  EXPECT_EQ(Journal(), (Lines{"Resume.enter", "Resume.down", "Resume.up", "Resume.click", "Resume.exit"}));
}

TEST(EventSystemFaults, HandlersThatDestroyOrMoveObjectsMidDispatch) {
  // A down handler destroys its own object: nothing more reaches it, and a
  // second handler on it, listed when the call began, is skipped.
  {
    Page p;
    GameObject* card = p.Box("Card", nullptr);
    card->AddComponent<Recorder>()->then = [card](const std::string& e, PointerEventData&) {
      if (e == "down") Destroy(card);
    };
    // Two recorders on one object explain the double enter. The single down is the first one's;
    // the second is skipped because the object was destroyed before its turn.
    card->AddComponent<Recorder>();
    p.Frame();
    p.Tap(5, kCentre);
    EXPECT_EQ(Journal(), (Lines{"Card.enter", "Card.enter", "Card.down"}));
  }
  ResetForTests();
  // A down handler moves the pressed object elsewhere in the tree: its up
  // and click still reach it there, the exit reaches the old parent.
  {
    Page p;
    GameObject* holder = p.Box("Holder", nullptr, {}, {300, 300});
    holder->AddComponent<Recorder>();
    GameObject* elsewhere = p.Box("Elsewhere", nullptr, {400, 0});
    GameObject* card = p.Box("Card", holder->transform());
    // The parent changes between press and release. The card keeps its local position and so ends
    // up under "Elsewhere", 400 to the right, while the release happens at the centre. The
    // expected list therefore holds the card's up and both exits, but no click.
    card->AddComponent<Recorder>()->then = [card, elsewhere](const std::string& e, PointerEventData&) {
      if (e == "down") card->transform()->SetParent(elsewhere->transform(), false);
    };
    p.Frame();
    p.script->PointerDown(5, kCentre);
    p.Frame();
    p.script->PointerUp(5);
    p.Frame();
    EXPECT_EQ(Journal(), (Lines{"Card.enter", "Holder.enter", "Card.down", "Card.up", "Card.exit", "Holder.exit"}));
  }
  ResetForTests();
  // A click listener destroys the button: the listeners listed when the
  // click began still run, one removed meanwhile does not.
  {
    Page p;
    GameObject* go = p.Box("Button", nullptr);
    auto* button = go->AddComponent<Button>();
    int removed = 0;
    button->onClick().AddListener([go] {
      Journal().push_back("first");
      Destroy(go);
    });
    // Captures by reference because "removed" gets its value only on the next statement. By the
    // time of the tap it holds the third listener's handle, and that listener is taken out just
    // before its turn.
    button->onClick().AddListener([&] {
      Journal().push_back("second");
      button->onClick().RemoveListener(removed);
    });
    removed = button->onClick().AddListener([] { Journal().push_back("removed"); });
    p.Frame();
    p.Tap(5, kCentre);
    EXPECT_EQ(Journal(), (Lines{"first", "second"}));
  }
}

}  // namespace

/*
 * Drives the UI controls with simulated taps, drags and wheel turns, and checks their state, their
 * callbacks and their layout on screen. Controls are built in code or copied from JSON templates,
 * whose bound calls land on a probe component. Callbacks append a line to one shared journal, so
 * comparing the journal with an expected list checks both which calls ran and their order. The
 * journal keeps growing until cleared, so tests with several phases clear it between them. A frame
 * is run after the objects are built and before the first tap.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"
#include "engine/io/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectClip.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "tests/engine/ui/EventTestSupport.h"

namespace widgettest {
using engine::Component;
using uitest::Journal;

// A page component whose methods templates bind controls to.
class PageProbe : public Component {
 public:
  void GamePause(bool pause) { Journal().push_back(std::string("GamePause(") + (pause ? "true" : "false") + ")"); }
  void Note(std::string what) { Journal().push_back("Note(" + what + ")"); }
  void Chose(int index) { Journal().push_back("Chose(" + std::to_string(index) + ")"); }
};
// Templates name the component and its methods as strings, so a method has to be listed here
// before a JSON binding can find it.
ARENA_REGISTER_TYPE(PageProbe, ARENA_METHOD(GamePause), ARENA_METHOD(Note), ARENA_METHOD(Chose));

}  // namespace widgettest

namespace {
using namespace engine;
using uitest::Journal;
using uitest::Page;
using uitest::Recorder;
using Lines = std::vector<std::string>;
// Half of the 1136 x 640 canvas. Screen y grows upwards, so things below the centre have a y under
// 320.
constexpr Vector2 kCentre{568, 320};

// True when one single line holds all the words, in any order. Words spread over several lines do
// not count, which ties an error to its source and field.
bool Logged(const LogCapture& log, std::initializer_list<const char*> words) {
  for (const auto& line : log.Lines()) {
    bool all = true;
    for (const char* w : words) all = all && line.text.find(w) != std::string::npos;
    if (all) return true;
  }
  return false;
}

// Parses the document and puts a copy of its root under the page's canvas. The source name is what
// log lines about the template carry, so tests search for it. Malformed JSON throws from the
// parse.
GameObject* FromTemplate(Page& p, const char* doc, const char* source) {
  auto t = Template::FromJson(nlohmann::json::parse(doc), source);
  EXPECT_TRUE(t && t->root());
  return Instantiate(t->root(), p.canvas->transform());
}

TEST(Button, SceneBoundCallsRunBeforeCodeListenersAndABadOneIsLoggedAndLeftOut) {
  Page p;
  LogCapture log;
  GameObject* page = FromTemplate(p, R"({"name": "PausePage", "components": [{"type": "RectTransform"}],
    "children": [
      {"name": "Pause", "components": [{"type": "RectTransform"}, {"type": "PageProbe"}]},
      {"name": "PauseButton", "components": [{"type": "RectTransform"}, {"type": "Image"},
        {"type": "Button", "fields": {"onClick": [
          {"target": {"ref": "Pause", "component": "PageProbe"}, "method": "GamePause", "arg": true},
          {"target": {"ref": "Pause", "component": "PageProbe"}, "method": "GamePuase"},
          {"target": {"ref": "Nowhere", "component": "PageProbe"}, "method": "GamePause"},
          {"target": {"ref": "Pause", "component": "PageProbe"}, "method": "Note", "arg": "after"}]}}]}]})",
                                  "Templates/PausePage");
  // One line for each bad entry, the misspelt method and the unknown target, both logged before
  // any tap. The two good entries log nothing.
  EXPECT_EQ(log.Lines().size(), 2u);
  EXPECT_TRUE(Logged(log, {"Templates/PausePage", "Button.onClick", "GamePuase"}));
  EXPECT_TRUE(Logged(log, {"Templates/PausePage", "Button.onClick", "Nowhere"}));
  auto* button = page->transform()->Find("PauseButton")->gameObject()->GetComponent<Button>();
  button->onClick().AddListener([] { Journal().push_back("code"); });
  p.Frame();
  p.Tap(5, kCentre);
  // The two good calls keep their order in the template although bad ones stood between them, and
  // the listener added in code comes last.
  EXPECT_EQ(Journal(), (Lines{"GamePause(true)", "Note(after)", "code"}));

  // The copy's calls reach the copy's page, and a destroyed target is skipped.
  Destroy(page->transform()->Find("Pause")->gameObject());
  p.Frame();
  Journal().clear();
  p.Tap(5, kCentre);
  EXPECT_EQ(Journal(), (Lines{"code"}));

  Journal().clear();
  // The same tap recorded "code" a moment ago, so an empty journal now shows that the switch also
  // silences listeners added in code.
  button->SetInteractable(false);
  p.Tap(5, kCentre);
  EXPECT_TRUE(Journal().empty());
}

// Three toggles, A, B and C, side by side in one group, with A on and the journal empty when the
// constructor returns.
struct Group {
  Page p;
  // The initializer uses p, so p must stay declared above this member: members are initialized in
  // declaration order.
  ToggleGroup* group = p.Box("Group", nullptr, {}, {600, 100})->AddComponent<ToggleGroup>();
  std::vector<Toggle*> toggles;
  Group() {
    for (int i = 0; i < 3; ++i) {
      // The offsets are -200, 0 and 200 from the group's centre. At() repeats this formula, so the
      // two must change together.
      GameObject* go = p.Box(i == 0 ? "A" : i == 1 ? "B" : "C", group->transform(), {-200.0f + 200.0f * i, 0});
      auto* mark = p.Box("Mark", go->transform(), {}, {20, 20})->GetComponent<Image>();
      // Takes the mark out of hit testing; it lies over the toggle's centre, exactly where the
      // tests tap.
      mark->SetRaycastTarget(false);
      auto* t = go->AddComponent<Toggle>();
      t->SetGraphic(mark);
      t->SetGroup(group);
      std::string name = go->name();
      // The name is captured by value because the local string ends with this pass of the loop,
      // while the listener runs much later.
      t->onValueChanged().AddListener([name](bool on) { Journal().push_back(name + (on ? ".on" : ".off")); });
      toggles.push_back(t);
    }
    // Turns A on without an event; the clear below then drops whatever the set-up has recorded, so
    // tests see only their own actions.
    toggles[0]->SetIsOnWithoutNotify(true);
    p.Frame();
    Journal().clear();
  }
  // Screen centre of toggle i: 368, 568 or 768 across, at height 320.
  Vector2 At(int i) const { return kCentre + Vector2{-200.0f + 200.0f * i, 0}; }
  std::vector<bool> States() const { return {toggles[0]->isOn(), toggles[1]->isOn(), toggles[2]->isOn()}; }
};

TEST(Toggle, OneOnSwitchesTheOthersOffAndTheLastOnStaysOn) {
  Group g;
  EXPECT_EQ(g.States(), (std::vector<bool>{true, false, false}));
  g.p.Tap(5, g.At(1));
  EXPECT_EQ(g.States(), (std::vector<bool>{false, true, false}));
  // The toggle that loses its place reports before the one that was tapped.
  EXPECT_EQ(Journal(), (Lines{"A.off", "B.on"}));
  // The mark given to SetGraphic follows the state: hidden for A, shown for B.
  EXPECT_FALSE(g.toggles[0]->graphic()->enabled());
  EXPECT_TRUE(g.toggles[1]->graphic()->enabled());
  // A click on the one that is on keeps it on, with no notification.
  Journal().clear();
  g.p.Tap(5, g.At(1));
  EXPECT_EQ(g.States(), (std::vector<bool>{false, true, false}));
  EXPECT_TRUE(Journal().empty());
  // Allowed, it goes off.
  g.group->SetAllowSwitchOff(true);
  g.p.Tap(5, g.At(1));
  EXPECT_EQ(g.States(), (std::vector<bool>{false, false, false}));
  EXPECT_EQ(Journal(), (Lines{"B.off"}));
}

TEST(Toggle, AValidStateIsRestoredWithTheFirstRegisteredActiveToggle) {
  Group g;
  g.group->SetAllTogglesOff(false);
  EXPECT_FALSE(g.group->AnyTogglesOn());
  // With none on, the group picks one itself: the first in registration order whose object is
  // active.
  g.group->EnsureValidState();
  EXPECT_EQ(g.States(), (std::vector<bool>{true, false, false}));
  // With the first one hidden, the next registered one.
  g.group->SetAllTogglesOff(false);
  g.toggles[0]->gameObject()->SetActive(false);
  g.group->EnsureValidState();
  EXPECT_EQ(g.States(), (std::vector<bool>{false, true, false}));
  // Shown again, it registers again, after the others: B is still the first.
  g.toggles[0]->gameObject()->SetActive(true);
  // B is still on from the step before. Without switching it off, the group would already be valid
  // and nothing would be chosen. The order is now B, C, A, so B wins over A.
  g.group->SetAllTogglesOff(false);
  g.group->EnsureValidState();
  EXPECT_EQ(g.States(), (std::vector<bool>{false, true, false}));
}

// A drop-down 200 x 40 at the screen centre whose list template hangs below
// it: viewport, content and a 40-tall item with a toggle and a label.
struct Menu {
  Page p;
  Dropdown* dropdown = nullptr;
  Text* caption = nullptr;
  // With withTemplate false the drop-down has a caption and options but no list to open.
  explicit Menu(int options, bool withTemplate = true) {
    GameObject* go = p.Box("Difficulty", nullptr, {}, {200, 40});
    dropdown = go->AddComponent<Dropdown>();
    caption = uitest::Element("Caption", go->transform())->gameObject()->AddComponent<Text>();
    dropdown->SetCaptionText(caption);
    if (withTemplate) {
      GameObject* tmpl = p.Box("Template", go->transform());
      auto* r = tmpl->GetComponent<RectTransform>();
      // Stretched along the drop-down's bottom edge with the pivot at its own top centre, so it
      // hangs from y = 300. A width delta of 0 keeps the parent's 200.
      r->SetAnchors({0, 0}, {1, 0});
      r->SetPivot({0.5f, 1});
      r->SetSizeDelta({0, 150});
      r->SetAnchoredPosition({0, 0});
      GameObject* viewport = p.Box("Viewport", tmpl->transform());
      viewport->GetComponent<RectTransform>()->SetAnchors({0, 0}, {1, 1});
      viewport->GetComponent<RectTransform>()->SetSizeDelta({0, 0});
      RectTransform* content = uitest::Element("Content", viewport->transform());
      // Pinned to the viewport's top edge with a top pivot, so extra rows extend downwards and
      // scrolling down raises anchoredPosition.y.
      content->SetAnchors({0, 1}, {1, 1});
      content->SetPivot({0.5f, 1});
      content->SetSizeDelta({0, 40});
      content->SetAnchoredPosition({0, 0});
      GameObject* item = p.Box("Item", content->transform());
      item->GetComponent<RectTransform>()->SetAnchors({0, 0.5f}, {1, 0.5f});
      item->GetComponent<RectTransform>()->SetSizeDelta({0, 40});
      item->AddComponent<Toggle>();
      auto* label = uitest::Element("Label", item->transform())->gameObject()->AddComponent<Text>();
      dropdown->SetItemText(label);
      dropdown->SetTemplate(r);
      // The template is only a pattern for the list, so it is hidden itself.
      tmpl->SetActive(false);
    }
    std::vector<std::string> texts;
    for (int i = 0; i < options; ++i) texts.push_back("Danger " + std::to_string(i));
    dropdown->AddOptions(texts);
    // Captures this, so a Menu must stay where it was built. Reading the caption inside the
    // listener shows that the text is updated before the event goes out.
    dropdown->onValueChanged().AddListener(
        [this](int v) { Journal().push_back("changed " + std::to_string(v) + " showing " + caption->text()); });
    p.Frame();
  }
  Vector2 ItemCentre(int i) const {  // on the screen, before any scrolling
    // The drop-down's lower edge is at 320 - 20 = 300 and a row's middle is 20 further down. Row 2
    // gives 300 - 20 - 80 = 200.
    return {568, 300 - 20 - 40.0f * static_cast<float>(i)};
  }
};

TEST(Dropdown, TheValueSetterNotifiesOnlyOnChangeAndWithoutNotifyNever) {
  Menu m(4);
  EXPECT_EQ(m.caption->text(), "Danger 0");
  // Value 0 is already set, so this is silent; the first call with 2 is the one event, and
  // repeating it adds none.
  m.dropdown->SetValue(0);
  m.dropdown->SetValue(2);
  m.dropdown->SetValue(2);
  m.dropdown->SetValueWithoutNotify(3);
  m.dropdown->SetValue(9);  // clamped to the last option: already there
  EXPECT_EQ(Journal(), (Lines{"changed 2 showing Danger 2"}));
  EXPECT_EQ(m.dropdown->value(), 3);
  EXPECT_EQ(m.caption->text(), "Danger 3");
}

TEST(Dropdown, TheListOpensOverABlockerAndATouchOnAnItemChoosesIt) {
  Menu m(3);
  m.p.Tap(5, kCentre);
  ASSERT_TRUE(m.dropdown->IsExpanded());
  // The blocker covers the screen under the list, both last in the canvas.
  Transform* root = m.p.canvas->transform();
  ASSERT_GE(root->childCount(), 3);
  EXPECT_EQ(root->GetChild(root->childCount() - 2)->gameObject(), m.dropdown->blocker());
  EXPECT_EQ(root->GetChild(root->childCount() - 1), m.dropdown->list()->transform());
  m.p.Frame();
  EXPECT_EQ(m.dropdown->blocker()->GetComponent<RectTransform>()->screenRect().size(), (Vector2{1136, 640}));
  // Three 40-tall rows need 120, less than the template's 150, so the list shrinks to them. Its
  // top stays at 300, which puts the bottom at 180; the left edge is 568 - 100.
  EXPECT_EQ(m.dropdown->list()->screenRect(), (Rect{468, 180, 200, 120}));
  Transform* content = m.dropdown->listContent()->transform();
  ASSERT_EQ(content->childCount(), 3);
  EXPECT_EQ(content->GetChild(2)->Find("Label")->gameObject()->GetComponent<Text>()->text(), "Danger 2");

  m.p.Tap(5, m.ItemCentre(2));
  EXPECT_FALSE(m.dropdown->IsExpanded());
  EXPECT_EQ(m.dropdown->value(), 2);
  EXPECT_EQ(Journal(), (Lines{"changed 2 showing Danger 2"}));

  // A touch on the blocker closes the list and changes nothing.
  Journal().clear();
  m.p.Frame();
  m.p.Tap(5, kCentre);
  ASSERT_TRUE(m.dropdown->IsExpanded());
  // Outside both the list and the drop-down, so the touch falls on the blocker.
  m.p.Tap(5, {100, 600});
  EXPECT_FALSE(m.dropdown->IsExpanded());
  EXPECT_EQ(m.dropdown->value(), 2);
  EXPECT_TRUE(Journal().empty());
}

TEST(Dropdown, AListTallerThanTheCanvasIsCutToItAndScrollsInAClip) {
  Menu m(40);  // 1600 units of items on a 640-tall canvas
  m.p.Tap(5, kCentre);
  ASSERT_TRUE(m.dropdown->IsExpanded());
  m.p.Frame();
  // The list no longer hangs from the drop-down: it takes the full canvas height, from 0 to 640.
  EXPECT_EQ(m.dropdown->list()->screenRect(), (Rect{468, 0, 200, 640}));
  // Menu adds no clip to its viewport; opening the list puts one there, so rows outside it are cut
  // off.
  EXPECT_NE(m.dropdown->listContent()->transform()->parent()->gameObject()->GetComponent<RectClip>(), nullptr);
  // Later checks are measured from this starting offset rather than from a fixed number.
  const float top = m.dropdown->listContent()->anchoredPosition().y;
  // One wheel notch down moves one item up; a drag moves as far as the finger.
  m.p.script->MouseMove({568, 300});
  m.p.script->MouseWheel({0, -1});
  m.p.Frame();
  EXPECT_FLOAT_EQ(m.dropdown->listContent()->anchoredPosition().y, top + 40);
  m.p.script->MouseLeave();
  m.p.script->PointerDown(1, {568, 300});
  m.p.Frame();
  // The finger rises 100 units, which adds to the 40 from the wheel: top + 140.
  m.p.script->PointerMove(1, {568, 400});
  m.p.Frame();
  m.p.script->PointerUp(1);
  m.p.Frame();
  EXPECT_FLOAT_EQ(m.dropdown->listContent()->anchoredPosition().y, top + 140);
  EXPECT_TRUE(m.dropdown->IsExpanded());  // a drag chooses nothing
  EXPECT_TRUE(Journal().empty());
  // Scrolling stops at the last item; the row now at the top is chosen by a touch there.
  m.p.script->MouseMove({568, 300});
  // Far more notches than the list has rows, so the offset must stop at 1600 - 640 = 960.
  m.p.script->MouseWheel({0, -100});
  m.p.Frame();
  m.p.script->MouseLeave();
  EXPECT_FLOAT_EQ(m.dropdown->listContent()->anchoredPosition().y, top + 1600 - 640);
  m.p.Frame();
  // 960 / 40 = 24 rows have scrolled past, so row 24 is on top. Its middle is 20 below the
  // canvas's upper edge, at 620.
  m.p.Tap(5, {568, 620});
  EXPECT_EQ(m.dropdown->value(), 24);
}

TEST(Dropdown, WithoutATemplateItLogsAndStaysClosed) {
  Menu m(3, false);
  // Created after the menu, so it holds only what the tap logs.
  LogCapture log;
  m.p.Tap(5, kCentre);
  EXPECT_FALSE(m.dropdown->IsExpanded());
  EXPECT_TRUE(Logged(log, {"Difficulty", "template"}));
  EXPECT_EQ(m.dropdown->value(), 0);
}

TEST(Dropdown, ATemplateGivesOptionsTheListTemplateAndBoundCalls) {
  Page p;
  LogCapture log;
  GameObject* page =
      FromTemplate(p, R"({"name": "Settings", "components": [{"type": "RectTransform"}, {"type": "PageProbe"}],
    "children": [{"name": "Language", "components": [
        {"type": "RectTransform", "fields": {"sizeDelta": [200, 40]}}, {"type": "Image"},
        {"type": "Dropdown", "fields": {
          "options": ["Nordic", {"text": "Southern"}, "Eastern"], "value": 1,
          "template": {"ref": "Language/Template", "component": "RectTransform"},
          "captionText": {"ref": "Language/Caption", "component": "Text"},
          "itemText": {"ref": "Language/Template/Item/Label", "component": "Text"},
          "onValueChanged": [{"target": {"ref": "", "component": "PageProbe"}, "method": "Chose"}]}}],
      "children": [
        {"name": "Caption", "components": [{"type": "RectTransform"}, {"type": "Text"}]},
        {"name": "Template", "active": false, "components": [
            {"type": "RectTransform", "fields": {"anchorMin": [0, 0], "anchorMax": [1, 0], "pivot": [0.5, 1],
                                                 "sizeDelta": [0, 150], "anchoredPosition": [0, 0]}}, {"type": "Image"}],
          "children": [{"name": "Item", "components": [
              {"type": "RectTransform", "fields": {"anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1],
                                                   "sizeDelta": [0, 40]}}, {"type": "Image"}, {"type": "Toggle"}],
            "children": [{"name": "Label", "components": [{"type": "RectTransform"}, {"type": "Text"}]}]}]}]}]})",
                   "Templates/Settings");
  // The streamed text is evaluated only when the check fails, so index 0 is never read from an
  // empty log.
  EXPECT_TRUE(log.Lines().empty()) << log.Lines()[0].text;
  auto* dropdown = page->transform()->Find("Language")->gameObject()->GetComponent<Dropdown>();
  ASSERT_EQ(dropdown->options().size(), 3u);
  // An option may be a plain string or an object with a text field; both forms end up in one list.
  EXPECT_EQ(dropdown->options()[1].text, "Southern");
  EXPECT_EQ(dropdown->value(), 1);
  EXPECT_EQ(dropdown->captionText()->text(), "Southern");
  p.Frame();
  p.Tap(5, kCentre);
  ASSERT_TRUE(dropdown->IsExpanded());
  // The item is its own content here: the list is the template's rectangle.
  EXPECT_EQ(dropdown->list()->screenRect(), (Rect{468, 180, 200, 120}));
  // The third row's middle, 300 - 20 - 80.
  p.Tap(5, {568, 200});
  EXPECT_EQ(dropdown->value(), 2);
  // The binding gives no arg, so the method receives the event's own value, the chosen index.
  EXPECT_EQ(Journal(), (Lines{"Chose(2)"}));
}

TEST(EventTrigger, TypedEntriesGetTheEventDataAndOthersGoUpTheParents) {
  Page p;
  GameObject* tile = p.Box("Tile", nullptr, {}, {200, 200});
  tile->AddComponent<Recorder>();
  GameObject* ad = p.Box("AdButton", tile->transform());
  auto* trigger = ad->AddComponent<EventTrigger>();
  trigger->Add(EventTriggerType::PointerClick).callback.AddListener([](PointerEventData& d) {
    Journal().push_back("AdButton.click at " + std::to_string(static_cast<int>(d.position.x)));
  });
  p.Frame();
  p.Tap(4, kCentre + Vector2{10, 0});
  // The trigger has an entry for the click alone, so enter, down, up and exit reach the parent's
  // recorder. The click stops at the trigger: there is no Tile.click. Its x is 568 + 10.
  EXPECT_EQ(Journal(), (Lines{"Tile.enter", "Tile.down", "Tile.up", "AdButton.click at 578", "Tile.exit"}));
}

TEST(EventTrigger, ATemplateGivesTypedEntriesWithSceneBoundCalls) {
  Page p;
  LogCapture log;
  GameObject* page =
      FromTemplate(p, R"({"name": "Select", "components": [{"type": "RectTransform"}, {"type": "PageProbe"}],
    "children": [{"name": "RewardAd", "components": [{"type": "RectTransform"}, {"type": "Image"},
      {"type": "EventTrigger", "fields": {"triggers": [
        {"eventID": "PointerDown", "callback": [{"target": {"ref": "", "component": "PageProbe"}, "method": "Note", "arg": "down"}]},
        {"eventID": "Sideways"},
        {"eventID": "PointerClick", "callback": [{"target": {"ref": "", "component": "PageProbe"}, "method": "Note"}]}]}}]}]})",
                   "Templates/Select");
  EXPECT_TRUE(Logged(log, {"Templates/Select", "EventTrigger.triggers", "Sideways"}));
  auto* trigger = page->transform()->Find("RewardAd")->gameObject()->GetComponent<EventTrigger>();
  // The entry with the unknown event name is logged and dropped, leaving PointerDown at index 0
  // and PointerClick at index 1.
  ASSERT_EQ(trigger->triggers().size(), 2u);
  trigger->triggers()[0].callback.AddListener([](PointerEventData&) { Journal().push_back("code"); });
  p.Frame();
  p.Tap(5, kCentre);
  // A bound call runs before a listener added in code here too. Without an arg, Note receives an
  // empty string.
  EXPECT_EQ(Journal(), (Lines{"Note(down)", "code", "Note()"}));
}

TEST(Toggle, ATemplateBindsTheStateToAScenePageMethod) {
  Page p;
  GameObject* page =
      FromTemplate(p, R"({"name": "Options", "components": [{"type": "RectTransform"}, {"type": "PageProbe"}],
    "children": [{"name": "Music", "components": [{"type": "RectTransform"}, {"type": "Image"},
      {"type": "Toggle", "fields": {"isOn": true, "onValueChanged": [
        {"target": {"ref": "", "component": "PageProbe"}, "method": "GamePause"}]}}]}]})",
                   "Templates/Options");
  EXPECT_TRUE(page->transform()->Find("Music")->gameObject()->GetComponent<Toggle>()->isOn());
  p.Frame();
  p.Tap(5, kCentre);
  p.Tap(5, kCentre);
  // Starting on sent no event, or GamePause(true) would come first. Each tap then passes the new
  // state, since the binding has no arg.
  EXPECT_EQ(Journal(), (Lines{"GamePause(false)", "GamePause(true)"}));
}

}  // namespace

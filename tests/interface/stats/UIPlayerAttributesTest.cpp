/*
 * Checks a panel of sixteen player stats: its hidden start, its translated icon labels, and the
 * text and colour of its values. MakePanel builds the panel the way a scene would, and the fixture
 * loads the texts and sets the caps before that. Values then travel from RunData::Effects through
 * the update-stats event to the panel, which works out each stat and writes it to the row's value
 * text. A test therefore sets the effects first and dispatches afterwards.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/io/Log.h"
#include "engine/text/Localization.h"
#include "engine/time/Engine.h"
#include "engine/ui/CanvasGroup.h"
#include "interface/stats/UIPlayerAttributes.h"
#include "run_model/events/EventHelper.h"
#include "run_model/run/RunData.h"
#include "support/Fixtures.h"
#include "tests/engine/ui/UiTestSupport.h"

namespace {
using namespace engine;
using Row = PlayerPropertyType;

// A panel as the scene sets it: each label an icon text with its value text
// as a child.
UIPlayerAttributes* MakePanel() {
  Canvas* canvas = uitest::OverlayCanvas();
  GameObject* go = uitest::Element("Stats", uitest::Root(canvas), {300, 400})->gameObject();
  go->SetActive(false);  // the fields are set before it wakes
  go->AddComponent<CanvasGroup>();
  auto* panel = go->AddComponent<UIPlayerAttributes>();
  // Each label field of the panel needs an entry: a new row must be added here too, or its label
  // stays unset.
  Ref<EmojiText>* labels[] = {&panel->MaxHealth,      &panel->LifeRegeneration,
                              &panel->LifeSteal,      &panel->Damage,
                              &panel->MeleeDamage,    &panel->RangedDamage,
                              &panel->PropertyDamage, &panel->AttackSpeed,
                              &panel->Crit,           &panel->EngineeringScience,
                              &panel->Range,          &panel->Armor,
                              &panel->Dodge,          &panel->Speed,
                              &panel->Lucky,          &panel->Harvest};
  for (auto* label : labels) {
    auto* text = uitest::Element("Label", go->transform(), {280, 24})->gameObject()->AddComponent<EmojiText>();
    // The panel is never handed the value text; it gets the label, whose child this is.
    uitest::Element("Value", text->transform(), {60, 24})->gameObject()->AddComponent<Text>();
    *label = text;
  }
  // Activation wakes the panel, so it has to come after the last field is set.
  go->SetActive(true);
  return panel;
}

struct Panel : ::testing::Test {
  void SetUp() override {
    // A fatal failure here also skips the test body, so no test runs without its texts.
    ASSERT_TRUE(Localization::LoadFile(TestFixtureDir() + "/Localization/Texts.tsv"));
    // The caps sit where the cases need them: 150 health stays below its cap, while 75 dodge
    // exceeds 60.
    RunData::Effects.SetInt("hp_cap", 999999);
    RunData::Effects.SetInt("dodge_cap", 60);
    panel = MakePanel();
  }
  UIPlayerAttributes* panel = nullptr;
};

TEST_F(Panel, WakesHiddenWithZeroesAndWritesItsIconLabelsOnceRunning) {
  auto* group = panel->gameObject()->GetComponent<CanvasGroup>();
  // Read before a frame has run, so this is the state left by waking, not by Start.
  EXPECT_EQ(group->alpha(), 0.0f);
  EXPECT_FALSE(group->blocksRaycasts());
  EXPECT_EQ(panel->Value(Row::Speed)->text(), "0");
  LogCapture log;
  Engine::Step(1.0f / 60);  // Start
  // An icon token, three spaces and the translated name. In the layout text the token becomes two
  // X places and each space a no-break one.
  EXPECT_EQ(panel->Label(Row::MaxHealth)->text(), "[9]   Max HP");
  EXPECT_EQ(panel->Label(Row::MaxHealth)->LayoutText(), "XX\u00A0\u00A0\u00A0Max\u00A0HP");

  // A name without a translation shows empty, logged once.
  panel->InitLanguage();
  EXPECT_EQ(panel->Label(Row::Harvest)->text(), "[8]   ");
  // The capture began before Start, so the two writings of the labels, there and in InitLanguage,
  // must log one line between them.
  int missing = 0;
  for (const auto& line : log.Lines()) missing += line.text.find("Txt_Stats_Name_Harvesting") != std::string::npos;
  EXPECT_EQ(missing, 1);

  panel->ShowPage(true);
  EXPECT_EQ(group->alpha(), 1.0f);
  EXPECT_TRUE(group->blocksRaycasts());
  EXPECT_TRUE(group->interactable());
}

TEST_F(Panel, ValuesAreTruncatedColouredBySignAndShowExceededCaps) {
  const Color white = Color::white(), red{1, 0, 0, 1}, green{0, 1, 0, 1};
  struct Case {
    const char* stat;
    int value;
    const char* gain;  // a percent gain makes a fractional stat
    int gainValue;
    Row row;
    const char* reads;
    Color color;
  } cases[] = {
      {"stat_max_hp", 150, nullptr, 0, Row::MaxHealth, "150", green},
      {"stat_dodge", 75, nullptr, 0, Row::Dodge, "75|60", green},
      {"stat_dodge", -5, nullptr, 0, Row::Dodge, "-5", red},
      {"stat_armor", 0, nullptr, 0, Row::Armor, "0", white},
      {"stat_range", 2, "gain_stat_range", 45, Row::Range, "2", green},  // 2.9
      {"stat_range", -2, "gain_stat_range", 45, Row::Range, "-2", red},  // -2.9
      {"stat_harvesting", 7, nullptr, 0, Row::Harvest, "7", green},
  };
  // Values are cut toward zero: 2 with a gain of 45 percent is 2.9 and reads 2, and -2 becomes
  // -2.9 and reads -2, where rounding down would give -3. Colour follows the sign alone, so 75
  // over a cap of 60 is still green. Effects keep their values from case to case, so each case
  // sets what its own row depends on.
  for (const Case& c : cases) {
    RunData::Effects.SetInt(c.stat, c.value);
    if (c.gain) RunData::Effects.SetInt(c.gain, c.gainValue);
    EventHelper::DispatchUpdateStats();  // the panel follows the stats event
    const Text* value = panel->Value(c.row);
    EXPECT_EQ(value->text(), c.reads) << c.stat << " " << c.value;
    EXPECT_EQ(value->color(), c.color) << c.stat << " " << c.value;
    EXPECT_EQ(panel->Label(c.row)->color(), c.color) << c.stat << " " << c.value;
  }
}

TEST_F(Panel, ARowOutsideTheSixteenChangesNothing) {
  // 16 and -1 lie just outside the rows 0 to 15; both must be ignored rather than moved to the
  // nearest row.
  panel->AttributesChange(static_cast<Row>(16), 5);
  panel->AttributesChange(static_cast<Row>(-1), 5);
  for (int row = 0; row < UIPlayerAttributes::kRows; ++row)
    EXPECT_EQ(panel->Value(static_cast<Row>(row))->text(), "0") << row;
}

}  // namespace

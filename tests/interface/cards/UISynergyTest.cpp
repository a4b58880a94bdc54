/*
 * Drives UISynergy, the line that lists a weapon class's set bonuses, against one hand-built gun
 * set. The fixture puts that set into an ItemService and installs it through TestItems, so
 * InitSynergy finds it from the weapon class alone. The tests then read InitSynergy's return
 * value, the line's active state and its description text, where the level reached is coloured and
 * the rest are grey.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "CardTestDoubles.h"
#include "engine/core/GameObject.h"
#include "engine/io/Log.h"
#include "interface/cards/UISynergy.h"
#include "run_model/effects/Effect.h"
#include "run_model/effects/SuitCardEffect.h"
#include "run_model/run/ItemService.h"

namespace {
using cardtest::FixedTextEffect;
using cardtest::TestItems;
using namespace engine;

struct Synergy : ::testing::Test {
  void SetUp() override {
    // A gun set for 2 to 6 weapons: level n gives "+n" and loses "-n".
    for (int n = 2; n <= 6; ++n) {
      // The bonuses are pushed in rising order, so index 0 is the level for 2 weapons. The
      // description lists them in that same order.
      SetEffects bonus;
      for (const char* what : {"<color=#28D121>+", "<color=red>-"}) {
        auto& e = effects.emplace_back(std::make_unique<FixedTextEffect>());
        e->says = std::string(what) + std::to_string(n) + "</color>";
        bonus.Effects.push_back(e.get());
      }
      guns.SetBonuses.push_back(bonus);
    }
    guns.WeaponClass = CardType::Gun;
    items.Sets.push_back(&guns);
    TestItems::Install(&items);

    GameObject* go = GameObject::Create("Line");
    line = go->AddComponent<UISynergy>();
    line->SynergyName = go->AddComponent<Text>();
    line->SynergyDescription = GameObject::Create("Description", go->transform())->AddComponent<Text>();
  }
  // The installed service is a fixture member, so it is uninstalled before the fixture is
  // destroyed.
  void TearDown() override { TestItems::Install(nullptr); }

  static std::string Level(int n, bool active) {
    const std::string text = "(" + std::to_string(n) + ") <color=#28D121>+" + std::to_string(n) +
                             "</color>,<color=red>-" + std::to_string(n) + "</color>";
    if (active) return text;
    // A greyed level has its inner colours replaced as well as being wrapped: level 3 becomes
    // "<color=grey>(3) <color=grey>+3</color>,<color=grey>-3</color></color>".
    const std::string grey = "(" + std::to_string(n) + ") <color=grey>+" + std::to_string(n) +
                             "</color>,<color=grey>-" + std::to_string(n) + "</color>";
    return "<color=grey>" + grey + "</color>";
  }

  // Owns the effects that the set refers to by raw pointer. Holding them by unique_ptr keeps those
  // addresses valid while the vector grows.
  std::vector<std::unique_ptr<FixedTextEffect>> effects;
  SuitCardEffect guns;
  ItemService items;
  UISynergy* line = nullptr;
};

TEST_F(Synergy, TheLevelForTheHeldCountIsLitAndTheOthersGreyed) {
  struct Case {
    // Holding 7 lights level 6, since a count above the highest level keeps that level; holding 1
    // is below the lowest level, so all five are grey.
    int held;
    int lit;  // 0: none
  } cases[] = {{7, 6}, {6, 6}, {3, 3}, {2, 2}, {1, 0}};
  for (const Case& c : cases) {
    ASSERT_TRUE(line->InitSynergy(CardType::Gun, c.held));
    EXPECT_TRUE(line->gameObject()->activeSelf());
    std::string expected;
    for (int n = 2; n <= 6; ++n) expected += Level(n, n == c.lit) + "\r\n";
    EXPECT_EQ(line->SynergyDescription->text(), expected) << c.held << " held";
  }
}

TEST_F(Synergy, AClassWithoutASetHidesItsLineAndIsLoggedOnce) {
  LogCapture log;
  EXPECT_FALSE(line->InitSynergy(CardType::Blunt, 3));
  EXPECT_FALSE(line->gameObject()->activeSelf());
  EXPECT_FALSE(line->InitSynergy(CardType::Blunt, 4));
  EXPECT_EQ(log.Lines().size(), 1u);
  // The next class with a set shows the line again.
  EXPECT_TRUE(line->InitSynergy(CardType::Gun, 2));
  EXPECT_TRUE(line->gameObject()->activeSelf());
}

}  // namespace

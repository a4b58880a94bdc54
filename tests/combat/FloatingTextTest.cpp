/*
 * Checks the floating combat texts from request to disappearance: wording, colour, alignment,
 * movement, sound, pooling and the limit on live texts. Tests ask for a text directly through
 * ShowDamage or ShowTip, or indirectly through an enemy's damage event, EventHelper or RunData,
 * then advance time with Run and read the manager's counters and texts. Expected values follow one
 * timeline: a text rises or sinks 60 units in 0.3 s, shakes for 0.5 s and shrinks for 0.8 s, so it
 * is gone 1.6 s after it starts.
 */
#include <gtest/gtest.h>

#include "CombatTestSupport.h"
#include "combat/base/CurrentPlayer.h"
#include "combat/feedback/TipManager.h"
#include "combat/player/FirstPlayerController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/io/Log.h"
#include "engine/time/Engine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "run_model/events/EventHelper.h"
#include "run_model/run/RunData.h"

namespace combat_test {
namespace {

const engine::Color kWhite{1, 1, 1, 1};
const engine::Color kRed{1, 0, 0, 1};
const engine::Color kGreen{0, 1, 0, 1};
// Not pure yellow: green is about 0.92 and blue about 0.016. Tests compare whole colours, so a
// plain {1, 1, 0} would not match.
const engine::Color kYellow{1, 235.0f / 255.0f, 4.0f / 255.0f, 1};

class FloatingTextTest : public CombatTest {
 protected:
  // The player stands at (100, 50), which is why tips shown over the player are expected at (100,
  // 110). It is made current before the step, so it is already there when the manager first runs.
  void SetUp() override {
    CombatTest::SetUp();
    player = engine::GameObject::Create("PlayerRoot")->transform();
    player->SetPosition({100, 50, 0});
    CurrentPlayer::Set(player);
    engine::Engine::Step(kFrame);  // the manager's first run
  }
  void EnemyHit(int value, bool crit = false) { tips->ShowDamage({0, 0, 0}, false, value, crit, false); }
  // Pool entries are addressed by index. While no text has been freed, the hit numbered i from
  // zero lands in entry i, and the tests count on that.
  engine::Text* Damage(int i) { return tips->PoolText(TipType::Damage, i); }

  engine::Transform* player = nullptr;
};

// A hit is accepted while 100 texts are live, which makes 101; the next one is dropped and
// counted, and the pool does not grow. The first text starts 0.2 s before the others, so that
// later exactly one slot becomes free.
TEST_F(FloatingTextTest, TheHundredAndFirstLiveTextIsTheLastUntilAHideEnds) {
  EnemyHit(1);
  Run(0.2f);
  for (int i = 0; i < 100; ++i) EnemyHit(2);
  EXPECT_EQ(tips->CurrentNumberOfTexts(), 101);
  EnemyHit(3);
  EXPECT_EQ(tips->CurrentNumberOfTexts(), 101);
  EXPECT_EQ(tips->TextsDropped(), 1);
  EXPECT_EQ(tips->DamagePoolSize(), 101);
  // 0.3 s up, 0.5 s shake, 0.8 s shrink: the first text is gone at 1.6 s.
  Run(1.45f);
  // The first text is now 1.65 s old and gone, while the other 100 are 1.45 s old and still
  // shrinking. The wait has to lie between 1.4 s and 1.6 s for this to hold.
  EXPECT_EQ(tips->CurrentNumberOfTexts(), 100);
  EnemyHit(4);
  EXPECT_EQ(tips->CurrentNumberOfTexts(), 101);
  EXPECT_EQ(tips->TextsDropped(), 1);
  Run(2.0f);
  EXPECT_EQ(tips->CurrentNumberOfTexts(), 0);
}

TEST_F(FloatingTextTest, HitsAreColouredByWhoTookThemAndACriticalHit) {
  struct Case {
    bool onPlayer;
    int value;
    bool crit;
    const char* text;
    engine::Color colour;
  };
  // A critical hit changes the colour only on an enemy. Damage to the player is red with a minus
  // sign either way.
  const Case cases[] = {{false, 12, true, "12", kYellow},
                        {false, 12, false, "12", kWhite},
                        {true, 7, false, "-7", kRed},
                        {true, 7, true, "-7", kRed}};
  int i = 0;
  for (const Case& c : cases) {
    tips->ShowDamage({0, 0, 0}, c.onPlayer, c.value, c.crit, false);
    ASSERT_NE(Damage(i), nullptr);
    EXPECT_EQ(Damage(i)->text(), c.text) << i;
    EXPECT_EQ(Damage(i)->color(), c.colour) << i;
    ++i;
  }
}

// Goes through the enemy's own event, so it also covers the link from a spawned enemy to the
// manager. The enemy is at y = 40, so after the 0.3 s rise the text is at y = 100 and at full
// scale, just as the shake is due.
TEST_F(FloatingTextTest, AHitOnAnEnemyUnitRisesSixtyUnitsOverIt) {
  TestEnemy* enemy = SpawnEnemy({30, 40, 0});
  ASSERT_NE(enemy, nullptr);
  enemy->OnTookDamage.Invoke(enemy, 9, {1, 0, 0}, 0.0f, true, 1.0f, HitType::NORMAL);
  ASSERT_NE(Damage(0), nullptr);
  EXPECT_EQ(Damage(0)->text(), "9");
  EXPECT_EQ(Damage(0)->color(), kYellow);
  Run(0.3f);
  EXPECT_EQ(Damage(0)->transform()->position(), (engine::Vector3{30, 100, 0}));
  EXPECT_EQ(Damage(0)->transform()->localScale(), (engine::Vector3{1, 1, 1}));
}

// Zero damage to the player is what selects the dodge text. Both requests come without time
// passing, so the second cannot reuse the first text and each keeps its own alignment.
TEST_F(FloatingTextTest, ADodgeShowsTheDodgeTextAlignedByThePlayersFacing) {
  for (const bool right : {true, false}) {
    FirstPlayerController::FaceRight = right;
    tips->ShowDamage({0, 0, 0}, true, 0, false, false);
  }
  ASSERT_EQ(tips->DodgePoolSize(), 2);
  EXPECT_EQ(tips->DamagePoolSize(), 0);
  engine::Text* facingRight = tips->PoolText(TipType::Dodge, 0);
  engine::Text* facingLeft = tips->PoolText(TipType::Dodge, 1);
  EXPECT_EQ(facingRight->text(), "Missed");  // the template's own
  EXPECT_EQ(facingRight->color(), kWhite);
  EXPECT_EQ(facingRight->alignment(), engine::TextAnchor::MiddleLeft);
  EXPECT_EQ(facingLeft->alignment(), engine::TextAnchor::MiddleRight);
}

TEST_F(FloatingTextTest, AGoldKillIconReturnsWhenItsTextHidesAndIsReusedByTheNextGoldKill) {
  TestEnemy* enemy = SpawnEnemy();
  ASSERT_NE(enemy, nullptr);
  enemy->OnTookDamage.Invoke(enemy, 20, {}, 0.0f, true, 1.0f, HitType::GOLD_ON_CRIT_KILL);
  engine::Image* icon = tips->KillIconOf(0);
  ASSERT_NE(icon, nullptr);
  EXPECT_EQ(icon->transform()->parent(), Damage(0)->transform());
  EXPECT_FLOAT_EQ(icon->color().a, 1.0f);
  // 1.7 s is just past the 1.6 s life of a text, so the hide has ended and given the icon back.
  Run(1.7f);
  EXPECT_EQ(tips->KillIconOf(0), nullptr);
  EXPECT_EQ(tips->IdleKillIcons(), 1);
  EXPECT_FLOAT_EQ(icon->color().a, 0.0f);
  EXPECT_EQ(icon->transform()->parent(), Damage(0)->transform());  // stays until taken again

  // This hit reuses the freed text 0 and keeps it busy. The gold kill after it must therefore take
  // a second text, which shows the same icon moving from one parent to another.
  enemy->OnTookDamage.Invoke(enemy, 20, {}, 0.0f, true, 1.0f, HitType::NORMAL);
  EXPECT_EQ(tips->KillIconOf(0), nullptr);  // a plain hit carries none
  enemy->OnTookDamage.Invoke(enemy, 21, {}, 0.0f, true, 1.0f, HitType::GOLD_ON_CRIT_KILL);
  ASSERT_EQ(tips->DamagePoolSize(), 2);
  EXPECT_EQ(tips->KillIconOf(1), icon);
  EXPECT_EQ(icon->transform()->parent(), Damage(1)->transform());
  EXPECT_EQ(icon->color(), kWhite);
  EXPECT_EQ(tips->IdleKillIcons(), 0);
}

TEST_F(FloatingTextTest, AHarvestLossMovesDownInRedWithTheLossSoundAndAGainRisesGreen) {
  struct Case {
    int value;
    const char* text;
    engine::Color colour;
    float sink;
    TipManager::Clip sound;
    float volume;
  };
  // Both cases expect a move of 60 down, so from y = 10 the text ends at y = -50 for a gain as
  // well as a loss. Sign, colour, clip and volume are what differ.
  const Case cases[] = {{-3, "-3", kRed, -60.0f, tips->HarvestNegSounds, -0.08f},
                        {5, "+5", kGreen, -60.0f, tips->PosSounds, -0.03f}};
  for (const Case& c : cases) {
    tips->ShowTip(TipType::Harvest, c.value, {10, 10, 0});
    EXPECT_EQ(tips->Coin->text(), c.text);
    EXPECT_EQ(tips->Coin->color(), c.colour);
    // Stops the test here if nothing was queued, since back() on an empty queue would be
    // undefined.
    ASSERT_FALSE(audio->QueuedSounds().empty());
    EXPECT_EQ(audio->QueuedSounds().back().Clip, c.sound);
    EXPECT_FLOAT_EQ(audio->QueuedSounds().back().VolumeMod, c.volume);
    EXPECT_FLOAT_EQ(audio->QueuedSounds().back().PitchRand, 0.2f);
    EXPECT_TRUE(audio->QueuedSounds().back().Is2DSound);
    Run(0.3f);
    EXPECT_EQ(tips->Coin->transform()->position(), (engine::Vector3{10, 10 + c.sink, 0}));
    // Harvest uses the single Coin text itself, not a pool, so it is left to finish before the
    // next case.
    Run(2.0f);
  }
}

TEST_F(FloatingTextTest, ABusyCursorTextGrowsThePoolByOneAndFreeTextsAreReused) {
  tips->ShowTip(TipType::Health, 4, {0, 0, 0});
  tips->ShowTip(TipType::Health, 6, {0, 0, 0});
  ASSERT_EQ(tips->HealthPoolSize(), 2);
  EXPECT_EQ(tips->PoolText(TipType::Health, 0)->text(), "+4");
  EXPECT_EQ(tips->PoolText(TipType::Health, 1)->text(), "+6");
  EXPECT_EQ(tips->PoolText(TipType::Health, 1)->color(), kGreen);
  Run(1.7f);
  // Both texts are free again after 1.7 s, so these two requests fill entries 0 and 1 without
  // growing the pool. Zero counts as not positive, hence the red "-0".
  tips->ShowTip(TipType::Health, 0, {0, 0, 0});
  tips->ShowTip(TipType::Health, 1, {0, 0, 0});
  EXPECT_EQ(tips->HealthPoolSize(), 2);
  EXPECT_EQ(tips->PoolText(TipType::Health, 0)->text(), "-0");
  EXPECT_EQ(tips->PoolText(TipType::Health, 0)->color(), kRed);
  tips->ShowTip(TipType::Dodge, 1, {0, 0, 0});  // not a tip kind ShowTip shows
  EXPECT_EQ(tips->CurrentNumberOfTexts(), 2);
}

// Level-up and harvest each have one text, so a new request takes over the running one. The live
// count must stay at 1 through a takeover and reach 0 once, while TextsShown counts every request:
// two kinds with three requests each make 6.
TEST_F(FloatingTextTest, ASingleTextTakenOverMidAnimationCountsOncePerRequest) {
  struct Case {
    TipType kind;
    float rise;  // the level-up text rises, the harvest sinks
  };
  for (const Case c : {Case{TipType::LevelUp, 60.0f}, Case{TipType::Harvest, -60.0f}}) {
    SCOPED_TRACE(static_cast<int>(c.kind));
    tips->ShowTip(c.kind, 2, {0, 0, 0});
    Run(0.1f);
    EXPECT_EQ(tips->CurrentNumberOfTexts(), 1);
    tips->ShowTip(c.kind, 2, {200, 0, 0});
    EXPECT_EQ(tips->CurrentNumberOfTexts(), 1);
    Run(0.3f);
    engine::Text* text = c.kind == TipType::LevelUp ? tips->LevelUp.get() : tips->Coin.get();
    EXPECT_EQ(text->transform()->position(), (engine::Vector3{200, c.rise, 0}));  // the first request's moves are gone
    Run(0.6f);                                                                    // mid-hide
    // The second request is 0.9 s old here, 0.1 s into its shrink. Taking over at this point
    // checks that the interrupted hide does not lower the count as well.
    tips->ShowTip(c.kind, 2, {0, 0, 0});
    EXPECT_EQ(tips->CurrentNumberOfTexts(), 1);
    Run(2.0f);
    EXPECT_EQ(tips->CurrentNumberOfTexts(), 0);
    EXPECT_EQ(text->transform()->localScale(), (engine::Vector3{0, 0, 0}));
  }
  EXPECT_EQ(tips->TextsShown(), 6);
}

TEST_F(FloatingTextTest, TheLevelUpTipRisesOverThePlayerAlignedByFacing) {
  FirstPlayerController::FaceRight = false;
  EventHelper::DispatchLocalPlayerLevelUp();
  EXPECT_EQ(tips->LevelUp->alignment(), engine::TextAnchor::MiddleRight);
  Run(0.3f);
  EXPECT_EQ(tips->LevelUp->transform()->position(), (engine::Vector3{100, 110, 0}));
}

TEST_F(FloatingTextTest, AStatGainPopsUpOverThePlayerWithItsIconAfterSixTenths) {
  EventHelper::DispatchOnStatUpdated("stat_max_hp", 0);
  // A change of 0 shows nothing, so the pool is still empty before the real gain.
  EXPECT_EQ(tips->PromotePoolSize(), 0);
  EventHelper::DispatchOnStatUpdated("stat_max_hp", 3);
  ASSERT_EQ(tips->PromotePoolSize(), 1);
  engine::Text* popup = tips->PoolText(TipType::Promote, 0);
  EXPECT_EQ(popup->text(), "+3");
  engine::Image* picture = popup->gameObject()->GetComponentInChildren<engine::Image>(true);
  ASSERT_NE(picture, nullptr);
  ASSERT_NE(picture->sprite(), nullptr);
  EXPECT_EQ(picture->sprite()->name(), "HpIcon");
  EXPECT_EQ(audio->QueuedSounds().back().Clip, tips->PosSounds);
  Run(0.55f);
  EXPECT_EQ(popup->transform()->localScale(), (engine::Vector3{0, 0, 0}));  // still waiting
  // Brings the total to 0.9 s: the 0.6 s wait plus the 0.3 s rise. The sound, by contrast, was
  // queued at once.
  Run(0.35f);
  EXPECT_EQ(popup->transform()->localScale(), (engine::Vector3{1, 1, 1}));
  EXPECT_EQ(popup->transform()->position(), (engine::Vector3{100, 110, 0}));
}

TEST_F(FloatingTextTest, RemovingAStatRaisesTheLossSoNoGainPopsUp) {
  RunData::AddState("stat_max_hp", 10);
  ASSERT_EQ(tips->PromotePoolSize(), 1);
  // Outlasts the popup's 0.6 s wait and 1.6 s life, 2.2 s together, so the live count can be
  // expected to be 0 at the end.
  Run(2.5f);
  const long long shown = tips->TextsShown();
  RunData::RemoveState("stat_max_hp", 4);  // the shop paid in maximum health
  EXPECT_EQ(tips->TextsShown(), shown);
  EXPECT_EQ(tips->CurrentNumberOfTexts(), 0);
}

TEST_F(FloatingTextTest, AStatWithoutAnIconShowsNoPopupAndIsLoggedOncePerKey) {
  struct Other {
    int heard = 0;
    void On(const std::string&, int) { ++heard; }
  } other;
  // A second listener shows that the event still reaches others when the manager finds no icon. It
  // is a local object, so it must be removed before the test returns; no ASSERT stands in between
  // that could leave early.
  EventHelper::onStatUpdated.Add(&other, &Other::On);
  engine::LogCapture log;
  EventHelper::DispatchOnStatUpdated("stat_luck", 2);
  EventHelper::DispatchOnStatUpdated("stat_luck", 5);
  EventHelper::DispatchOnStatUpdated("stat_speed", 1);
  EventHelper::onStatUpdated.Remove(&other, &Other::On);
  EXPECT_EQ(other.heard, 3);
  EXPECT_EQ(tips->PromotePoolSize(), 0);
  EXPECT_EQ(tips->CurrentNumberOfTexts(), 0);
  int lines = 0;
  // Each matching line adds 1. Three events give two lines, because stat_luck is reported only the
  // first time.
  for (const auto& line : log.Lines()) lines += line.text.find("StatIcons has no entry") != std::string::npos;
  EXPECT_EQ(lines, 2);
  EXPECT_TRUE(log.Contains("'stat_luck'"));
  EXPECT_TRUE(log.Contains("'stat_speed'"));
}

TEST_F(FloatingTextTest, AMissingTemplateSilencesItsKindAndIsLoggedOnce) {
  // Cleared after SetUp, when the manager has already had its first run, so the gap has to be
  // noticed when a hit asks for a text.
  tips->DamageText = nullptr;
  engine::LogCapture log;
  EnemyHit(5);
  EnemyHit(6);
  tips->ShowTip(TipType::Health, 3, {0, 0, 0});
  EXPECT_EQ(tips->DamagePoolSize(), 0);
  EXPECT_EQ(tips->HealthPoolSize(), 1);  // other kinds still show
  int lines = 0;
  for (const auto& line : log.Lines()) lines += line.text.find("no DamageText") != std::string::npos;
  EXPECT_EQ(lines, 1);
}

}  // namespace
}  // namespace combat_test

/*
 * Drives a whole match with a window mouse through pause, resume, defeat and retry, checking the
 * match state after each click. The steps run in one lambda and build on each other: the defeat
 * needs a resumed match, and the retry needs the end page. SDL is started before the match and
 * shut down after it, with the input source cleared in between.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <functional>
#include <string>

#include "combat/match/GameManager.h"
#include "combat/match/UIMatchInfor.h"
#include "combat/player/FirstPlayerController.h"
#include "combat/player/PlayerReferences.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/time/FrameClock.h"
#include "engine/time/Time.h"
#include "interface/pages/UIGameFinish.h"
#include "interface/pages/UIMenuPause.h"
#include "interface/sound/MusicManager.h"
#include "run_model/run/RunData.h"
#include "support/InMatch.h"

namespace {

// The shipped game in a window with no built-in player: the mouse pauses and
// resumes the run, the run is lost, and the end page's retry starts it again.
TEST(PagesInMatch, TheMousePausesResumesAndRetriesALostRun) {
  // Must be set before SDL_Init, which picks the video driver; the dummy one needs no display.
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS), 0) << SDL_GetError();
  const auto play = [](engine::ManualClock& clock) {
    inmatch::WindowMouse mouse(clock);
    // Asks before each frame and once more after the loop, so a condition met on the last
    // permitted frame still counts. It may be asked twice in the same state, so it must have no
    // side effects.
    auto framesUntil = [&](const std::function<bool()>& done, int most) {
      for (int i = 0; i < most && !done(); ++i) mouse.Frame();
      return done();
    };
    auto child = [](const engine::Component* page, const char* path) -> engine::Component* {
      engine::Transform* found = page ? page->transform()->Find(path) : nullptr;
      return found;
    };

    ASSERT_TRUE(framesUntil([] { return GameManager::matchState() == MatchState::Playing; }, 60 * 10));
    UIMenuPause* pause = engine::FindObjectOfType<UIMenuPause>();
    ASSERT_NE(pause, nullptr);
    // PauseButton lies beside Content, not under it, so it can be clicked while the pause panel is
    // inactive.
    mouse.Click(child(pause, "PauseButton"));
    EXPECT_EQ(GameManager::matchState(), MatchState::Pause);
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
    EXPECT_TRUE(pause->Content->activeSelf());
    mouse.Click(child(pause, "Content/Resume"));
    EXPECT_EQ(GameManager::matchState(), MatchState::Playing);
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    EXPECT_FALSE(pause->Content->activeSelf());

    // The run is lost: no rebirth left, the player's health all taken.
    RunData::RebirthNumber = 0;
    FirstPlayerController* player = GameManager::Instance()->LocalPlayerReferences()->FirstPlayer.get();
    // With no rebirth left, a hit as large as the current health ends the run.
    player->TakeDamage(player->CurrentStats.health, nullptr, false, false, nullptr, 1.0f, true);
    auto* end = dynamic_cast<UIGameFinish*>(UIMatchInfor::Instance()->EndPage.get());
    ASSERT_NE(end, nullptr);
    ASSERT_TRUE(framesUntil([end] { return end->Content->activeSelf(); }, 60 * 5));
    // rfind from position 0 can match only at the start, so this is a test for the prefix;
    // whatever follows it is left open.
    EXPECT_EQ(end->TitleText->text().rfind("Run lost ", 0), 0u) << end->TitleText->text();
    // Pausing on the end page changes nothing.
    mouse.Click(child(pause, "PauseButton"));
    EXPECT_EQ(GameManager::matchState(), MatchState::Finish);

    // Kept only to compare addresses: the retry puts another GameManager in place, so this pointer
    // must not be followed afterwards.
    const GameManager* before = GameManager::Instance();
    mouse.Click(child(end, "Content/Retry"));
    ASSERT_TRUE(framesUntil([before] { return GameManager::Instance() && GameManager::Instance() != before; }, 60));
    ASSERT_TRUE(framesUntil([] { return GameManager::matchState() == MatchState::Playing; }, 60 * 10));
    EXPECT_EQ(RunData::GameWave, 0);
    EXPECT_FALSE(GameManager::GameIsRetry);                        // the new match took the retry
    EXPECT_NE(engine::FindObjectOfType<MusicManager>(), nullptr);  // the music plays on
  };
  inmatch::InMatch([&](engine::ManualClock& clock) {
    play(clock);
    // Reached even when an ASSERT has cut the steps short, since its return leaves only the play
    // lambda.
    engine::Input::SetSource(nullptr);
  });
  SDL_Quit();
}

}  // namespace

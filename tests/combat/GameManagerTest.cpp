/*
 * Plays matches through the fixture and checks the controller's course: start delay, waves, shop,
 * end of run, pause, retry and teardown. A test prepares the run data, loads the level, steps
 * frames until the static match state reaches the wanted value, then reads what happened to the
 * clock, spawner, cache scenes, ad requests, analytics events and recorded state changes. Settings
 * that the start depends on are written before the level loads, since loading begins the delay
 * that leads into wave zero. StartMatch returns with that wave already entered, while SetUpRun
 * followed by LoadGameLevel leaves the match still waiting.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "CombatTestSupport.h"
#include "MatchFixture.h"
#include "combat/base/SceneCaches.h"
#include "combat/base/SceneSingleton.h"
#include "combat/feedback/EffectPoolManager.h"
#include "combat/match/MapMananger.h"
#include "combat/player/FirstPlayerController.h"
#include "combat/player/PlayerReferences.h"
#include "combat/projectiles/ProjectilesPool.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/io/Log.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/render/FollowCamera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Text.h"
#include "platform/ads/policy/AdMgrHelper.h"
#include "platform/config/Advertisement.h"
#include "platform/config/ClientStaticConfig.h"
#include "run_model/base/ExtensionsProviders.h"

namespace {

// The order counts: tests compare this list element by element with the names the match
// registered, so it must follow the order in which the pools ask for their scenes.
const std::vector<std::string> kCacheScenes = {"BirthesScene",     "EntitiesScene",    "ItemesScene",
                                               "ConsumablesScene", "ProjectilesScene", "EffectScene"};

// Asks the scene manager rather than the match's own list, so a scene that is registered but
// already unloaded is not counted.
int LoadedCacheScenes() {
  int loaded = 0;
  for (const std::string& name : kCacheScenes)
    if (engine::SceneManager::GetSceneByName(name).isLoaded()) ++loaded;
  return loaded;
}

// Keeps the order and any duplicates of the match's list, so a name registered twice makes the
// comparison with kCacheScenes fail.
std::vector<std::string> RegisteredNames(const GameManager& match) {
  std::vector<std::string> names;
  for (const auto& entry : match.cacheScenes()) names.push_back(entry.first);
  return names;
}

class GameManagerTest : public MatchFixture {};

TEST_F(GameManagerTest, LoadingTheSceneCreatesThePlayerAndWaitsBeforeEnteringWaveZero) {
  // Both values are set before the load so they can be followed through the start: the 7 must turn
  // up in RunData and the 4 as the kind of the requested ad.
  ClientStaticConfig::Instance.ShopBuyAssetCount = 7;
  ClientStaticConfig::Instance.EnableStartWaveAD = 4;
  SetUpRun(1);
  LoadGameLevel();

  GameManager* controller = GameManager::Instance();
  ASSERT_NE(controller, nullptr);
  PlayerReferences* player = controller->LocalPlayerReferences();
  ASSERT_NE(player, nullptr);
  EXPECT_EQ(player->transform()->position(), (engine::Vector3{0, 0, 0}));
  ASSERT_TRUE(player->FirstPlayer);
  EXPECT_EQ(player->FirstPlayer->Stats, data().PlayerStats);
  EXPECT_EQ(player->FirstPlayer->EntitySpawnerRef.get(), controller->EntitySpawnerManager.get());
  EXPECT_EQ(services().Player.get(), player->FirstPlayer.get());
  EXPECT_EQ(controller->VirtualCamera->follow(), player->CameraFollow.get());
  // The map list gets a single entry, so the random pick has one possible outcome. Its colour is
  // the one the player's run smoke must carry once the wave has started, which is why the map is
  // chosen while the match still waits.
  MapMananger::Instance()->mapInfors = {{"Dusk", engine::Color{0.5f, 0.25f, 0.0f, 1.0f}}};
  MapMananger::Instance()->RandomSpawnMap();

  // Wait for 0.1 s of game time: no wave, no groups, no cache scenes.
  EXPECT_EQ(GameManager::matchState(), MatchState::Wait);
  // Four frames must end inside the 0.1 s delay, so nothing belonging to a wave may exist yet.
  Step(4);
  EXPECT_EQ(GameManager::matchState(), MatchState::Wait);
  EXPECT_TRUE(spawner().enteredWaves.empty());
  EXPECT_EQ(LoadedCacheScenes(), 0);

  ASSERT_TRUE(StepUntil([] { return GameManager::matchState() == MatchState::Playing; }, 10));
  // The delay can end only on a frame boundary, hence the tolerance of two frames.
  EXPECT_NEAR(engine::Time::time(), 0.1f, 2 * kFrame);
  EXPECT_EQ(RunData::GameWave, 0);
  EXPECT_EQ(RunData::ShopBuyAssetCount, 7);
  ASSERT_EQ(spawner().enteredWaves.size(), 1u);
  EXPECT_EQ(spawner().enteredWaves[0], data().AllWaveData[0]);
  // The in-wave services made their two scenes.
  EXPECT_TRUE(services().m_ItemScene.isLoaded());
  EXPECT_TRUE(services().m_ConsumableScene.isLoaded());
  EXPECT_FALSE(EffectPoolManager::Instance()->m_CleaningUp);
  // The player's wave start: it may move and stands at full health.
  EXPECT_TRUE(player->FirstPlayer->CanMove);
  EXPECT_GT(player->FirstPlayer->MaxStats.health, 0);
  EXPECT_EQ(player->FirstPlayer->CurrentStats.health, player->FirstPlayer->MaxStats.health);
  // Every pool asked for its cache scene, each registered once under its name.
  EXPECT_EQ(RegisteredNames(*controller), kCacheScenes);
  EXPECT_EQ(LoadedCacheScenes(), 6);

  EXPECT_EQ(UIMatchInfor::GameTimeLeft, 3);
  EXPECT_EQ(clock().GameRound->text(), "Wave 1");
  EXPECT_EQ(GameManager::GameDifficultySettings().DifficultyName, "D1");
  EXPECT_EQ(analytics->events(), (std::vector<std::string>{"scene_Splash", "StartGame_1_Txt_Character_Brawler"}));
  const engine::Color smoke = player->FirstPlayer->RunSmoke->main().startColor;
  EXPECT_EQ(smoke, (engine::Color{0.5f, 0.25f, 0.0f, 1.0f}));
  // The list holds both changes since the load, so an extra or repeated state change would fail
  // here. The second value of each pair is false for a normal change and true for a resume.
  EXPECT_EQ(states,
            (std::vector<std::pair<MatchState, bool>>{{MatchState::Wait, false}, {MatchState::Playing, false}}));
  // The wave-start forced ad goes through the gate at the end of the frame.
  EXPECT_EQ(AdMgrHelper::RequestedKinds(), (std::vector<int>{4}));
}

// The start delay is game time: with the clock stopped the match keeps waiting.
TEST_F(GameManagerTest, TheStartDelayDoesNotPassWhileTheTimeScaleIsZero) {
  SetUpRun(1);
  engine::Time::SetTimeScale(0.0f);
  LoadGameLevel();
  // Sixty frames are far more than the delay needs when time flows, so still waiting here means
  // that frames alone do not count.
  Step(60);
  EXPECT_EQ(GameManager::matchState(), MatchState::Wait);
  EXPECT_TRUE(spawner().enteredWaves.empty());
  engine::Time::SetTimeScale(1.0f);
  EXPECT_TRUE(StepUntil([] { return GameManager::matchState() == MatchState::Playing; }, 10));
}

TEST_F(GameManagerTest, TheForcedAdGateDropsTheWaveStartAdWhenAdsAreOffForTheDay) {
  ClientStaticConfig::Instance.EnableStartWaveAD = 4;
  Advertisement::NOAD = true;
  StartMatch(1);
  // The request would be made at the end of a frame, so frames must pass before an empty list
  // proves anything.
  Step(2);
  EXPECT_TRUE(AdMgrHelper::RequestedKinds().empty());
}

TEST_F(GameManagerTest, TheClockRunningOutOpensTheShopAndLeavingItUnloadsTheCacheScenesOneByOne) {
  ClientStaticConfig::Instance.EnableEndWaveAD = 2;
  StartMatch(1);
  // This is a copy, because the next wave registers new scenes under the same names. The copied
  // handles still refer to the first wave's scenes and can be checked after the change.
  const auto firstScenes = match().cacheScenes();
  int bannersOver = 0;
  const auto bannerToken = EventHelper::onEndWaveTimeout.Add([&] { ++bannersOver; });

  ASSERT_TRUE(StepUntil([] { return GameManager::matchState() == MatchState::Shoping; }));
  EXPECT_TRUE(services().m_Cleaningup);  // the wave end began the room's clean-up
  EXPECT_TRUE(EffectPoolManager::Instance()->m_CleaningUp);
  EXPECT_EQ(clock().PassLevel->text(), "Wave completed");
  Step(2);
  // Kind 0 (the default) still reaches the show policy, which shows nothing for it.
  EXPECT_EQ(AdMgrHelper::RequestedKinds(), (std::vector<int>{0, 2}));

  // The banner stays 2 s, then the level-up page is asked for.
  StepSeconds(1.9f);
  // About 1.9 s have passed, just short of the banner's 2 s; the further 0.2 s below carries the
  // time past it. The two checks bracket the moment instead of relying on an exact frame.
  EXPECT_EQ(bannersOver, 0);
  StepSeconds(0.2f);
  EXPECT_EQ(bannersOver, 1);
  EXPECT_EQ(clock().PassLevel->text(), "");
  EXPECT_EQ(clock().CountDownTime->text(), "");
  EXPECT_EQ(GameManager::matchState(), MatchState::Shoping);
  EXPECT_EQ(RunData::GameWave, 0);

  EffectPoolManager* effects = EffectPoolManager::Instance();
  // Starts a live effect on purpose: without one, the count of zero after leaving the shop would
  // hold even if nothing had been cleared.
  effects->Play(effects->GoldPickUpParticles.get(), {0, 0}, {0, 0}, 1, true);
  ASSERT_GT(effects->CurrentGraphicalEffects(), 0);
  LeaveShop();
  EXPECT_EQ(ProjectilesPool::Instance()->clearCacheCalls, 1);
  EXPECT_EQ(effects->CurrentGraphicalEffects(), 0);  // the live count went with the cache
  EXPECT_TRUE(services().m_Golds.empty() && services().m_GoldPickPool.empty());
  EXPECT_TRUE(services().m_Consumables.empty() && services().m_ConsumablePickPool.empty());
  EXPECT_EQ(spawner().clearCacheCalls, 1);

  // One scene goes at a time, and the next wave waits for the last of them.
  std::vector<int> loadedPerFrame;
  // The limit of 60 frames turns an unload that never finishes into a failed check instead of an
  // endless loop.
  while (spawner().enteredWaves.size() < 2 && loadedPerFrame.size() < 60) {
    Step();
    loadedPerFrame.push_back(LoadedCacheScenes());
  }
  ASSERT_EQ(spawner().enteredWaves.size(), 2u);
  // The last scene goes in the frame that enters the next wave, which
  // creates the six again.
  EXPECT_EQ(loadedPerFrame.back(), 6);
  // The final 6 belongs to the new wave and is taken off first. Then std::unique folds runs of
  // equal counts, so 5, 5, 4, 3, 3, 2, 1 becomes 5, 4, 3, 2, 1: frames between two unloads do not
  // matter, but two scenes going in one frame would leave a gap.
  loadedPerFrame.pop_back();
  loadedPerFrame.erase(std::unique(loadedPerFrame.begin(), loadedPerFrame.end()), loadedPerFrame.end());
  EXPECT_EQ(loadedPerFrame, (std::vector<int>{5, 4, 3, 2, 1}));
  // Counting by name could not show this, because six scenes with the same names are loaded again
  // by now.
  for (const auto& [name, scene] : firstScenes) EXPECT_FALSE(scene.isLoaded()) << name;

  // Wave 1 is entered with six fresh cache scenes.
  EXPECT_EQ(GameManager::matchState(), MatchState::Playing);
  EXPECT_EQ(spawner().enteredWaves[1], data().AllWaveData[1]);
  EXPECT_EQ(RegisteredNames(match()), kCacheScenes);
  EXPECT_EQ(LoadedCacheScenes(), 6);
  EXPECT_EQ(clock().GameRound->text(), "Wave 2");
  EXPECT_EQ(UIMatchInfor::GameTimeLeft, 3);
  EXPECT_EQ(states.back(), (std::pair<MatchState, bool>{MatchState::Playing, false}));
  EventHelper::onEndWaveTimeout.Remove(bannerToken);
}

TEST_F(GameManagerTest, TheLastWaveFinishesTheRunAsAWinWithoutTheShop) {
  ClientStaticConfig::Instance.EnableEndWaveAD = 2;
  StartMatch(2);  // two waves
  ASSERT_TRUE(StepUntil([] { return GameManager::matchState() == MatchState::Shoping; }));
  StepSeconds(2.1f);
  LeaveShop();
  // Both conditions are needed: the wave number alone could be seen before play starts, and
  // Playing alone does not say which wave it is.
  ASSERT_TRUE(StepUntil([] { return RunData::GameWave == 1 && GameManager::matchState() == MatchState::Playing; }));
  // Drops the changes of the first wave, so the list below shows that the last wave goes straight
  // to Finish with no Shoping in between.
  states.clear();

  ASSERT_TRUE(StepUntil([] { return GameManager::matchState() != MatchState::Playing; }));
  EXPECT_EQ(GameManager::matchState(), MatchState::Finish);
  EXPECT_EQ(states, (std::vector<std::pair<MatchState, bool>>{{MatchState::Finish, false}}));
  EXPECT_TRUE(match().GameIsWin());
  EXPECT_EQ(clock().PassLevel->text(), "Run won");
  Step(2);
  // The wave-end ad is asked for after the last wave too.
  EXPECT_EQ(AdMgrHelper::RequestedKinds(), (std::vector<int>{0, 2, 0, 2}));
  EXPECT_EQ(analytics->events().back(), "GameSuccess_2_Txt_Character_Brawler");

  // The end-of-run page opens 3 s after the banner; the services open nothing.
  auto* endPage = dynamic_cast<combat_test::CountingEndPage*>(clock().EndPage.get());
  ASSERT_NE(endPage, nullptr);
  // Together with the two frames above, this stays just under 3 s; the next 0.3 s crosses it.
  StepSeconds(2.8f);
  EXPECT_EQ(endPage->showPageCalls, 0);
  StepSeconds(0.3f);
  EXPECT_EQ(endPage->showPageCalls, 1);
  EXPECT_EQ(RunData::GameWave, 1);  // the last banner moved no wave on
  // Another second gives a wrongly started wave or a late state change time to show before the
  // final checks.
  StepSeconds(1.0f);
  EXPECT_EQ(GameManager::matchState(), MatchState::Finish);
  EXPECT_EQ(spawner().enteredWaves.size(), 2u);
}

TEST_F(GameManagerTest, WithItsDebugSwitchTheMatchPlaysEveryWaveToTheEnd) {
  SetUpRun(1);
  LoadGameLevel();
  // IsDebug is a member of the loaded match, so it can be set only after the load; the start delay
  // leaves time for that before wave zero.
  match().IsDebug = true;
  PagesLeaveAtOnce();
  ASSERT_TRUE(StepUntil([] { return GameManager::matchState() == MatchState::Finish; }, 60 * 60));
  EXPECT_TRUE(match().GameIsWin());
  EXPECT_EQ(RunData::GameWave, 2);
  EXPECT_EQ(spawner().enteredWaves.size(), 3u);
  int shops = 0;
  // The comparison adds 1 or 0. Three waves give two shops, because the last wave ends the run
  // without one.
  for (const auto& s : states) shops += s.first == MatchState::Shoping;
  EXPECT_EQ(shops, 2);
}

// The progress of a win is on disk at once, not only at the frame's end.
TEST_F(GameManagerTest, AWinsProgressIsWrittenAtOnce) {
  namespace fs = std::filesystem;
  // The process id in the folder name keeps test processes running at the same time from sharing a
  // file, and removing the folder first clears what an earlier run may have left.
  const fs::path file = fs::temp_directory_path() / ("arena_progress_" + std::to_string(::getpid())) / "prefs.json";
  fs::remove_all(file.parent_path());
  engine::PlayerPrefs::UseFileStore(file);
  StartMatch(1);
  match().GameFinish(true);
  // No frame is stepped between the win and this check, so the write must have happened inside
  // GameFinish.
  EXPECT_FALSE(engine::PlayerPrefs::dirty());
  std::ifstream in(file);
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_NE(text.find("Txt_Character_Brawler_Level"), std::string::npos) << text;
  EXPECT_NE(text.find("Txt_Difficulty_2_LOCK"), std::string::npos) << text;
  // The file store is put aside before its folder is deleted, so later tests do not go on writing
  // to that path.
  engine::PlayerPrefs::UseMemoryStore();
  fs::remove_all(file.parent_path());
}

// A win stores the character's best difficulty (only when it is better) and
// unlocks the next difficulty when there is one.
TEST_F(GameManagerTest, OnlyAWinSavesProgress) {
  // One row of the table: the difficulty played, the result and the best value stored beforehand,
  // followed by what must be stored and sent afterwards.
  struct Case {
    int difficulty;
    bool win;
    int savedBest;  // -1: none saved
    int expectedBest;
    std::vector<bool> unlocked;  // the three difficulty cards' "_LOCK" keys
    std::string event;
  };
  // With nothing saved, winning difficulty 1 stores 1 and unlocks 2. Winning 0 with 2 already
  // saved keeps the 2 but still unlocks 1, so the unlock does not depend on a new best. Winning 2
  // unlocks nothing, as there is no fourth difficulty. A loss touches neither key.
  const std::vector<Case> cases = {
      {1, true, -1, 1, {false, false, true}, "GameSuccess_1_Txt_Character_Brawler"},
      {1, true, 1, 1, {false, false, true}, "GameSuccess_1_Txt_Character_Brawler"},
      {0, true, 2, 2, {false, true, false}, "GameSuccess_0_Txt_Character_Brawler"},
      {2, true, 0, 2, {false, false, false}, "GameSuccess_2_Txt_Character_Brawler"},
      {1, false, -1, -1, {false, false, false}, "GameFail_1_Txt_Character_Brawler"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("difficulty " + std::to_string(c.difficulty) + (c.win ? " win" : " loss") + ", saved best " +
                 std::to_string(c.savedBest));
    // The framework calls SetUp and TearDown once for the whole test, so each row resets the
    // engine and builds the fixture again itself. Keys and events of one row would otherwise reach
    // the next. The framework's own TearDown still follows the one of the last row, so it has to
    // bear running twice.
    engine::ResetForTests();
    SetUp();
    // The earlier best must be stored after the reset, which would drop it, and before the match
    // that compares against it.
    if (c.savedBest >= 0) engine::PlayerPrefs::SetInt("Txt_Character_Brawler_Level", c.savedBest);
    StartMatch(c.difficulty);
    match().GameFinish(c.win);
    EXPECT_EQ(GameManager::matchState(), MatchState::Finish);
    EXPECT_EQ(match().GameIsWin(), c.win);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("Txt_Character_Brawler_Level", -1), c.expectedBest);
    // Only the presence of the key is checked, not its value: a card counts as unlocked when its
    // key exists.
    for (int d = 0; d < 3; ++d)
      EXPECT_EQ(engine::PlayerPrefs::HasKey("Txt_Difficulty_" + std::to_string(d) + "_LOCK"), c.unlocked[d]) << d;
    EXPECT_EQ(analytics->events().back(), c.event);
    // The run's start named its difficulty and character too, after the host's own event.
    ASSERT_GE(analytics->events().size(), 3u);
    EXPECT_EQ(analytics->events()[1], "StartGame_" + std::to_string(c.difficulty) + "_Txt_Character_Brawler");
    TearDown();
  }
}

// Never finishes by itself, so the count stops growing only when something stops the sequence. It
// holds a reference, so the caller's counter must outlive it.
engine::Task CountFrames(int& frames) {
  for (;;) {
    co_await engine::NextFrame();
    ++frames;
  }
}

TEST_F(GameManagerTest, TheEndOfTheRunStopsTheTimedSequencesOnThePlayersRoot) {
  StartMatch(1);
  PlayerReferences* player = match().LocalPlayerReferences();
  ASSERT_NE(player, nullptr);
  int frames = 0;
  player->StartCoroutine(CountFrames(frames));
  Step(3);
  // Proves that the sequence was running, without which the unchanged count at the end would mean
  // nothing.
  ASSERT_GT(frames, 0);
  const int before = frames;
  match().GameFinish(false);
  Step(3);
  EXPECT_EQ(frames, before);
}

TEST_F(GameManagerTest, ALostRunShowsTheEndPageAndEntersNoFurtherWave) {
  StartMatch(1);
  // A death with no rebirth left ends the run through the unit-dead list.
  RunData::RebirthNumber = 0;
  FirstPlayerController* player = match().LocalPlayerReferences()->FirstPlayer.get();
  ASSERT_NE(player, nullptr);
  // The damage equals the current health, which is exactly enough to kill. With no rebirth left
  // the match must be finished when this call returns, as no frame is stepped before the checks.
  player->TakeDamage(player->CurrentStats.health, nullptr, false, false, nullptr, 1.0f, true);
  EXPECT_TRUE(player->IsDead);
  EXPECT_EQ(GameManager::matchState(), MatchState::Finish);
  EXPECT_FALSE(match().GameIsWin());
  EXPECT_EQ(clock().PassLevel->text(), "Run lost");
  EXPECT_EQ(analytics->events().back(), "GameFail_1_Txt_Character_Brawler");
  // The page comes sooner after a loss than after a win: here it has opened by 2.6 s, while a won
  // run still shows none at 2.8 s.
  StepSeconds(2.6f);
  EXPECT_EQ(dynamic_cast<combat_test::CountingEndPage&>(*clock().EndPage).showPageCalls, 1);
  // Turning the debug switch on after the end must not revive the run. The five seconds are longer
  // than the 3 s wave, so a clock that was still running would show it.
  match().IsDebug = true;
  StepSeconds(5.0f);
  EXPECT_EQ(spawner().enteredWaves.size(), 1u);
  EXPECT_EQ(UIMatchInfor::GameTimeLeft, 3);  // the clock stood still
}

TEST_F(GameManagerTest, PauseAndResumeRaiseTheStateTwiceAndStopTheClock) {
  StartMatch(0);
  // The pause starts at a known second, so the same reading after three seconds of stepping shows
  // that the clock stood still.
  StepToSecond(2);
  states.clear();
  match().GamePause(true);
  EXPECT_EQ(engine::Time::timeScale(), 0.0f);
  StepSeconds(3.0f);
  EXPECT_EQ(clock().GetCurrentTime(), 2);
  match().GamePause(false);
  EXPECT_EQ(engine::Time::timeScale(), 1.0f);
  // The true marks Playing as a resume. A wave start raises the same state with false, which is
  // how listeners can tell the two apart.
  EXPECT_EQ(states,
            (std::vector<std::pair<MatchState, bool>>{{MatchState::Pause, false}, {MatchState::Playing, true}}));
  // Slightly more than one second, so the clock passes the next full second whatever fraction had
  // run before the pause.
  StepSeconds(1.05f);
  EXPECT_EQ(clock().GetCurrentTime(), 3);
}

TEST_F(GameManagerTest, ARetryRestartsTheSameRunAndSendsTheStartEventAgain) {
  StartMatch(1);
  StepToSecond(1);
  CharacterCard* character = RunData::CurrentCharacter;
  WeaponCard* weapon = RunData::StartingWeapon;
  DifficultyCard* difficulty = RunData::Difficulty;
  RunData::Gold = 500;
  // The reference turns false once its object is destroyed, which shows that the reload replaced
  // the match instead of reusing it.
  engine::Ref<GameManager> first(&match());

  // The end page's retry; the run keeps its difficulty record.
  GameManager::GameIsRetry = true;
  // Index and record are made to differ on purpose. The settings must still be those of D1, while
  // the start event is built from the index and so reads StartGame_0.
  GameManager::GameDifficulty = 0;  // not looked up again
  LoadGameLevel();
  EXPECT_FALSE(first);
  ASSERT_NE(GameManager::Instance(), nullptr);
  EXPECT_FALSE(GameManager::GameIsRetry);
  // The 500 set above is gone: a retry resets the gold to its starting 30, although character,
  // weapon and difficulty are kept.
  EXPECT_EQ(RunData::Gold, 30);
  EXPECT_EQ(RunData::CurrentCharacter, character);
  EXPECT_EQ(RunData::StartingWeapon, weapon);
  EXPECT_EQ(RunData::Difficulty, difficulty);
  ASSERT_TRUE(StepUntil([] { return GameManager::matchState() == MatchState::Playing; }, 10));
  EXPECT_EQ(GameManager::GameDifficultySettings().DifficultyName, "D1");
  EXPECT_EQ(UIMatchInfor::GameTimeLeft, 3);
  EXPECT_EQ(analytics->events(), (std::vector<std::string>{"scene_Splash", "StartGame_1_Txt_Character_Brawler",
                                                           "StartGame_0_Txt_Character_Brawler"}));
}

TEST_F(GameManagerTest, TheEndOfTheSceneClearsTheElevenSceneCachesInOrder) {
  // The clear functions registered below can be called after this test has ended, so the list they
  // write to is static. The static initialiser registers them once per process, even when the test
  // is repeated.
  static std::vector<std::string> journal;
  static const bool registered = [] {
    for (std::string_view name : SceneCaches::Order)
      SceneCaches::Register(name, [name] { journal.emplace_back(name); });
    return true;
  }();
  ASSERT_TRUE(registered);
  // Discards names written by scenes that ended earlier in the same process, so the order check
  // sees this scene's end alone.
  journal.clear();

  StartMatch(1);
  UIMatchInfor* clockBefore = UIMatchInfor::Instance();
  // These calls are made for their side effect: Instance fills the cache, so the null checks below
  // show a real clearing.
  EffectPoolManager::Instance();
  ProjectilesPool::Instance();
  MapMananger::Instance();
  MainService::Instance();
  // The hook is set while the match lives and must be empty again after it, or it would lead into
  // a scene object that is gone.
  EXPECT_TRUE(ExtensionsProviders::WorldToViewportPoint);
  engine::Destroy(match().gameObject());
  Step();
  EXPECT_FALSE(ExtensionsProviders::WorldToViewportPoint);
  EXPECT_EQ(journal, std::vector<std::string>(SceneCaches::Order.begin(), SceneCaches::Order.end()));
  // The caches were emptied: the next use searches the scene again.
  EXPECT_EQ(SceneSingleton<UIMatchInfor>::Cached(), nullptr);
  EXPECT_EQ(SceneSingleton<EffectPoolManager>::Cached(), nullptr);
  EXPECT_EQ(SceneSingleton<ProjectilesPool>::Cached(), nullptr);
  EXPECT_EQ(SceneSingleton<MapMananger>::Cached(), nullptr);
  EXPECT_EQ(SceneSingleton<MainService>::Cached(), nullptr);
  EXPECT_EQ(SceneSingleton<GameManager>::Cached(), nullptr);
  // The clock object itself is still in the scene, so the fresh search finds the same one:
  // clearing forgets the pointer and destroys nothing.
  EXPECT_EQ(UIMatchInfor::Instance(), clockBefore);

  engine::LogCapture log;
  // A name outside the fixed order is refused and logged, since there would be no place for it in
  // the clearing sequence.
  EXPECT_FALSE(SceneCaches::Register("NotASingleton", [] {}));
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "NotASingleton"));
}

TEST_F(GameManagerTest, ACacheSceneNameIsRegisteredOncePerWave) {
  StartMatch(1);
  engine::LogCapture log;
  // A repeated name returns an invalid scene and leaves the six entries as they were. GetScene
  // behaves differently: it hands back the existing scene for a known name, and for an unknown one
  // creates a scene and adds it at the end.
  EXPECT_FALSE(match().CreateCacheScene("EffectScene").IsValid());
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "EffectScene"));
  EXPECT_EQ(match().cacheScenes().size(), 6u);
  EXPECT_EQ(match().GetScene("EffectScene"), EffectPoolManager::Instance()->m_EffectScene);
  const engine::Scene extra = match().GetScene("ExtraScene");
  EXPECT_TRUE(extra.isLoaded());
  EXPECT_EQ(match().cacheScenes().back().first, "ExtraScene");
}

TEST_F(GameManagerTest, AMissingPlayerTemplateOrWaveRecordIsLoggedAndTheMatchGoesOn) {
  SetUpRun(1);
  // The data is spoiled after SetUpRun and before the load that reads it. The capture is opened
  // before the load as well, because the missing template is reported during it.
  data().LocalPlayerTemplate = "Prefabs/NoSuchPlayer";
  data().AllWaveData.clear();
  engine::LogCapture log;
  LoadGameLevel();
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Prefabs/NoSuchPlayer"));
  // The match has to bear this null for the whole wave that follows.
  EXPECT_EQ(match().LocalPlayerReferences(), nullptr);
  ASSERT_TRUE(StepUntil([] { return GameManager::matchState() == MatchState::Playing; }, 10));
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "no wave data for wave 0"));
  // The wave keeps its length; only the groups of every wave come.
  ASSERT_TRUE(StepUntil([] { return GameManager::matchState() == MatchState::Shoping; }));
  EXPECT_EQ(Handed(), (std::vector<std::pair<std::string, int>>{{"every wave", 2}}));
}

TEST_F(GameManagerTest, AWaveListShorterThanTheWaveLengthsIsLoggedAtTheRunsStart) {
  SetUpRun(0);  // three wave lengths
  // Two records against three wave lengths: the shortage is reported at the start, before any wave
  // lacks its data.
  data().AllWaveData.resize(2);
  engine::LogCapture log;
  LoadGameLevel();
  ASSERT_TRUE(StepUntil([] { return GameManager::matchState() == MatchState::Playing; }, 30));
  EXPECT_TRUE(log.Contains("AllWaveData holds 2 waves, fewer than the 3 of LevelTime"));
}

// Without wave lengths no wave is ever the last and the run would never end.
TEST_F(GameManagerTest, ADifficultyWithoutWaveLengthsIsADataErrorAndTheRunDoesNotStart) {
  SetUpRun(1);
  data().AllGameDifficultySettings.at(1).LevelTime.clear();
  // An empty text means that the list has no fault. Difficulty 0 is left untouched to show that
  // the check looks at the one index it is given.
  EXPECT_EQ(GameManager::WaveListFault(0), "");
  EXPECT_EQ(GameManager::WaveListFault(1),
            "Singletons/GameData: AllGameDifficultySettings[1].LevelTime: no wave lengths (missing, empty or not a "
            "list)");
  engine::LogCapture log;
  LoadGameLevel();
  // Two seconds are many times the 0.1 s start delay, so a match still in Wait has refused to
  // start and is not merely slow.
  StepSeconds(2.0f);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "AllGameDifficultySettings[1].LevelTime"));
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "the run does not start"));
  EXPECT_EQ(GameManager::matchState(), MatchState::Wait);
  EXPECT_TRUE(spawner().enteredWaves.empty());
}

// One wave length is a one-wave run: its only wave is the last.
TEST_F(GameManagerTest, OneWaveLengthIsARunOfOneWave) {
  SetUpRun(1);
  data().AllGameDifficultySettings.at(1).LevelTime = {3};
  LoadGameLevel();
  match().IsDebug = true;
  PagesLeaveAtOnce();
  // The frame limit is generous because the whole run has to fit in: the delay and a 3 s wave.
  ASSERT_TRUE(StepUntil([] { return GameManager::matchState() == MatchState::Finish; }, 60 * 60));
  EXPECT_TRUE(match().GameIsWin());
  EXPECT_EQ(spawner().enteredWaves.size(), 1u);
}

}  // namespace

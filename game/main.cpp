// The game. Until there is a window, it plays one run of the shipped
// catalogue on its own and prints what happened, one JSON object per line:
// a line when each wave starts and ends (with what the spawner made, the
// player's health and each weapon's kills and projectiles), and a summary
// line last. With --headless the frames (1/60 s each) run as fast as they
// can; without, they are paced in real time. A match that cannot start (no scene, no player, no
// wave list) ends with an error line and exit code 1; a bad argument is a
// usage error, exit code 2.
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

#include "combat/RegisterCombatTypes.h"
#include "combat/match/GameLevelScene.h"
#include "combat/match/GameManager.h"
#include "combat/match/MainService.h"
#include "combat/match/UIMatchInfor.h"
#include "combat/player/FirstPlayerController.h"
#include "combat/player/PlayerReferences.h"
#include "combat/projectiles/ProjectilesPool.h"
#include "combat/seams/ADBuyUI.h"
#include "combat/seams/AdMgrHelper.h"
#include "combat/spawn/EntitySpawnerManager.h"
#include "combat/spawn/SpawnerObserver.h"
#include "combat/weapons/WeaponBase.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/io/Random.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Engine.h"
#include "engine/time/FrameClock.h"
#include "engine/time/Time.h"
#include "run_model/cards/CharacterCard.h"
#include "run_model/cards/DifficultyCard.h"
#include "run_model/cards/WeaponCard.h"
#include "run_model/content/GameData.h"
#include "run_model/events/EventHelper.h"
#include "run_model/run/RunData.h"

namespace {

// An hour of game time: far beyond any run.
constexpr int kMaxFrames = 60 * 60 * 60;

void Print(nlohmann::ordered_json line) {
  line["frame"] = engine::Time::frameCount();
  line["time"] = std::round(engine::Time::timeAsDouble() * 1000.0) / 1000.0;
  std::printf("%s\n", line.dump().c_str());
  std::fflush(stdout);
}

std::string CharacterName() { return RunData::CurrentCharacter ? RunData::CurrentCharacter->ItemName : std::string(); }

FirstPlayerController* Player() {
  GameManager* match = GameManager::Instance();
  PlayerReferences* references = match ? match->LocalPlayerReferences() : nullptr;
  return references ? references->FirstPlayer.get() : nullptr;
}

// The player's hit points as the wave ends; 0 without a player.
int PlayerHealth() {
  FirstPlayerController* player = Player();
  return player ? player->CurrentStats.health : 0;
}

// Each weapon carried this wave: its card, its kills and the projectiles it
// asked for.
nlohmann::ordered_json WeaponLines() {
  nlohmann::ordered_json list = nlohmann::ordered_json::array();
  if (FirstPlayerController* player = Player())
    for (const auto& weapon : player->CurrentWeapons) {
      if (!weapon) continue;
      list.push_back({{"weapon", weapon->WeaponStats ? weapon->WeaponStats->ItemName : std::string()},
                      {"kills", weapon->NumberEnmiesKilledThisWave},
                      {"projectiles", weapon->ProjectilesShotThisWave}});
    }
  return list;
}

// Coins still lying in the arena at the wave's end.
int CoinsLying() {
  MainService* services = MainService::Instance();
  if (!services) return 0;
  int lying = 0;
  for (const auto& coin : services->m_Golds)
    if (coin) ++lying;
  return lying;
}

int BoxesQueued() {
  MainService* services = MainService::Instance();
  return services ? static_cast<int>(services->ConsumablesToProcess.size()) : 0;
}

// What the set-up page does: a fresh run with the first character, its first
// starting weapon and the chosen difficulty.
bool SetUpRun(int difficulty) {
  GameData* data = GameData::Instance();
  if (!data || data->AllCharacter.empty() || data->AllDifficulty.empty()) return false;
  if (difficulty < 0 || difficulty >= static_cast<int>(data->AllDifficulty.size())) return false;
  GameManager::GameDifficulty = difficulty;
  GameManager::GameIsRetry = false;
  GameManager::InstallHooks();
  RunData::Reset(false);
  CharacterCard* character = data->AllCharacter.front();
  RunData::AddCharacter(character);
  WeaponCard* weapon = nullptr;
  if (character && !character->FirstWeapons.empty())
    weapon = character->FirstWeapons.front();
  else if (!data->AllWeapon.empty())
    weapon = data->AllWeapon.front();
  RunData::AddWeapon(weapon, true);
  RunData::SetDifficulty(data->AllDifficulty[static_cast<std::size_t>(difficulty)]);
  RunData::AddStartingItem();
  RunData::InitElitesSpawn();
  return true;
}

int Run(bool headless, int difficulty) {
  // The player's progress lives in a file; a headless simulation keeps its
  // wins in memory so it never unlocks anything in the player's own save.
  if (!headless) engine::PlayerPrefs::UseFileStore(engine::PlayerPrefs::DefaultFile());
  if (!SetUpRun(difficulty)) {
    Print({{"event", "error"}, {"message", "the catalogue has no such character or difficulty"}});
    return 1;
  }

  // A rebirth offer is taken, its ads completing at once.
  AdMgrHelper::CompleteRewarded = true;
  ADBuyUI::ShownHandler = [](ADBuyUI& dialog) { dialog.PressYes(); };

  int wavesCleared = 0;
  bool finished = false;
  bool won = false;
  // What the spawner did this wave: groups handed over, markers shown, units
  // placed (from a pool or new), objects made new, the most enemies alive.
  SpawnerWaveCounts counts;
  EventHelper::onMatchStateChange.Add([&](MatchState state, bool is_continue) {
    const int wave = RunData::GameWave;
    if (state == MatchState::Wait) {
      // Between waves the level-up page and the shop choose by themselves.
      if (GameManager* match = GameManager::Instance()) {
        match->IsDebug = true;
        if (match->EntitySpawnerManager) match->EntitySpawnerManager->AddObserver(&counts);
      }
    } else if (state == MatchState::Playing && !is_continue) {
      const auto& lengths = GameManager::GameDifficultySettings().LevelTime;
      const int length =
          wave >= 0 && wave < static_cast<int>(lengths.size()) ? lengths[static_cast<std::size_t>(wave)] : 0;
      Print({{"event", "wave_start"}, {"wave", wave + 1}, {"length", length}});
    } else if (state == MatchState::Shoping || state == MatchState::Finish) {
      const bool win =
          state == MatchState::Shoping || (GameManager::Instance() && GameManager::Instance()->GameIsWin());
      if (win) ++wavesCleared;
      Print({{"event", "wave_end"},
             {"wave", wave + 1},
             {"outcome", state == MatchState::Shoping ? "cleared" : (win ? "won" : "lost")},
             {"groups", counts.groups},
             {"markers", counts.markers},
             {"units_placed", counts.placed},
             {"units_made", counts.created},
             {"most_enemies_alive", counts.peakEnemies},
             {"seconds_left", UIMatchInfor::GameTimeLeft},
             {"player_health", PlayerHealth()},
             {"weapons", WeaponLines()},
             {"kills", counts.kills()},
             {"projectiles_made", ProjectilesPool::Instance() ? ProjectilesPool::Instance()->ProjectilesMade() : 0},
             {"projectiles_reused", ProjectilesPool::Instance() ? ProjectilesPool::Instance()->ProjectilesReused() : 0},
             {"materials", RunData::Gold},
             {"level", RunData::CurrentLevel},
             {"experience", RunData::CurrentXp},
             {"coins_lying", CoinsLying()},
             {"boxes_queued", BoxesQueued()}});
      if (state == MatchState::Finish) {
        finished = true;
        won = win;
      }
    }
  });
  // The end-of-run page opens after the last banner: the run is over.
  EventHelper::onEndWaveTimeout.Add([&] {
    if (finished) engine::Engine::Quit();
  });

  if (const std::string fault = GameManager::WaveListFault(difficulty); !fault.empty()) {
    Print({{"event", "error"}, {"message", "the match cannot start: " + fault}});
    return 1;
  }

  engine::SceneManager::SetBuildList({GameLevelScene::Definition()});
  engine::SceneManager::LoadScene(GameLevelScene::Name);

  engine::ManualClock manual;
  engine::RealClock real;
  engine::FrameClock& clock = headless ? static_cast<engine::FrameClock&>(manual) : real;
  // The first frame loads the scene and wakes the match, which makes the player.
  const int firstFrames = engine::Engine::Run(clock, 1);
  GameManager* match = GameManager::Instance();
  if (!match) {
    Print({{"event", "error"}, {"message", "the match cannot start: the game scene holds no match controller"}});
    return 1;
  }
  if (!match->LocalPlayerReferences()) {
    Print({{"event", "error"},
           {"message", "the match cannot start: no player from " + GameData::Path() + ": LocalPlayerTemplate \"" +
                           GameData::Instance()->LocalPlayerTemplate + "\""}});
    return 1;
  }
  engine::Engine::Run(clock, kMaxFrames - firstFrames);

  Print({{"event", "summary"},
         {"result", finished ? (won ? "win" : "lose") : "unfinished"},
         {"waves_cleared", wavesCleared},
         {"difficulty", difficulty},
         {"character", CharacterName()}});
  return finished ? 0 : 1;
}

}  // namespace

namespace {

// A whole number written in decimal digits only that fits T; nothing else.
template <class T>
std::optional<T> WholeNumber(std::string_view text) {
  T value{};
  if (text.empty() || text.front() < '0' || text.front() > '9') return std::nullopt;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

int Usage(const std::string& problem) {
  std::fprintf(stderr, "game: %s\nusage: game [--headless] [--difficulty=N] [--seed=N]\n", problem.c_str());
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  bool headless = false;
  int difficulty = 0;
  std::optional<std::uint32_t> seed;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (arg == "--headless") {
      headless = true;
    } else if (arg.starts_with("--difficulty=")) {
      const auto value = WholeNumber<int>(arg.substr(13));
      if (!value) return Usage("--difficulty takes a whole number, not \"" + std::string(arg.substr(13)) + "\"");
      difficulty = *value;
    } else if (arg.starts_with("--seed=")) {
      seed = WholeNumber<std::uint32_t>(arg.substr(7));
      if (!seed)
        return Usage("--seed takes a whole number up to 4294967295, not \"" + std::string(arg.substr(7)) + "\"");
    } else {
      return Usage("unknown argument \"" + std::string(arg) + "\"");
    }
  }
  RegisterCombatTypes();
  // Without a seed the generator keeps its own start, as every run did before.
  if (seed) engine::Random::InitState(static_cast<int>(*seed));
  return Run(headless, difficulty);
}

#include "game/HeadlessRun.h"
#include "game/AdWatcher.h"
#include "game/HeadlessPilot.h"
#include "game/SetupPilot.h"
#include "game/StartupRun.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include "combat/RegisterCombatTypes.h"
#include "combat/audio/AudioManager.h"
#include "combat/feedback/EffectPoolManager.h"
#include "combat/feedback/TipManager.h"
#include "combat/match/GameLevelScene.h"
#include "combat/match/GameManager.h"
#include "combat/match/MainService.h"
#include "combat/match/UIMatchInfor.h"
#include "combat/player/FirstPlayerController.h"
#include "combat/player/PlayerReferences.h"
#include "combat/projectiles/ProjectilesPool.h"
#include "combat/spawn/EntitySpawnerManager.h"
#include "combat/spawn/SpawnerObserver.h"
#include "combat/weapons/WeaponBase.h"
#include "engine/core/FrameHooks.h"
#include "engine/core/Template.h"
#include "engine/core/World.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/io/Random.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Engine.h"
#include "engine/time/FrameClock.h"
#include "engine/time/Time.h"
#include "interface/pages/UIGameFinish.h"
#include "interface/sound/MusicManager.h"
#include "run_model/cards/CharacterCard.h"
#include "run_model/cards/DifficultyCard.h"
#include "run_model/cards/WeaponCard.h"
#include "run_model/content/GameData.h"
#include "run_model/events/EventHelper.h"
#include "run_model/run/RunData.h"

namespace {

// An hour of game time: far beyond any run.
constexpr int kMaxFrames = 60 * 60 * 60;

const game::LineSink* sink = nullptr;

void Print(nlohmann::ordered_json line) {
  line["frame"] = engine::Time::frameCount();
  line["time"] = std::round(engine::Time::timeAsDouble() * 1000.0) / 1000.0;
  if (sink && *sink) (*sink)(line.dump());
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

// Texts the floating text showed and dropped at its cap, effects the pools
// played and refused at theirs; the managers keep running totals.
struct FeedbackCounts {
  long long textsShown = 0, textsDropped = 0, effectsPlayed = 0, effectsRefused = 0;
  FeedbackCounts operator-(const FeedbackCounts& o) const {
    return {textsShown - o.textsShown, textsDropped - o.textsDropped, effectsPlayed - o.effectsPlayed,
            effectsRefused - o.effectsRefused};
  }
};

FeedbackCounts Feedback() {
  FeedbackCounts c;
  if (TipManager* tips = TipManager::Instance()) {
    c.textsShown = tips->TextsShown();
    c.textsDropped = tips->TextsDropped();
  }
  if (EffectPoolManager* effects = EffectPoolManager::Instance()) {
    c.effectsPlayed = effects->EffectsPlayed();
    c.effectsRefused = effects->EffectsRefused();
  }
  return c;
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

// The card names of a list, in order.
template <class List>
nlohmann::ordered_json Names(const List& cards) {
  nlohmann::ordered_json list = nlohmann::ordered_json::array();
  for (const auto* card : cards)
    if (card) list.push_back(card->ItemName);
  return list;
}

int MaxHealth() {
  FirstPlayerController* player = Player();
  return player ? player->MaxStats.health : 0;
}

// The music and the interface sounds, which live above the match's layer:
// placed in the game scene once it has loaded.
void AddInterfaceSounds() {
  if (auto sounds = engine::Template::Load("Prefabs/InterfaceSounds")) engine::Instantiate(sounds->root());
}

// Whether the wave clock's end-of-run page is open; a scene without the page
// (or its content) has nothing to wait for.
bool EndPageShownOrMissing() {
  UIMatchInfor* clock = UIMatchInfor::Instance();
  auto* page = clock ? dynamic_cast<UIGameFinish*>(clock->EndPage.get()) : nullptr;
  return !page || !page->Content || page->Content->activeInHierarchy();
}

// Whether the catalogue holds the character and the difficulty asked for.
bool CanSetUpRun(const game::RunOptions& options) {
  GameData* data = GameData::Instance();
  const int characters = data ? static_cast<int>(data->AllCharacter.size()) : 0;
  const int character = options.character.value_or(0);
  return data && characters > 0 && character >= 0 && character < characters && options.difficulty >= 0 &&
         options.difficulty < static_cast<int>(data->AllDifficulty.size());
}

int RunImpl(const game::RunOptions& options) {
  const bool headless = options.headless;
  const int difficulty = options.difficulty;
  Print({{"event", "run_start"},
         {"seed", options.seed.value_or(static_cast<std::uint32_t>(engine::Random::kTestSeed))},
         {"difficulty", difficulty}});
  if (options.useSaveFile) engine::PlayerPrefs::UseFileStore(engine::PlayerPrefs::DefaultFile());
  if (!CanSetUpRun(options)) {
    Print({{"event", "error"}, {"message", "the catalogue has no such character or difficulty"}});
    return 1;
  }

  // A rebirth offer is taken and a locked character unlocked: their videos are watched on the ad page.
  AdWatcher adWatcher;
  bool printedSetup = false;

  int wavesCleared = 0;
  int wavesEnded = 0;
  bool finished = false;
  bool won = false;
  // What the spawner did this wave: groups handed over, markers shown, units
  // placed (from a pool or new), objects made new, the most enemies alive.
  SpawnerWaveCounts counts;
  // The mixer's totals when the wave started: the wave line shows this wave's share.
  long soundsStartedBefore = 0, soundsDroppedBefore = 0;
  const auto mixerTotals = [](long& started, long& dropped) {
    AudioManager* mixer = AudioManager::Instance();
    started = mixer ? mixer->SoundsStarted() : 0;
    dropped = mixer ? mixer->SoundsDropped() : 0;
  };
  // The floating text's and the effect pools' totals when the wave started.
  FeedbackCounts feedbackAtStart;
  bool soundsPlaced = false;
  const auto stateToken = EventHelper::onMatchStateChange.Add([&](MatchState state, bool is_continue) {
    const int wave = RunData::GameWave;
    if (state == MatchState::Wait) {
      // A retried run loads a fresh game scene, without the sounds placed in the first.
      if (soundsPlaced && !engine::FindObjectOfType<MusicManager>()) AddInterfaceSounds();
      if (GameManager* match = GameManager::Instance()) {
        if ((options.headless || options.builtInPlayer) && !match->GetComponent<HeadlessPilot>()) {
          auto* pilot = match->gameObject()->AddComponent<HeadlessPilot>();
          pilot->LevelUp().OnVisit = [](const LevelUpVisit& visit) {
            Print({{"event", "level_up"},
                   {"wave", visit.wave},
                   {"boxes_taken", visit.boxesTaken},
                   {"upgrades_chosen", visit.upgradesChosen}});
          };
          pilot->Shop().OnVisit = [](const ShopVisit& visit) {
            Print({{"event", "shop"},
                   {"wave", visit.wave},
                   {"bought", visit.bought},
                   {"rerolls", visit.rerolls},
                   {"materials_left", visit.materialsLeft}});
          };
        }
        if (match->EntitySpawnerManager) match->EntitySpawnerManager->AddObserver(&counts);
      }
    } else if (state == MatchState::Playing && !is_continue) {
      const auto& lengths = GameManager::GameDifficultySettings().LevelTime;
      const int length =
          wave >= 0 && wave < static_cast<int>(lengths.size()) ? lengths[static_cast<std::size_t>(wave)] : 0;
      mixerTotals(soundsStartedBefore, soundsDroppedBefore);
      feedbackAtStart = Feedback();
      Print({{"event", "wave_start"}, {"wave", wave + 1}, {"length", length}});
    } else if (state == MatchState::Shoping || state == MatchState::Finish) {
      const bool win =
          state == MatchState::Shoping || (GameManager::Instance() && GameManager::Instance()->GameIsWin());
      if (win) ++wavesCleared;
      long soundsStarted = 0, soundsDropped = 0;
      mixerTotals(soundsStarted, soundsDropped);
      const FeedbackCounts feedback = Feedback() - feedbackAtStart;
      Print({{"event", "wave_end"},
             {"wave", wave + 1},
             {"outcome", state == MatchState::Shoping ? "cleared" : (win ? "won" : "lost")},
             {"groups", counts.groups},
             {"markers", counts.markers},
             {"units_placed", counts.placed},
             {"units_made", counts.created},
             {"structures_placed", counts.structuresPlaced},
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
             {"boxes_queued", BoxesQueued()},
             {"max_health", MaxHealth()},
             {"bonus_materials", RunData::BonusGold},
             {"items", Names(RunData::Items)},
             {"weapon_cards", Names(RunData::Weapons)},
             {"rebirths_left", RunData::RebirthNumber},
             {"sounds_started", soundsStarted - soundsStartedBefore},
             {"sounds_dropped", soundsDropped - soundsDroppedBefore},
             {"texts_shown", feedback.textsShown},
             {"texts_dropped", feedback.textsDropped},
             {"effects_played", feedback.effectsPlayed},
             {"effects_refused", feedback.effectsRefused}});
      if (options.maxWaves > 0 && ++wavesEnded >= options.maxWaves) engine::Engine::Quit();
      if (state == MatchState::Finish) {
        finished = true;
        won = win;
      }
    }
  });
  // Headless, the run is over once the end-of-run page shows; in a window the
  // player goes on from the page.
  const int endHook =
      !headless ? -1 : engine::AddFrameHook(engine::FramePhase::EndOfFrame, [&](const engine::FrameTimes&) {
        if (finished && EndPageShownOrMissing()) engine::Engine::Quit();
      });
  // The listeners hold this run's locals: they leave with it, on every return.
  struct Leave {
    decltype(stateToken) state;
    int end;
    ~Leave() {
      EventHelper::onMatchStateChange.Remove(state);
      if (end >= 0) engine::RemoveFrameHook(end);
    }
  } leave{stateToken, endHook};

  if (const std::string fault = GameManager::WaveListFault(difficulty); !fault.empty()) {
    Print({{"event", "error"}, {"message", "the match cannot start: " + fault}});
    return 1;
  }

  engine::ManualClock manual;
  engine::RealClock real;
  // A screenshot is played by the built-in player on frames of 1/60 s too, so
  // its start-up (and everything after) does not hang on the wall clock.
  const bool fixedFrames = headless || options.builtInPlayer;
  engine::FrameClock& clock = fixedFrames ? static_cast<engine::FrameClock&>(manual) : real;
  // The start-up scenes lead to the menu and its set-up page.
  const auto startup = game::RunStartup(options.agreeForPlayer, clock, [] {
    Print({{"event", "startup"}, {"source", game::StartupSource()}, {"menu_frame", engine::Time::frameCount()}});
    GameManager::GameIsRetry = false;
  });
  if (options.agreeForPlayer && !startup->menuBuilt) {
    Print({{"event", "error"}, {"message", "the start-up scenes did not reach the menu"}});
    return 1;
  }
  // The built-in player sets the run up on the page; the frame after start
  // loads the game scene and wakes the match, which makes the player. In a
  // window the player answers the consent page and the set-up page: the
  // window's frames run it all.
  int firstFrames = 0;
  if (options.agreeForPlayer) {
    SetupPilot setup({options.character, options.weapon, difficulty});
    while (!GameManager::Instance() && !engine::Engine::hasQuit() && firstFrames < kMaxFrames) {
      if (!setup.Step()) {
        Print({{"event", "error"}, {"message", "the run cannot be set up: " + setup.Fault()}});
        return 1;
      }
      if (setup.Started() && !printedSetup) {
        const SetupPilot::Outcome& chosen = setup.Result();
        Print({{"event", "setup"},
               {"character", chosen.character},
               {"weapon", chosen.weapon},
               {"difficulty", chosen.difficulty},
               {"difficulty_unlocked", chosen.difficultyUnlocked},
               {"ads_watched", chosen.adsWatched}});
        printedSetup = true;
      }
      firstFrames += engine::Engine::Run(clock, 1);
    }
  }
  GameManager* match = GameManager::Instance();
  if (!match && options.agreeForPlayer) {
    Print({{"event", "error"}, {"message", "the match cannot start: the game scene holds no match controller"}});
    return 1;
  }
  if (match && !match->LocalPlayerReferences()) {
    Print({{"event", "error"},
           {"message", "the match cannot start: no player from " + GameData::Path() + ": LocalPlayerTemplate \"" +
                           GameData::Instance()->LocalPlayerTemplate + "\""}});
    return 1;
  }
  AddInterfaceSounds();
  soundsPlaced = true;
  if (options.frames) {
    if (const std::optional<int> code = options.frames(kMaxFrames - firstFrames)) return *code;
  } else {
    engine::Engine::Run(clock, kMaxFrames - firstFrames);
  }

  Print({{"event", "summary"},
         {"result", finished ? (won ? "win" : "lose") : "unfinished"},
         {"waves_cleared", wavesCleared},
         {"difficulty", difficulty},
         {"character", CharacterName()}});
  return finished || (options.maxWaves > 0 && wavesEnded >= options.maxWaves) ? 0 : 1;
}

}  // namespace

namespace game {

int RunMatch(const RunOptions& options, const LineSink& out) {
  sink = &out;
  const std::uint32_t seed = options.seed.value_or(static_cast<std::uint32_t>(engine::Random::kTestSeed));
  engine::Random::InitState(static_cast<int>(seed));
  const int status = RunImpl(options);
  sink = nullptr;
  return status;
}

}  // namespace game

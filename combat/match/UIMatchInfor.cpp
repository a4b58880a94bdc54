/*
 * Runs a wave's countdown and the spawn schedule that hangs on it. InitData must come before
 * EnterLevel, which looks up the wave's length in those settings and gathers groups from the wave,
 * from GameData and from the elite entries. OnUpdate then acts once per full second: it lowers
 * GameTimeLeft, hands due groups to the spawner, schedules their repeats and drops finished
 * entries last. A group's spawn_timing counts from the wave's start, while the schedule compares
 * seconds left. LevelOver and GameFinish show a banner and reach ShowUIPage through a delayed call
 * by name.
 */
#include "combat/match/UIMatchInfor.h"

#include <algorithm>

#include "combat/audio/AudioManager.h"
#include "combat/base/SceneCaches.h"
#include "combat/base/SceneSingleton.h"
#include "combat/match/GameManager.h"
#include "combat/spawn/EntitySpawnerManager.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/TestReset.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/io/Format.h"
#include "engine/io/Log.h"
#include "engine/io/Random.h"
#include "engine/render/Screen.h"
#include "engine/render/Sprite.h"
#include "engine/time/Time.h"
#include "engine/tween/PropertyTweens.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "run_model/content/ElitesSpawn.h"
#include "run_model/content/GameData.h"
#include "run_model/content/WaveData.h"
#include "run_model/content/WaveGroupData.h"
#include "run_model/content/WaveUnitData.h"
#include "run_model/events/EventHelper.h"
#include "run_model/run/ItemService.h"
#include "run_model/run/RunData.h"
#include "run_model/stats/ExtensionsStatic.h"
#include "run_model/text/GameText.h"

int UIMatchInfor::GameTimeLeft = 0;

namespace {

constexpr const char* kRedCountDown = "<color=#BB0F12>{0}</color>";

void FadeTo(engine::RawImage& image, float alpha, float duration, float delay = 0.0f) {
  engine::RawImage* target = &image;
  engine::DOFade(
      image, [target] { return target->color(); }, [target](const engine::Color& c) { target->SetColor(c); }, alpha,
      duration)
      .SetDelay(delay);
}

void SetText(const engine::Ref<engine::Text>& text, std::string value) {
  if (text) text->SetText(std::move(value));
}
}  // namespace

UIMatchInfor::UIMatchInfor() = default;

// A copy (from the scene's template) takes the scene's settings, none of the
// running state.
UIMatchInfor::UIMatchInfor(const UIMatchInfor& other)
    : TickableBase(other),
      CountDownTime(other.CountDownTime),
      GameRound(other.GameRound),
      PassLevel(other.PassLevel),
      Backround(other.Backround),
      TipImage(other.TipImage),
      FailSprite(other.FailSprite),
      TickSounds(other.TickSounds),
      EndPage(other.EndPage) {}

UIMatchInfor::~UIMatchInfor() = default;

UIMatchInfor* UIMatchInfor::Instance() { return SceneSingleton<UIMatchInfor>::Get(); }
void UIMatchInfor::ClearInstance() { SceneSingleton<UIMatchInfor>::Clear(); }

void UIMatchInfor::Awake() {
  TickableBase::Awake();
  SetText(PassLevel, "");
  // Scaled to nothing rather than disabled: LevelOver and a win grow it back to 1, a loss sets it
  // to 1 directly.
  if (TipImage) TipImage->transform()->SetLocalScale({0, 0, 0});
}

void UIMatchInfor::Start() {
  if (GameManager* match = GameManager::Instance()) m_SpawnerManger = match->EntitySpawnerManager;
}

void UIMatchInfor::OnDestroy() { TickableBase::OnDestroy(); }

void UIMatchInfor::InitData(const GameDifficultySettings& settings, int difficulty) {
  m_GameDifficultySettings = settings;
  m_Difficulty = difficulty;
}

// The list holds plain pointers to the groups inside waveData and GameData, so both must stay in
// place for the whole wave. The repeat schedule is not emptied here: without a CleaupRoom between
// waves, old repeats would run on in the new one.
void UIMatchInfor::EnterLevel(const WaveData& waveData) {
  m_Time = 0.0f;
  m_CurrentWaveGroupData.clear();
  for (const WaveGroupData& group : waveData.GroupsData) m_CurrentWaveGroupData.push_back(&group);

  if (Backround) {
    engine::DOKill(*Backround);
    Backround->SetAlpha(0.0f);
  }

  const int wave = RunData::GameWave;
  const auto& times = m_GameDifficultySettings.LevelTime;
  if (wave >= 0 && wave < static_cast<int>(times.size())) {
    GameTimeLeft = times[static_cast<std::size_t>(wave)];
  } else {
    engine::Log::Error(
        engine::Format("UIMatchInfor: the difficulty has no length for wave {0}; the wave ends at once", wave));
    // The first full second takes this to -1, which OnUpdate treats as time up.
    GameTimeLeft = 0;
  }
  // Kept as the wave's full length, since GameTimeLeft changes each second and the schedule needs
  // both to convert between elapsed and remaining time.
  m_GameDuration = GameTimeLeft;

  SetText(GameRound, GameText::FormatTranslation("Txt_GameUI_Wave", {std::to_string(wave + 1)}));
  ShowCountDown();

  if (GameData* data = GameData::Instance())
    for (const WaveGroupData& group : data->GroupsDataInAllWaves) m_CurrentWaveGroupData.push_back(&group);
  AddEliteGroups();
}

void UIMatchInfor::AddEliteGroups() {
  GameData* data = GameData::Instance();
  if (!data) return;
  const int wave = RunData::GameWave;
  for (const ElitesSpawn& entry : RunData::ElitesSpawn) {
    if (entry.Wave != wave) continue;
    if (entry.Type == EliteType::ELITE) {
      // A clone, because units are added to it below and the shared EliteGroup must not collect
      // them from wave to wave.
      auto group = std::make_unique<WaveGroupData>(data->EliteGroup.Clone());
      if (ItemService* items = ItemService::Instance()) {
        for (MonsterSettings* monster : items->Elites) {
          if (!monster || monster->Settings != entry.UnitStats) continue;
          auto unit = std::make_unique<WaveUnitData>();
          unit->UnitType = EntityType::BOSS;
          unit->UnitData = monster;
          // The group keeps a plain pointer while m_EliteUnits takes ownership on the next line;
          // moving the unique_ptr does not move the unit, so the pointer stays good.
          group->wave_units_data.push_back(unit.get());
          m_EliteUnits.push_back(std::move(unit));
        }
      }
      m_CurrentWaveGroupData.push_back(group.get());
      m_EliteGroups.push_back(std::move(group));
    } else if (entry.Type == EliteType::HORDE) {
      // min_wave and max_wave count from 1 and are both inclusive, while GameWave counts from 0:
      // wave index 4 is tested as 5.
      for (const WaveGroupData& group : data->HordeGroups)
        if (group.min_wave <= wave + 1 && wave + 1 <= group.max_wave) m_CurrentWaveGroupData.push_back(&group);
    }
    // At most one entry applies to a wave.
    break;
  }
}

void UIMatchInfor::ShowCountDown() {
  if (GameTimeLeft > 6) {
    SetText(CountDownTime, std::to_string(GameTimeLeft));
    return;
  }
  if (AudioManager* audio = AudioManager::Instance()) audio->Play2D(TickSounds, 0.0f, 0.1f, true);
  SetText(CountDownTime, engine::Format(kRedCountDown, GameTimeLeft));
}

void UIMatchInfor::OnUpdate() {
  if (GameManager::matchState() != MatchState::Playing) return;
  m_Time += engine::Time::deltaTime();
  if (m_Time < 1.0f) return;

  // Whatever the frame held beyond the whole second is dropped.
  GameTimeLeft -= 1;
  m_Time = 0.0f;
  ShowCountDown();

  // Checked before the groups, so nothing is handed to the spawner in the second the time runs
  // out.
  if (GameTimeLeft < 1) {
    if (GameManager* match = GameManager::Instance()) match->GameRoundOver();
    return;
  }

  const int treesStartWave = ExtensionsStatic::GetEffect<int>(RunData::Effects, "trees_start_wave");
  for (const WaveGroupData* group : m_CurrentWaveGroupData) {
    // Boss groups ignore their spawn_timing and go out at the first second that their
    // min_difficulty allows. Neutral groups do so too while trees_start_wave is above 0, but just
    // in the first five seconds: in a 30-second wave, while 25 or more are left.
    bool forced = group->is_boss;
    if (!forced) forced = group->is_neutral && treesStartWave > 0 && GameTimeLeft >= m_GameDuration - 5;
    // With a length of 30 and a spawn_timing of 10, the group is due once 20 seconds or fewer are
    // left.
    const bool due = m_GameDuration - group->spawn_timing >= GameTimeLeft;
    // A group above the current difficulty is skipped even when forced; it stays in the list and
    // is tested again each second.
    if (m_Difficulty < group->min_difficulty || (!due && !forced)) continue;

    if (engine::Random::value() <= group->spawn_chance) HandToSpawner(*group);
    // A failed draw still takes the group off the list and keeps its repeats.
    if (group->repeating > 0) AddToRepeat(*group);
    // Queued instead of erased here, since erasing would break the loop running over the same
    // vector.
    m_GroupsToRemove.push(group);
  }

  // Runs after the groups, so a repeat added a moment ago can fire in this same second if its time
  // has already come. Each entry fires at most once per second, even when it is further behind.
  for (std::size_t i = 0; i < m_GroupsToRepeat.size(); ++i) {
    GroupsToRepeat& entry = *m_GroupsToRepeat[i];
    if (entry.nextSpawnTiming >= GameTimeLeft) EmitRepeat(entry);
  }

  while (!m_GroupsToRemove.empty()) {
    auto it = std::find(m_CurrentWaveGroupData.begin(), m_CurrentWaveGroupData.end(), m_GroupsToRemove.front());
    if (it != m_CurrentWaveGroupData.end()) m_CurrentWaveGroupData.erase(it);
    m_GroupsToRemove.pop();
  }
  while (!m_GroupsRepeatToRemove.empty()) {
    // The queue holds plain pointers into m_GroupsToRepeat. The entry lives until the erase below
    // frees it, after which the pointer is just popped.
    GroupsToRepeat* done = m_GroupsRepeatToRemove.front();
    auto it = std::find_if(m_GroupsToRepeat.begin(), m_GroupsToRepeat.end(),
                           [done](const std::unique_ptr<GroupsToRepeat>& e) { return e.get() == done; });
    if (it != m_GroupsToRepeat.end()) m_GroupsToRepeat.erase(it);
    m_GroupsRepeatToRemove.pop();
  }
}

void UIMatchInfor::HandToSpawner(const WaveGroupData& group) {
  if (m_SpawnerManger) m_SpawnerManger->OnGroupSpawnTimingReached(group);
}

// The first repeat is placed one interval after the group's own spawn_timing, even if the group
// was forced out earlier: length 30, timing 10 and interval 3 give 17 seconds left.
void UIMatchInfor::AddToRepeat(const WaveGroupData& group) {
  m_GroupsToRepeat.push_back(std::make_unique<GroupsToRepeat>(
      &group, group.repeating, group.repeating_interval, group.reduce_repeating_interval, group.min_repeating_interval,
      m_GameDuration - group.spawn_timing - group.repeating_interval));
}

void UIMatchInfor::EmitRepeat(GroupsToRepeat& entry) {
  if (entry.groupData) HandToSpawner(*entry.groupData);
  entry.repeating -= 1;
  if (entry.repeating <= 0) m_GroupsRepeatToRemove.push(&entry);
  // The interval shrinks before it is used, down to its minimum. With interval 5, reduction 1,
  // minimum 3 and a repeat at 15 seconds left, the next ones come at 11, 8 and 5.
  entry.repeating_interval =
      std::max(entry.min_repeating_interval, entry.repeating_interval - entry.reduce_repeating_interval);
  entry.nextSpawnTiming -= entry.repeating_interval;
}

std::string UIMatchInfor::GetMatchProcess() const {
  return engine::FormatPercent(static_cast<float>(RunData::GameWave) / 19.0f, 0);
}

void UIMatchInfor::LevelOver() {
  SetText(PassLevel, GameText::PassLevel());
  if (TipImage) engine::DOScale(*TipImage->transform(), 1.0f, 0.5f).SetEase(engine::Ease::OutQuart);
  Invoke("ShowUIPage", 2.0f);
}

// On a win the backdrop starts to darken after 1.5 seconds and is done at 2, ahead of the page at
// 3. On a loss the banner takes FailSprite and drops in from half a screen height above its place.
void UIMatchInfor::GameFinish(bool win) {
  if (win) {
    SetText(PassLevel, GameText::GameWin());
    if (TipImage) engine::DOScale(*TipImage->transform(), 1.0f, 0.5f).SetEase(engine::Ease::OutQuart);
    if (Backround) FadeTo(*Backround, 0.5f, 0.5f, 1.5f);
    Invoke("ShowUIPage", 3.0f);
    return;
  }
  if (TipImage) {
    TipImage->SetSprite(FailSprite);
    engine::Transform& tip = *TipImage->transform();
    // Read before the tween is made, as From starts the banner elsewhere and this is the position
    // it must come back to.
    const engine::Vector3 rest = tip.localPosition();
    tip.SetLocalScale({1, 1, 1});
    const float above = static_cast<float>(engine::Screen::height()) * 0.5f;
    engine::DOLocalMove(tip, rest, 0.5f)
        .From(engine::Vector3{rest.x, rest.y + above, rest.z})
        .SetEase(engine::Ease::OutQuart);
  }
  if (PassLevel) {
    PassLevel->SetColor(engine::Color{215.0f / 255.0f, 206.0f / 255.0f, 206.0f / 255.0f, 1.0f});
    PassLevel->SetText(GameText::GameFail());
    engine::Transform& label = *PassLevel->transform();
    label.SetLocalEulerZ(5.0f);
    const engine::Vector3 p = label.localPosition();
    label.SetLocalPosition({p.x, p.y + 20.0f, p.z});
    // The interface has no outline effects yet, so there is none to turn black.
  }
  if (Backround) FadeTo(*Backround, 0.5f, 0.5f);
  Invoke("ShowUIPage", 2.5f);
}

// The match state decides what follows the banner: in Shoping the banner and countdown are put
// away, otherwise the end page opens. The end-of-wave event goes out in both cases.
void UIMatchInfor::ShowUIPage() {
  if (GameManager::matchState() == MatchState::Shoping) {
    SetText(PassLevel, "");
    SetText(CountDownTime, "");
    if (TipImage) engine::DOScale(*TipImage->transform(), 0.0f, 0.5f);
    if (Backround) FadeTo(*Backround, 0.4f, 0.5f);
  } else if (EndPage) {
    EndPage->ShowPage();
  }
  EventHelper::DispatchEndWaveTimeout();
}

// The schedule and the queue of finished repeats must be emptied together, because the queue
// points at entries the schedule owns. The list of groups still waiting is left for EnterLevel to
// replace.
void UIMatchInfor::CleaupRoom() {
  m_GroupsToRepeat.clear();
  m_GroupsToRemove = {};
  m_GroupsRepeatToRemove = {};
}

void RegisterUIMatchInforTypes() {
  ARENA_REGISTER_TYPE(UIMatchInfor, ARENA_FIELD(CountDownTime), ARENA_FIELD(GameRound), ARENA_FIELD(PassLevel),
                      ARENA_FIELD(Backround), ARENA_FIELD(TipImage), ARENA_FIELD(EndPage), ARENA_FIELD(FailSprite),
                      ARENA_FIELD(TickSounds), ARENA_METHOD(ShowUIPage));
  engine::RegisterReset([] { UIMatchInfor::GameTimeLeft = 0; });
  SceneCaches::Register("UIMatchInfor", &UIMatchInfor::ClearInstance);
}

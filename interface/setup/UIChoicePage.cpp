/*
 * Drives the run set-up page: the player picks a character, a weapon and a difficulty, and each
 * pick goes into the static RunData that the run starts from. Start wires the controls, then
 * GenerateShowPlayer spreads the set-up over several frames and sets m_Ready at its end.
 * ChooseCharacter is the hub: it rebuilds the record, puts the difficulty back, and renews the
 * weapon list and the drop-down, which lead on to ChooseWeapon and SelectDifficult.
 * UpdateStartButtonState decides whether the run may start.
 */
#include "interface/setup/UIChoicePage.h"

#include <algorithm>

#include "combat/match/GameManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"
#include "engine/io/Log.h"
#include "engine/io/Resources.h"
#include "engine/scene/SceneManager.h"
#include "engine/tween/PropertyTweens.h"
#include "interface/cards/ParentField.h"
#include "interface/text/UIText.h"
#include "platform/ads/policy/AdMgrHelper.h"
#include "platform/config/ClientStaticConfig.h"
#include "platform/config/Reporter.h"
#include "run_model/cards/CharacterCard.h"
#include "run_model/cards/DifficultyCard.h"
#include "run_model/cards/WeaponCard.h"
#include "run_model/content/GameData.h"
#include "run_model/events/EventHelper.h"
#include "run_model/run/RunData.h"
#include "run_model/save/SaveManager.h"
#include "run_model/text/GameText.h"

namespace {
const char* const Who = "UIChoicePage";

// Gives 0 when the game data is absent, so callers handle that like an empty list.
int DifficultyCount() {
  const GameData* data = GameData::Instance();
  return data ? static_cast<int>(data->AllDifficulty.size()) : 0;
}

int ADNumber() { return ClientStaticConfig::Instance.CharacterADNumber; }

// Tiles appear one after another: index 4 waits 0.2 seconds and is fully visible at 0.35. A tile
// without a CanvasGroup is left as it is.
void FadeIn(UIItemBase* tile, int index) {
  engine::CanvasGroup* group = tile ? tile->CanvasGroup.get() : nullptr;
  if (!group) return;
  group->SetAlpha(0.0f);
  engine::DOFloat(
      *group, [group] { return group->alpha(); }, [group](const float& a) { group->SetAlpha(a); }, 1.0f, 0.15f)
      .SetDelay(static_cast<float>(index) * 0.05f);
}

engine::Toggle* ToggleOf(UIItemBase* tile) {
  return tile ? tile->gameObject()->GetComponent<engine::Toggle>() : nullptr;
}
}  // namespace

// A level is a zero-based difficulty index, with -1 for no record. With five difficulties the
// range is -1 to 4, so 7 reads as 4 and -3 as -1; with none, everything reads as -1.
int UIChoicePage::ClampedLevel(int level) { return std::clamp(level, -1, std::max(DifficultyCount() - 1, -1)); }

// A locked character also counts as usable once its watched-ad count reaches the required number.
bool UIChoicePage::Usable(const CharacterCard* card) {
  return card && (!card->IsLock() || card->GetADPro() >= ADNumber());
}

void UIChoicePage::Start() {
  if (CharacterItemTemplate) CharacterItemTemplate->gameObject()->SetActive(false);
  if (WeaponItemTemplate) WeaponItemTemplate->gameObject()->SetActive(false);
  if (WeaponItemParent) m_WeaponToggleGroup = WeaponItemParent->GetComponent<engine::ToggleGroup>();
  m_WeaponItems.clear();

  // The listeners hold a Ref and check it at each call, so a call that comes after the page is
  // gone does nothing.
  engine::Ref<UIChoicePage> self(this);
  if (CharacterRewardADBtn) {
    // An entry set up in the scene is reused; one is added if there is none, so that front() below
    // has something to return.
    if (CharacterRewardADBtn->triggers().empty()) CharacterRewardADBtn->Add(engine::EventTriggerType::PointerClick);
    CharacterRewardADBtn->triggers().front().callback.AddListener([self](engine::PointerEventData& data) {
      if (UIChoicePage* page = self.get()) page->WatchRewardAD(data);
    });
  }
  if (StartButton)
    StartButton->onClick().AddListener([self] {
      if (UIChoicePage* page = self.get()) page->GameStart();
    });
  if (DifficultDropdown)
    DifficultDropdown->onValueChanged().AddListener([self](int value) {
      if (UIChoicePage* page = self.get()) page->SelectDifficult(value);
    });
  InitDifficultPage();
  // Stays off until GenerateShowPlayer has finished and m_Ready lets UpdateStartButtonState turn
  // it on.
  if (StartButton) StartButton->SetInteractable(false);
  // The run's own hooks, so the record reads what the page equips.
  GameManager::InstallHooks();
  StartCoroutine(GenerateShowPlayer());
  EventHelper::onLanguageChanged.Add(this, &UIChoicePage::OnLanguageChanged);
}

void UIChoicePage::OnDestroy() {
  // Nothing when Start never ran.
  EventHelper::onLanguageChanged.Remove(this, &UIChoicePage::OnLanguageChanged);
}

// Builds the labels at Start and again on a language change. Option i carries danger text i + 1,
// so option 0 shows text 1.
void UIChoicePage::InitDifficultPage() {
  if (!DifficultDropdown) return;
  // Read before the options are cleared, so the same row can be put back afterwards.
  const int value = DifficultDropdown->value();
  std::vector<std::string> options;
  for (int i = 0; i < DifficultyCount(); ++i) options.push_back(GameText::GetDangerText(i + 1));
  // The flag keeps a later relabelling from logging the same error again.
  if (options.empty() && !m_LoggedNoDifficulty) {
    engine::Log::Error(GameData::Path() +
                       ": AllDifficulty is empty; the set-up page offers no difficulty and cannot start a run");
    m_LoggedNoDifficulty = true;
  }
  DifficultDropdown->ClearOptions();
  DifficultDropdown->AddOptions(options);
  // Relabelling keeps the choice.
  DifficultDropdown->SetValueWithoutNotify(value);
  DifficultDropdown->RefreshShownValue();
}

// The order matters: the record is reset first, then the preview is made, then a difficulty is
// equipped, and last a character is chosen, which draws on all three.
engine::Task UIChoicePage::GenerateShowPlayer() {
  co_await engine::WaitForEndOfFrame();
  RunData::Reset(false);
  if (ShowPlayer) {
    engine::GameObject* copy = engine::Instantiate(ShowPlayer->gameObject(), {PreviewX, PreviewY, PreviewZ}, 0.0f);
    if (copy) copy->SetActive(true);
    // From here on the field means the live copy and no longer the template, so later calls reach
    // the visible preview. If the copy fails it becomes null, which the callers check for.
    ShowPlayer = copy ? copy->GetComponent<::ShowPlayer>() : nullptr;
  } else {
    engine::Log::Error(std::string(Who) + ": ShowPlayer is missing; the set-up page shows no preview");
  }
  co_await engine::WaitForEndOfFrame();
  // ChooseCharacter equips m_SelectDifficulty again after rebuilding the record, so one should be
  // set before the first character is chosen.
  if (GameData* data = GameData::Instance(); data && !data->AllDifficulty.empty() && data->AllDifficulty.front())
    EquipDifficulty(data->AllDifficulty.front());
  co_await engine::WaitForEndOfFrame();
  InitCharacterPage();
  engine::Resources::UnloadUnusedAssets();
  // While the first character was being chosen, the start button was held off by this flag; the
  // call below works out its state again.
  m_Ready = true;
  UpdateCharacterLockProgress(m_SelectCharacter);
}

// Makes one tile for each character and selects the first. Without tiles the first card is chosen
// directly, so the page still has a character.
void UIChoicePage::InitCharacterPage() {
  GameData* data = GameData::Instance();
  if (!data || data->AllCharacter.empty()) {
    engine::Log::Error(GameData::Path() + ": AllCharacter is empty; the set-up page offers no character");
    return;
  }
  if (CharacterItemTemplate) {
    engine::Transform* under =
        CharacterItemParent ? CharacterItemParent.get() : CharacterItemTemplate->transform()->parent();
    engine::Ref<UIChoicePage> self(this);
    int i = 0;
    for (CharacterCard* card : data->AllCharacter) {
      engine::GameObject* copy = engine::Instantiate(CharacterItemTemplate->gameObject(), under);
      UIItemBase* tile = copy ? copy->GetComponent<UIItemBase>() : nullptr;
      // Skipped without raising `i`, so a failed copy leaves no gap in the fade-in.
      if (!tile) continue;
      tile->ItemInit(card, [self](UIItemBase* item) {
        if (UIChoicePage* page = self.get()) page->SelectCharacter(item);
      });
      tile->SetLockState();
      FadeIn(tile, i++);
      m_CharacterItems.emplace_back(tile);
    }
  } else {
    engine::Log::Error(std::string(Who) +
                       ": CharacterItemTemplate is missing; the first character is chosen without tiles");
  }
  if (!m_CharacterItems.empty() && m_CharacterItems.front()) {
    UIItemBase* first = m_CharacterItems.front().get();
    if (engine::Toggle* toggle = ToggleOf(first)) toggle->SetIsOn(true);
    // Called directly so that a tile without a toggle is selected too. If the toggle already led
    // here, ChooseCharacter stops at the unchanged card.
    SelectCharacter(first);
  } else {
    ChooseCharacter(data->AllCharacter.front(), nullptr);
  }
}

void UIChoicePage::SelectCharacter(UIItemBase* itemBase) {
  if (!itemBase) return;
  // A tile holding another kind of card gives null, which ChooseCharacter ignores.
  ChooseCharacter(dynamic_cast<CharacterCard*>(itemBase->propertyBase), itemBase);
}

// Switches the whole page to `card`; null or the present character changes nothing. `tile` may be
// null when the page has no tiles.
void UIChoicePage::ChooseCharacter(CharacterCard* card, UIItemBase* tile) {
  if (!card || card == m_SelectCharacter) return;
  m_SelectCharacterItem = tile;
  RunData::ApplyWeaponSelectionBack();
  m_SelectWeapon = nullptr;  // the rebuilt record holds no weapon
  m_SelectCharacter = card;
  RunData::AddCharacter(card);
  // The rebuilt dictionary lost the difficulty: equip it again, once.
  RunData::SetDifficulty(m_SelectDifficulty);
  ShowRecord();
  if (ShowPlayer) ShowPlayer->ShowAppeareance();
  InitWeaponList(card->FirstWeapons);
  if (DifficultDropdown && DifficultyCount() > 0) {
    // The drop-down moves to the difficulty after the best one won. With five difficulties, -1
    // selects option 0, level 2 selects option 3, and level 4 stays at option 4.
    const int stored = card->Level();
    const int level = ClampedLevel(stored);
    if (level != stored)
      engine::Log::Warning(card->ItemName + "_Level: stored " + std::to_string(stored) +
                           " is outside the difficulties; read as " + std::to_string(level));
    // After the top difficulty was won the next one does not exist: the top stays.
    DifficultDropdown->SetValue(std::min(level + 1, DifficultyCount() - 1));
  }
  // Called directly as well, because SelectDifficult need not have run when the drop-down already
  // stood at that row.
  UpdateCharacterLockProgress(card);
  // Has to come last: choosing the weapon and the difficulty above writes their own descriptions
  // into the same text.
  SetStatsText(StatsType::Character);
}

// Also called on a language change, so it reads everything from the selected character and takes
// no arguments.
void UIChoicePage::ShowRecord() {
  if (!m_SelectCharacter) return;
  const int level = ClampedLevel(m_SelectCharacter->Level());
  if (CharacterName) CharacterName->SetText(GameText::Translate(m_SelectCharacter->ItemName));
  if (!RecordText) return;
  RecordText->SetText(level < 0 ? GameText::NoneyetTip() : GameText::GetDangerText(level + 1));
  const GameData* data = GameData::Instance();
  const engine::Color colour = data ? data->GetLevelTextColor(level, 1.0f) : engine::Color::white();
  // The fade is skipped when the colour already fits. One still running has a lower alpha, so it
  // counts as different and starts over.
  if (RecordText->color() != colour) {
    engine::Text* text = RecordText.get();
    engine::DOKill(*text);
    // Starts from the target colour at alpha 0, so only the opacity moves during the half second.
    text->SetColor(colour.WithAlpha(0.0f));
    engine::DOColor(
        *text, [text] { return text->color(); }, [text](const engine::Color& c) { text->SetColor(c); }, colour, 0.5f);
  }
  if (CharacterName) CharacterName->SetColor(colour);
}

// Tiles are reused by position and never destroyed. After a character with three weapons, one with
// two fills tiles 0 and 1 again and hides tile 2. The first unlocked weapon is selected at the
// end.
void UIChoicePage::InitWeaponList(const std::vector<WeaponCard*>& propertyBase) {
  UIItemBase* chosen = nullptr;
  WeaponCard* chosenCard = nullptr;
  if (!WeaponItemTemplate && !propertyBase.empty())
    engine::Log::Error(std::string(Who) +
                       ": WeaponItemTemplate is missing; the first unlocked weapon is chosen without tiles");
  engine::Ref<UIChoicePage> self(this);
  for (std::size_t j = 0; j < propertyBase.size(); ++j) {
    WeaponCard* weapon = propertyBase[j];
    UIItemBase* tile = nullptr;
    if (j < m_WeaponItems.size()) {
      tile = m_WeaponItems[j].get();
    } else if (WeaponItemTemplate) {
      engine::Transform* under = WeaponItemParent ? WeaponItemParent.get() : WeaponItemTemplate->transform()->parent();
      engine::GameObject* copy = engine::Instantiate(WeaponItemTemplate->gameObject(), under);
      tile = copy ? copy->GetComponent<UIItemBase>() : nullptr;
      // Stored even when the copy failed, so that index j in this list keeps matching weapon j.
      m_WeaponItems.emplace_back(tile);
    }
    const bool usable = weapon && !weapon->IsLock();
    // The card is remembered apart from its tile, so a weapon can be chosen even when no tile
    // could be made.
    if (usable && !chosenCard) {
      chosenCard = weapon;
      chosen = tile;
    }
    if (!tile) continue;
    // Locked weapons are hidden, not shown as locked, unlike locked characters.
    if (!usable) {
      tile->gameObject()->SetActive(false);
      continue;
    }
    tile->ItemInit(weapon, [self](UIItemBase* item) {
      if (UIChoicePage* page = self.get()) page->SelectWeapon(item);
    });
    // The template shows its lock mark until the tile knows its weapon.
    tile->SetLockState();
    // The delay follows the place in the list: if weapon 0 is locked, weapon 1 still waits 0.05
    // seconds.
    FadeIn(tile, static_cast<int>(j));
  }
  for (std::size_t j = propertyBase.size(); j < m_WeaponItems.size(); ++j)
    if (m_WeaponItems[j]) m_WeaponItems[j]->gameObject()->SetActive(false);
  if (m_WeaponToggleGroup && !propertyBase.empty()) {
    m_WeaponToggleGroup->SetAllTogglesOff(false);
    // Set without notice because SelectWeapon is called directly below; a notice would choose the
    // weapon a second time.
    if (engine::Toggle* toggle = ToggleOf(chosen)) toggle->SetIsOnWithoutNotify(true);
  }
  if (chosen) {
    SelectWeapon(chosen);
  } else {
    // Reached when no tile stands for the choice. With every weapon locked the card is null, and
    // the page then has no weapon selected.
    ChooseWeapon(chosenCard);
  }
}

void UIChoicePage::SelectWeapon(UIItemBase* itemBase) {
  ChooseWeapon(itemBase ? dynamic_cast<WeaponCard*>(itemBase->propertyBase) : nullptr);
}

// Swaps the starting weapon in the record: the old one out, the new one in. The preview comes last
// because it reads RunData::Weapons.
void UIChoicePage::ChooseWeapon(WeaponCard* card) {
  // Only a weapon still held is taken back.
  if (m_SelectWeapon &&
      std::find(RunData::Weapons.begin(), RunData::Weapons.end(), m_SelectWeapon) != RunData::Weapons.end())
    RunData::RemoveWeapon(m_SelectWeapon);
  m_SelectWeapon = card;
  if (card) SetStatsText(StatsType::Weapon);
  RunData::AddWeapon(m_SelectWeapon, true);
  if (ShowPlayer) ShowPlayer->ShowWeapon();
}

// Runs when the drop-down changes, by hand or through ChooseCharacter. With five difficulties an
// option of 7 is read as 4; an empty list or a null card leaves the present difficulty in place.
void UIChoicePage::SelectDifficult(int value) {
  const int count = DifficultyCount();
  if (count == 0) return;
  if (value < 0 || value >= count) {
    engine::Log::Warning(std::string(Who) + ": difficulty option " + std::to_string(value) +
                         " is past AllDifficulty (" + std::to_string(count) + "); the last is chosen");
    value = std::clamp(value, 0, count - 1);
  }
  // Instance() needs no check here: a count above 0 means that the data was found.
  DifficultyCard* card = GameData::Instance()->AllDifficulty[static_cast<std::size_t>(value)];
  if (!card) return;
  // Must come before EquipDifficulty, which overwrites the pointer to the old card.
  if (m_SelectDifficulty) m_SelectDifficulty->DiscardThis();
  EquipDifficulty(card);
  SetStatsText(StatsType::Difficult);
  UpdateStartButtonState(Usable(m_SelectCharacter));
}

// Keeps three places in step: the static level, the page's own pointer and the run record. `card`
// must not be null; both callers check it first.
void UIChoicePage::EquipDifficulty(DifficultyCard* card) {
  GameManager::GameDifficulty = card->Level();
  m_SelectDifficulty = card;
  RunData::SetDifficulty(card);
}

// Having no difficulty counts as locked, so a run cannot start without one.
bool UIChoicePage::DifficultyLocked() const { return !m_SelectDifficulty || m_SelectDifficulty->IsLock(); }

// `value` says whether the character may be played. The button also needs a finished set-up, no
// run started yet and an unlocked difficulty; the lock mark follows the difficulty alone.
void UIChoicePage::UpdateStartButtonState(bool value) {
  if (StartButton) StartButton->SetInteractable(value && m_Ready && !m_Started && !DifficultyLocked());
  if (DifficultLock) DifficultLock->SetAlpha(DifficultyLocked() ? 1.0f : 0.0f);
}

// With 1 of 3 ads watched, the ad button shows and the text reads "1/3"; at 3 the character is
// usable and the button goes away.
void UIChoicePage::UpdateCharacterLockProgress(CharacterCard* card) {
  const bool waiting = card && !Usable(card);
  if (CharacterRewardADBtn) CharacterRewardADBtn->gameObject()->SetActive(waiting);
  if (waiting && LockProgressTxt)
    LockProgressTxt->SetText(GameText::SafeFormat(
        "{0}/{1}", {std::to_string(card->GetADPro()), std::to_string(ADNumber())}, "LockProgressTxt"));
  UpdateStartButtonState(Usable(card));
}

void UIChoicePage::WatchRewardAD(engine::PointerEventData&) {
  CharacterCard* card = m_SelectCharacter;
  if (!card) return;
  Reporter::Event("RewardAD_Buy_Character");
  engine::Ref<UIChoicePage> self(this);
  // The reward can arrive after another character was picked or the page was closed, so the
  // callback keeps the card and tile of the moment of the click.
  engine::Ref<UIItemBase> tile = m_SelectCharacterItem;
  AdMgrHelper::ShowAD(3, [self, card, tile] {
    card->SetADPro(card->GetADPro() + 1);
    // With 3 required, the third view raises 2 to 3, stores the unlock and refreshes the tile.
    if (card->GetADPro() >= ADNumber()) {
      SaveManager::UpdateLockState(card->ItemName, 1);
      if (UIItemBase* item = tile.get()) item->SetLockState();
    }
    // Only the character still chosen changes the page.
    UIChoicePage* page = self.get();
    if (page && page->m_SelectCharacter == card) page->UpdateCharacterLockProgress(card);
  });
}

void UIChoicePage::GameStart() {
  // One press starts one run.
  if (m_Started) return;
  // UpdateStartButtonState reads this too, so a late reward or difficulty change cannot turn the
  // button on again.
  m_Started = true;
  if (StartButton) StartButton->SetInteractable(false);
  // The record has to be complete before the scene is loaded, since the run carries on from the
  // same static RunData.
  RunData::AddStartingItem();
  RunData::InitElitesSpawn();
  if (LoadPage) LoadPage->SetActive(true);
  engine::SceneManager::LoadScene(GameScene);
}

// Builds the whole description first, then types it into the text over one second. A kind with
// nothing selected gives an empty description.
void UIChoicePage::SetStatsText(StatsType stats) {
  m_Builder.clear();
  switch (stats) {
    case StatsType::Character:
      if (m_SelectCharacter) m_Builder = m_SelectCharacter->GetEffectsText();
      break;
    case StatsType::Weapon:
      if (WeaponCard* weapon = m_SelectWeapon) {
        const int level = weapon->Level();
        const std::string kinds = MapCommaParts(weapon->ItemType, ",", [](std::string_view part) {
          return GameText::SafeFormat(GameText::SECONDARY_FONT_COLOR, {GameText::Translate(part)}, "ItemType");
        });
        const auto numeral = GameText::IntToStringLevelText.find(level);
        const std::string header =
            GameText::SafeFormat("{0} {1}\r\n",
                                 {GameText::Translate(weapon->ItemName),
                                  numeral != GameText::IntToStringLevelText.end() ? numeral->second : std::string()},
                                 "weapon title");
        // Levels count from 1 and the colour formats from 0, so level 1 takes entry 0. A level
        // outside the list keeps the plain title.
        const bool tiered = level >= 1 && level <= static_cast<int>(GameText::LevelColorText.size());
        m_Builder = tiered ? GameText::SafeFormat(GameText::LevelColorText[static_cast<std::size_t>(level - 1)],
                                                  {header}, "LevelColorText")
                           : header;
        m_Builder += kinds + "\r\n" + weapon->GetWeaponStatsText() + weapon->GetEffectsText();
      }
      break;
    case StatsType::Difficult:
      if (m_SelectDifficulty)
        m_Builder = MapCommaParts(m_SelectDifficulty->PropertyDescribe, "\r\n", &GameText::Translate);
      break;
  }
  // Remembered even without a text field; OnLanguageChanged uses it to build the same description
  // again.
  m_CurrentStats = stats;
  if (!InforText) return;
  engine::Text* text = InforText.get();
  // A typing still under way would otherwise go on writing the old description over the new one.
  engine::DOKill(*text);
  text->SetText("");
  engine::DOText(
      *text, [text](const std::string& s) { text->SetText(s); }, m_Builder, 1.0f, true);
}

// Renews texts only: the drop-down is relabelled without notice, so no difficulty is equipped
// again and the run record stays untouched.
void UIChoicePage::OnLanguageChanged() {
  InitDifficultPage();
  ShowRecord();
  SetStatsText(m_CurrentStats);
}

void RegisterUIChoicePageTypes() {
  ARENA_REGISTER_TYPE(
      UIChoicePage, ARENA_FIELD(InforText), ARENA_FIELD(RecordText), ARENA_FIELD(CharacterItemTemplate),
      RegisterParentField(b, "CharacterItemParent", &Self::CharacterItemParent), ARENA_FIELD(CharacterName),
      ARENA_FIELD(WeaponItemTemplate), RegisterParentField(b, "WeaponItemParent", &Self::WeaponItemParent),
      ARENA_FIELD(DifficultDropdown), ARENA_FIELD(DifficultLock), ARENA_FIELD(CharacterRewardADBtn),
      ARENA_FIELD(LockProgressTxt), ARENA_FIELD(LoadPage), ARENA_FIELD(StartButton), ARENA_FIELD(ShowPlayer));
}

#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/task/Task.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "interface/cards/UIItemBase.h"
#include "interface/setup/ShowPlayer.h"
#include "interface/setup/StatsType.h"

class CardBase;
class CharacterCard;
class DifficultyCard;
class WeaponCard;

// The run's set-up page in the menu: a character, one of its starting
// weapons and a difficulty, each written straight into the run record, and
// the start button. Locked characters unlock by watching rewarded videos.
class UIChoicePage : public engine::Component {
 public:
  static constexpr const char* GameScene = "GameLevel";
  // Where the preview stands in the world.
  static constexpr float PreviewX = 0.0f, PreviewY = 7.0f, PreviewZ = 10.0f;

  engine::Ref<engine::Text> InforText;
  engine::Ref<engine::Text> RecordText;
  engine::Ref<UIItemBase> CharacterItemTemplate;
  engine::Ref<engine::Transform> CharacterItemParent;
  engine::Ref<engine::Text> CharacterName;
  engine::Ref<UIItemBase> WeaponItemTemplate;
  engine::Ref<engine::Transform> WeaponItemParent;
  engine::Ref<engine::Dropdown> DifficultDropdown;
  engine::Ref<engine::CanvasGroup> DifficultLock;
  engine::Ref<engine::EventTrigger> CharacterRewardADBtn;
  engine::Ref<engine::Text> LockProgressTxt;
  engine::Ref<engine::GameObject> LoadPage;
  engine::Ref<engine::Button> StartButton;
  engine::Ref<::ShowPlayer> ShowPlayer;

  engine::Ref<engine::ToggleGroup> m_WeaponToggleGroup;
  engine::Ref<UIItemBase> m_SelectCharacterItem;
  std::vector<engine::Ref<UIItemBase>> m_WeaponItems;
  CharacterCard* m_SelectCharacter = nullptr;
  WeaponCard* m_SelectWeapon = nullptr;
  DifficultyCard* m_SelectDifficulty = nullptr;
  StatsType m_CurrentStats = StatsType::Character;

  void Start() override;
  void OnDestroy() override;

  void GameStart();
  void SelectCharacter(UIItemBase* itemBase);
  void SelectWeapon(UIItemBase* itemBase);
  void SelectDifficult(int value);
  void WatchRewardAD(engine::PointerEventData& eventData);
  void OnLanguageChanged();

  void InitDifficultPage();
  void InitCharacterPage();
  void InitWeaponList(const std::vector<WeaponCard*>& propertyBase);
  void UpdateCharacterLockProgress(CharacterCard* card);
  void UpdateStartButtonState(bool value);
  void SetStatsText(StatsType stats);
  engine::Task GenerateShowPlayer();

  // The character tiles made so far, in catalogue order.
  const std::vector<engine::Ref<UIItemBase>>& CharacterItems() const { return m_CharacterItems; }
  // The preview made from the template (none before the set-up has run).
  ::ShowPlayer* Preview() const { return ShowPlayer.get(); }
  // The set-up sequence has run its last step.
  bool Ready() const { return m_Ready; }
  // The text being typed into InforText.
  const std::string& StatsText() const { return m_Builder; }

  // A stored best level read back as a difficulty index: -1 (none) up to the last difficulty.
  static int ClampedLevel(int level);
  // Not locked, or enough ads watched toward it.
  static bool Usable(const CharacterCard* card);

 private:
  void ChooseCharacter(CharacterCard* card, UIItemBase* tile);
  void ChooseWeapon(WeaponCard* card);
  // The match, the page and the run record all take `card`.
  void EquipDifficulty(DifficultyCard* card);
  void ShowRecord();
  bool DifficultyLocked() const;

  std::string m_Builder;
  std::vector<engine::Ref<UIItemBase>> m_CharacterItems;
  bool m_Ready = false;
  bool m_Started = false;
  bool m_LoggedNoDifficulty = false;
};

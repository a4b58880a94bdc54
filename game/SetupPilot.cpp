/*
 * Walks the set-up page through a chain of stages, at most one per Step call, and goes on only
 * once UiClicker reports the last click finished. Step looks the page up afresh, acts on it
 * through UiClicker and names the next stage; only Unlock repeats, until the selected character is
 * usable. A failure goes through Fail and ends the chain for good, while m_Outcome gathers what
 * was really chosen.
 */
#include "game/SetupPilot.h"

#include "engine/core/World.h"
#include "engine/input/ScriptedInput.h"
#include "interface/setup/UIChoicePage.h"
#include "platform/ads/network/DesktopAdNetwork.h"
#include "platform/ads/registry/ADMgr.h"
#include "run_model/cards/CharacterCard.h"
#include "run_model/cards/DifficultyCard.h"
#include "run_model/cards/WeaponCard.h"
#include "run_model/content/GameData.h"
#include "run_model/run/RunData.h"
#include "run_model/save/SaveManager.h"

namespace {
// Ten seconds of frames for the page to come up or a video to be ready.
constexpr int kPatience = 600;
// The pointer the set-up's clicks use.
constexpr int kPointer = 3;

UIChoicePage* Page() { return engine::FindObjectOfType<UIChoicePage>(); }
}  // namespace

SetupPilot::SetupPilot(Choice choice) : m_Choice(choice), m_Clicker(engine::ScriptedInput::Install(), kPointer) {}

// Returns false so that a stage can fail in one statement. Step tests m_Fault before anything
// else, so the first reason is kept and no later stage runs.
bool SetupPilot::Fail(std::string why) {
  m_Fault = std::move(why);
  return false;
}

bool SetupPilot::Step() {
  if (!m_Fault.empty()) return false;
  // Tick comes first so that it still runs in Started: the press on the start button is lifted by
  // the Step after it, so the caller has to keep stepping.
  if (m_Clicker.Tick() || m_Stage == Stage::Started) return true;
  UIChoicePage* page = Page();
  if (!page || !page->Ready()) {
    // Counts waiting frames and gives up on the 601st. The counter is shared with the wait for a
    // video, so stages that get past a wait set it back to 0.
    if (++m_Waited > kPatience) return Fail("the menu showed no set-up page");
    return true;
  }
  const GameData* data = GameData::Instance();
  const auto& characters = page->CharacterItems();
  switch (m_Stage) {
    case Stage::Page: {
      m_Waited = 0;
      if (!m_Choice.character) {
        // The first usable character, else the first.
        m_Choice.character = 0;
        // With tiles locked, usable, usable this picks 1. When none is usable 0 stays, and the
        // Unlock stage deals with the lock; an empty list then fails the range check below.
        for (std::size_t i = 0; i < characters.size(); ++i)
          if (characters[i] && UIChoicePage::Usable(dynamic_cast<CharacterCard*>(characters[i]->propertyBase))) {
            m_Choice.character = static_cast<int>(i);
            break;
          }
      }
      if (*m_Choice.character < 0 || *m_Choice.character >= static_cast<int>(characters.size()))
        return Fail("the set-up page shows no character tile " + std::to_string(*m_Choice.character));
      // A locked difficulty opens as winning the one below it would.
      if (data && m_Choice.difficulty >= 0 && m_Choice.difficulty < static_cast<int>(data->AllDifficulty.size()))
        if (DifficultyCard* card = data->AllDifficulty[static_cast<std::size_t>(m_Choice.difficulty)];
            card && card->IsLock()) {
          SaveManager::UpdateLockState(card->ItemName, 1);
          m_Outcome.difficultyUnlocked = true;
        }
      m_Stage = Stage::Character;
      return true;
    }
    case Stage::Character: {
      UIItemBase* tile = characters[static_cast<std::size_t>(*m_Choice.character)].get();
      // A tile the page has already selected needs no click, and the stage moves on in the same
      // frame.
      if (page->m_SelectCharacterItem.get() != tile && !m_Clicker.Click(tile))
        return Fail("the character tile cannot be clicked");
      m_Stage = Stage::Unlock;
      return true;
    }
    case Stage::Unlock: {
      // Asks about the page's current selection, which the tile's click has set by now. Every
      // finished ad click comes back here, so a character that takes two videos passes through the
      // click below twice.
      if (UIChoicePage::Usable(page->m_SelectCharacter)) {
        m_Waited = 0;
        m_Stage = Stage::Weapon;
        return true;
      }
      // The ad page is up (the ad watcher closes it) or no video is ready yet.
      DesktopAdNetwork* network = DesktopAdNetwork::Existing();
      ADMgr* registry = ADMgr::Instance();
      const bool ready = registry && registry->HasCachedByStyle(EADStyle::RewardVideo);
      if ((network && network->page()) || !ready) {
        if (++m_Waited > kPatience) return Fail("no rewarded video came to unlock the character");
        return true;
      }
      // The wait is over, so the next video gets the full patience again.
      m_Waited = 0;
      if (!m_Clicker.Click(page->CharacterRewardADBtn.get())) return Fail("the unlock button cannot be clicked");
      ++m_Outcome.adsWatched;
      return true;
    }
    case Stage::Weapon: {
      // The weapon index counts active tiles only: with tiles hidden, shown, shown, weapon 1 means
      // the third.
      std::vector<UIItemBase*> shown;
      for (const auto& tile : page->m_WeaponItems)
        if (tile && tile->gameObject()->activeSelf()) shown.push_back(tile.get());
      if (!shown.empty()) {
        if (m_Choice.weapon < 0 || m_Choice.weapon >= static_cast<int>(shown.size()))
          return Fail("the set-up page shows no weapon tile " + std::to_string(m_Choice.weapon));
        UIItemBase* tile = shown[static_cast<std::size_t>(m_Choice.weapon)];
        if (tile->propertyBase != page->m_SelectWeapon && !m_Clicker.Click(tile))
          return Fail("the weapon tile cannot be clicked");
      } else if (m_Choice.weapon != 0) {
        // With no tile shown there is nothing to click, so only the default index 0 may go on.
        return Fail("the set-up page shows no weapon tile " + std::to_string(m_Choice.weapon));
      }
      m_Stage = Stage::Open;
      return true;
    }
    case Stage::Open:
      // Without a drop-down, or with the wanted value already set, the list is never opened and
      // Option is skipped.
      if (!page->DifficultDropdown || page->DifficultDropdown->value() == m_Choice.difficulty) {
        m_Stage = Stage::Start;
        return true;
      }
      if (!m_Clicker.Click(page->DifficultDropdown.get())) return Fail("the difficulty drop-down cannot be clicked");
      m_Stage = Stage::Option;
      return true;
    case Stage::Option: {
      // The click that opened the list has finished by now, so its rows should exist. Row n stands
      // for difficulty n, and a missing row fails at once without waiting.
      engine::RectTransform* content = page->DifficultDropdown->listContent();
      engine::Transform* row = content && m_Choice.difficulty < content->transform()->childCount()
                                   ? content->transform()->GetChild(m_Choice.difficulty)
                                   : nullptr;
      if (!row || !m_Clicker.Click(row))
        return Fail("the drop-down shows no option " + std::to_string(m_Choice.difficulty));
      m_Stage = Stage::Start;
      return true;
    }
    case Stage::Start:
      if (!page->StartButton || !page->StartButton->IsInteractable())
        return Fail("the start button stays off for this choice");
      // Taken before the press, from the game's own state rather than m_Choice, so the report
      // tells what the run starts with.
      m_Outcome.character = RunData::CurrentCharacter ? RunData::CurrentCharacter->ItemName : std::string();
      m_Outcome.weapon = RunData::StartingWeapon ? RunData::StartingWeapon->ItemName : std::string();
      m_Outcome.difficulty = page->DifficultDropdown ? page->DifficultDropdown->value() : 0;
      if (!m_Clicker.Click(page->StartButton.get())) return Fail("the start button cannot be clicked");
      m_Stage = Stage::Started;
      return true;
    case Stage::Started: return true;
  }
  return true;
}

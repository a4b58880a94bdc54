/*
 * Runs the day's rewarded-video count and opens the set-up page. Start first settles the stored
 * count for today, then derives the forced-ad switch and the progress text from it, and last
 * subscribes UpdateRewardText to the reward event. The count lives in PlayerPrefs and is read anew
 * through WatchedToday each time.
 */
#include "interface/menu/MenuUI.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"
#include "engine/io/Format.h"
#include "engine/io/Log.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/time/DateText.h"
#include "platform/config/Advertisement.h"
#include "platform/config/ClientStaticConfig.h"
#include "run_model/events/EventHelper.h"

int MenuUI::WatchedToday() { return std::max(0, engine::PlayerPrefs::GetInt(ProgressKey, 0)); }

void MenuUI::Start() {
  // The texts are compared, so the day turns at local midnight and also when
  // the locale starts writing dates another way.
  const std::string today = engine::DateText::TodayAtMidnight();
  // Any difference resets the count, even an earlier date after the clock was set back. On the
  // very first start the key reads as empty, which differs as well.
  if (engine::PlayerPrefs::GetString(LastLoginKey, "") != today) {
    engine::PlayerPrefs::SetString(LastLoginKey, today);
    engine::PlayerPrefs::SetInt(ProgressKey, 0);
  }
  // Has to follow the reset, or yesterday's full count would turn forced ads off today. With a cap
  // of 5, a count of 4 gives false and 5 gives true.
  Advertisement::NOAD = WatchedToday() >= ClientStaticConfig::Instance.PauseADNumber;
  UpdateRewardText();
  StartCoroutine(OpenSelectPage());
  EventHelper::onWatchRewardAD.Add(this, &MenuUI::UpdateRewardText);
}

void MenuUI::OnDestroy() {
  // Nothing when Start never ran.
  EventHelper::onWatchRewardAD.Remove(this, &MenuUI::UpdateRewardText);
}

void MenuUI::UpdateRewardText() {
  if (ADProgress)
    ADProgress->SetText(engine::Format("{0}/{1}", WatchedToday(), ClientStaticConfig::Instance.PauseADNumber));
}

engine::Task MenuUI::OpenSelectPage() {
  co_await engine::WaitForEndOfFrame();
  engine::GameObject* page = SelectPage ? SelectPage->root() : nullptr;
  if (!page) {
    engine::Log::Warning("MenuUI on \"" + name() + "\": field SelectPage names no page template; no set-up page opens");
    co_return;
  }
  // The page becomes a sibling of the menu object, not its child.
  m_Page = engine::Instantiate(page, transform()->parent());
}

void RegisterMenuUITypes() { ARENA_REGISTER_TYPE(MenuUI, ARENA_FIELD(ADProgress), ARENA_FIELD(SelectPage)); }

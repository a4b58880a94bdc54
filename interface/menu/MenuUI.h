#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Template.h"
#include "engine/task/Task.h"
#include "engine/ui/Text.h"

// The main menu: keeps the day's count of completed rewarded videos (reset on
// the first start of each local day), shows it against the daily cap, turns
// forced ads off once the cap is reached, and opens the run set-up page one
// frame after the menu shows.
class MenuUI : public engine::Component {
 public:
  static constexpr const char* LastLoginKey = "LastFirstLoginTime";
  static constexpr const char* ProgressKey = "WatchRewardProgress";

  engine::Ref<engine::Text> ADProgress;
  std::shared_ptr<engine::Template> SelectPage;

  void Start() override;
  void OnDestroy() override;

  // "{count}/{cap}" into ADProgress.
  void UpdateRewardText();

  // The stored count; a negative one reads 0.
  static int WatchedToday();

  // The page made from `SelectPage`, once made.
  engine::GameObject* CreatedPage() const { return m_Page.get(); }

 private:
  engine::Task OpenSelectPage();

  engine::Ref<engine::GameObject> m_Page;
};

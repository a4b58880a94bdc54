#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Template.h"
#include "engine/task/Task.h"
#include "engine/ui/Text.h"

// STAND-IN for the main menu: only creates the run's set-up page from
// `SelectPage` under the menu object's parent, one frame after it shows.
class MenuUI : public engine::Component {
 public:
  engine::Ref<engine::Text> ADProgress;
  std::shared_ptr<engine::Template> SelectPage;

  void Start() override;
  engine::Task CreateSelectPage();

  // The page made from `SelectPage`, once made.
  engine::GameObject* CreatedPage() const { return m_Page.get(); }

 private:
  engine::Ref<engine::GameObject> m_Page;
};

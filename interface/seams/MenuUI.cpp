// STAND-IN: deleted by the main menu's work.
#include "interface/seams/MenuUI.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"
#include "engine/io/Log.h"

void MenuUI::Start() { StartCoroutine(CreateSelectPage()); }

// Runs on after Start has returned: it waits for the end of the frame, then makes the page.
// Without a template it logs an error and ends, and CreatedPage stays null.
engine::Task MenuUI::CreateSelectPage() {
  co_await engine::WaitForEndOfFrame();
  if (!SelectPage) {
    engine::Log::Error("MenuUI '" + name() + "': SelectPage is missing; the menu offers no run set-up");
    co_return;
  }
  m_Page = engine::Instantiate(SelectPage->root(), transform()->parent());
}

void RegisterMenuUITypes() { ARENA_REGISTER_TYPE(MenuUI, ARENA_FIELD(ADProgress), ARENA_FIELD(SelectPage)); }

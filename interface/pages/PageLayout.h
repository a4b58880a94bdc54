#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"
#include "interface/stats/UIPlayerAttributes.h"

class UIMenuPause;

// What the pause and end-of-run pages share: their content, the stats panel
// they show beside it and the buttons that leave the scene.
namespace pages {

// The stats panel component on the page's panel rectangle; logged when missing.
UIPlayerAttributes* FindAttributes(const engine::Ref<engine::RectTransform>& panel, const char* page);

// Moves the panel to `position`, its anchors and pivot at `anchor`.
void PlacePanel(engine::RectTransform* panel, engine::Vector2 anchor, engine::Vector2 position);

// The first call marks the page `leaving` and stops every button under
// `content` taking presses; later calls refuse: a page leaves once.
bool LeaveOnce(bool& leaving, engine::GameObject* content);

// Whether a page has the screen over the match: the shop, the level-up page,
// the end-of-run page or `pause` (the scene's pause page, may be null).
bool PageCoversMatch(const UIMenuPause* pause);

// The analytics event of a run left half-way: difficulty and character.
void ReportMidGameQuit();

}  // namespace pages

/*
 * Polls reachability every frame and shows or hides the overlay to match. The canvas alpha doubles
 * as the memory of what is shown: only at zero does an offline frame start the blink.
 */
#include "platform/startup/NetCheck.h"

#include "engine/app/Application.h"
#include "engine/core/TypeRegistry.h"
#include "engine/tween/PropertyTweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"

void NetCheck::Update() {
  m_Show = engine::Application::internetReachability() == engine::NetworkReachability::NotReachable;
  engine::CanvasGroup* canvas = m_Canvas.get();
  if (!canvas) return;
  if (!m_Show) {
    canvas->SetAlpha(0.0f);
    canvas->SetBlocksRaycasts(false);
    return;
  }
  if (canvas->alpha() != 0.0f) return;  // shown already: the blink is not restarted
  if (engine::Image* back = m_Back.get()) {
    // Four yoyo legs of 0.15 s take 0.6 s, and an even number of legs ends back on the starting
    // alpha.
    m_Blink = engine::DOFade(
                  *back, [back] { return back->color(); }, [back](const engine::Color& c) { back->SetColor(c); }, 0.0f,
                  BlinkLeg)
                  .SetLoops(BlinkLegs, engine::LoopType::Yoyo);
  }
  canvas->SetAlpha(1.0f);
  canvas->SetBlocksRaycasts(true);
}

void RegisterNetCheckTypes() { ARENA_REGISTER_TYPE(NetCheck, NetCheck::DescribeFields(b)); }

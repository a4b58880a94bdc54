#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/input/ScriptedInput.h"
#include "engine/time/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Image.h"
#include "tests/engine/ui/UiTestSupport.h"

namespace uitest {

// What the handlers of a test saw, in order ("Button.click").
inline std::vector<std::string>& Journal() {
  static std::vector<std::string> journal;
  return journal;
}

// Notes every pointer event it gets as "<object>.<event>"; `then` runs after
// the note (a handler that destroys or moves things).
class Recorder : public engine::Component,
                 public engine::IPointerEnterHandler,
                 public engine::IPointerExitHandler,
                 public engine::IPointerDownHandler,
                 public engine::IPointerUpHandler,
                 public engine::IPointerClickHandler,
                 public engine::IBeginDragHandler,
                 public engine::IDragHandler,
                 public engine::IEndDragHandler,
                 public engine::IScrollHandler {
 public:
  std::function<void(const std::string& event, engine::PointerEventData& data)> then;

  void OnPointerEnter(engine::PointerEventData& d) override { Note("enter", d); }
  void OnPointerExit(engine::PointerEventData& d) override { Note("exit", d); }
  void OnPointerDown(engine::PointerEventData& d) override { Note("down", d); }
  void OnPointerUp(engine::PointerEventData& d) override { Note("up", d); }
  void OnPointerClick(engine::PointerEventData& d) override { Note("click", d); }
  void OnBeginDrag(engine::PointerEventData& d) override { Note("beginDrag", d); }
  void OnDrag(engine::PointerEventData& d) override { Note("drag", d); }
  void OnEndDrag(engine::PointerEventData& d) override { Note("endDrag", d); }
  void OnScroll(engine::PointerEventData& d) override { Note("scroll", d); }

 private:
  void Note(const std::string& event, engine::PointerEventData& d) {
    Journal().push_back(gameObject()->name() + "." + event);
    if (then) then(event, d);
  }
};

constexpr float kFrame = 1.0f / 60.0f;

// An overlay canvas on a 1136 x 640 screen (canvas units are pixels, the
// centre is (568, 320)) and scripted input.
struct Page {
  std::shared_ptr<engine::ScriptedInput> script = engine::ScriptedInput::Install();
  engine::Canvas* canvas = OverlayCanvas();
  Page() { Journal().clear(); }

  // A box `size` large whose centre is `offset` from its parent's centre,
  // with an image that touches stop on.
  engine::GameObject* Box(const char* name, engine::Transform* parent, engine::Vector2 offset = {},
                          engine::Vector2 size = {100, 100}) {
    engine::RectTransform* r = Element(name, parent ? parent : Root(canvas), size);
    r->SetAnchoredPosition(offset);
    r->gameObject()->AddComponent<engine::Image>();
    return r->gameObject();
  }
  void Frame() { engine::Engine::Step(kFrame); }
  void Tap(int id, engine::Vector2 at) {
    script->PointerDown(id, at);
    Frame();
    script->PointerUp(id);
    Frame();
  }
};

}  // namespace uitest

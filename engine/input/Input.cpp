/*
 * Turns the events of an input source into per-frame pointer and key state. Poll first ages the
 * last frame's state, then applies the ends and key releases held back from it, and only then
 * reads new events through Apply. Everything sits in one process-wide State, which the reset
 * clears along with the source. The queries read it without changing it, so answers hold still
 * between one Poll and the next.
 */
#include "engine/input/Input.h"

#include <algorithm>
#include <array>

#include "engine/core/FrameHooks.h"
#include "engine/core/TestReset.h"

namespace engine {
namespace {
constexpr size_t kKeys = static_cast<size_t>(KeyCode::Count);

struct State {
  std::shared_ptr<InputSource> source;
  std::vector<InputEvent> events;
  std::vector<Pointer> pointers;
  // Ends of pointers that began in the same frame, kept for the next Poll so that Began is seen.
  std::vector<std::pair<int, PointerPhase>> deferredEnds;
  std::vector<int> deferredKeyUps;
  std::array<bool, kKeys> held{};
  std::array<bool, kKeys> down{};
  std::array<bool, kKeys> up{};
  bool mousePresent = false;
  Vector2 mousePosition{};
  Vector2 scroll{};
};

State& S() {
  static State state;
  return state;
}

void Clear() {
  State& s = S();
  s.source.reset();
  s.events.clear();
  s.pointers.clear();
  s.deferredEnds.clear();
  s.deferredKeyUps.clear();
  s.held.fill(false);
  s.down.fill(false);
  s.up.fill(false);
  s.mousePresent = false;
  s.mousePosition = {};
  s.scroll = {};
}

Pointer* Find(int id) {
  for (auto& p : S().pointers)
    if (p.id == id) return &p;
  return nullptr;
}

// Keeps array indexing in range; key 0 is refused as well.
bool ValidKey(int key) { return key > 0 && static_cast<size_t>(key) < kKeys; }

void Apply(const InputEvent& e) {
  State& s = S();
  // The mouse may also report as a pointer while its button is held, so those events move the
  // mouse position too.
  const bool mouseButton = e.pointerId == kMousePointerId &&
                           (e.kind == InputEvent::Kind::PointerDown || e.kind == InputEvent::Kind::PointerMove);
  if (mouseButton) {
    s.mousePresent = true;
    s.mousePosition = e.position;
  }
  switch (e.kind) {
    case InputEvent::Kind::MouseMove:
      s.mousePresent = true;
      s.mousePosition = e.position;
      break;
    // For a wheel event, position carries the turn, not a place.
    case InputEvent::Kind::MouseWheel: s.scroll += e.position; break;
    case InputEvent::Kind::MouseLeave: s.mousePresent = false; break;
    case InputEvent::Kind::PointerDown:
      // A down for an id still listed counts as movement and leaves its phase alone.
      if (Pointer* p = Find(e.pointerId)) {
        p->deltaPosition += e.position - p->position;
        p->position = e.position;
      } else {
        s.pointers.push_back({e.pointerId, e.position, {}, PointerPhase::Began});
      }
      break;
    case InputEvent::Kind::PointerMove:
      if (Pointer* p = Find(e.pointerId)) {
        p->deltaPosition += e.position - p->position;
        p->position = e.position;
        // Began and the two end phases must outlast later moves in the frame, so only Stationary
        // changes.
        if (p->phase == PointerPhase::Stationary) p->phase = PointerPhase::Moved;
      }
      break;
    case InputEvent::Kind::PointerUp:
    case InputEvent::Kind::PointerCancel: {
      PointerPhase end = e.kind == InputEvent::Kind::PointerUp ? PointerPhase::Ended : PointerPhase::Canceled;
      if (Pointer* p = Find(e.pointerId)) {
        if (p->phase == PointerPhase::Began)
          s.deferredEnds.emplace_back(p->id, end);
        else
          p->phase = end;
      }
      break;
    }
    case InputEvent::Kind::KeyDown:
      // A repeat for a key already held is ignored, so down marks the first press alone.
      if (ValidKey(e.key) && !s.held[static_cast<size_t>(e.key)]) {
        s.held[static_cast<size_t>(e.key)] = true;
        s.down[static_cast<size_t>(e.key)] = true;
      }
      break;
    case InputEvent::Kind::KeyUp:
      if (!ValidKey(e.key)) break;
      // Released in the frame it went down: held and down stay set until the next Poll turns this
      // into up.
      if (s.down[static_cast<size_t>(e.key)]) {
        s.deferredKeyUps.push_back(e.key);
      } else if (s.held[static_cast<size_t>(e.key)]) {
        s.held[static_cast<size_t>(e.key)] = false;
        s.up[static_cast<size_t>(e.key)] = true;
      }
      break;
  }
}
}  // namespace

void Input::SetSource(std::shared_ptr<InputSource> source) { S().source = std::move(source); }

const std::shared_ptr<InputSource>& Input::source() { return S().source; }

void Input::Poll() {
  State& s = S();
  // Ended pointers go before the loop below, which would reset them to Stationary and keep them
  // alive.
  std::erase_if(s.pointers,
                [](const Pointer& p) { return p.phase == PointerPhase::Ended || p.phase == PointerPhase::Canceled; });
  for (auto& p : s.pointers) {
    p.deltaPosition = {};
    p.phase = PointerPhase::Stationary;
  }
  // Comes after the reset above, or Stationary would overwrite these ends; the pointers have by
  // now shown Began for one frame.
  for (auto [id, phase] : s.deferredEnds)
    if (Pointer* p = Find(id)) p->phase = phase;
  s.deferredEnds.clear();
  s.down.fill(false);
  s.up.fill(false);
  for (int key : s.deferredKeyUps) {
    s.held[static_cast<size_t>(key)] = false;
    s.up[static_cast<size_t>(key)] = true;
  }
  s.deferredKeyUps.clear();
  s.scroll = {};

  // The source appends, so last frame's events must go first.
  s.events.clear();
  if (s.source) s.source->Poll(s.events);
  for (const auto& e : s.events) Apply(e);
}

int Input::pointerCount() { return static_cast<int>(S().pointers.size()); }

// The reference is good until the next Poll, which may erase or move pointers.
const Pointer& Input::GetPointer(int index) {
  static const Pointer kNone{-1, {}, {}, PointerPhase::Ended};
  const auto& pointers = S().pointers;
  if (index < 0 || index >= static_cast<int>(pointers.size())) return kNone;
  return pointers[static_cast<size_t>(index)];
}

const std::vector<Pointer>& Input::pointers() { return S().pointers; }

const Pointer* Input::FindPointer(int id) { return Find(id); }

bool Input::mousePresent() { return S().mousePresent; }
Vector2 Input::mousePosition() { return S().mousePosition; }
Vector2 Input::mouseScrollDelta() { return S().scroll; }

bool Input::GetKey(KeyCode key) {
  int k = static_cast<int>(key);
  return ValidKey(k) && S().held[static_cast<size_t>(k)];
}

bool Input::GetKeyDown(KeyCode key) {
  int k = static_cast<int>(key);
  return ValidKey(k) && S().down[static_cast<size_t>(k)];
}

bool Input::GetKeyUp(KeyCode key) {
  int k = static_cast<int>(key);
  return ValidKey(k) && S().up[static_cast<size_t>(k)];
}

void RegisterInputTypes() {
  RegisterReset(Clear);
  // Registered once for the process, before any frame runs (a hook added
  // while the frame loop walks its hooks would be unsafe).
  AddFrameHook(FramePhase::Input, [](const FrameTimes&) { Input::Poll(); });
}

}  // namespace engine

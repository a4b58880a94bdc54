/*
 * Remembers the last stick and D-pad reported for each pad and, when asked, joins the pads'
 * directions into one unit vector or zero.
 */
#include "engine/input/Gamepad.h"

#include <algorithm>
#include <vector>

#include "engine/core/TestReset.h"

namespace engine {
namespace {
struct Pad {
  int id = 0;
  Vector2 stick{};
  Vector2 dpad{};
};

std::vector<Pad>& Pads() {
  static std::vector<Pad> pads;
  return pads;
}

// Adds a pad on its first report. The reference lasts only until the pad list next grows or loses
// an entry.
Pad& Get(int id) {
  for (auto& p : Pads())
    if (p.id == id) return p;
  Pads().push_back({id, {}, {}});
  return Pads().back();
}
}  // namespace

void Gamepad::SetStick(int pad, Vector2 stick) { Get(pad).stick = stick; }
void Gamepad::SetDpad(int pad, Vector2 dpad) { Get(pad).dpad = dpad; }
void Gamepad::Remove(int pad) {
  std::erase_if(Pads(), [pad](const Pad& p) { return p.id == pad; });
}
void Gamepad::ReleaseAll() {
  for (auto& p : Pads()) p.stick = p.dpad = {};
}

Vector2 Gamepad::DirectionOf(Vector2 stick, Vector2 dpad) {
  // A diagonal (1, 1) becomes about (0.71, 0.71), no faster than straight.
  if (dpad.magnitude() > 0.0f) return dpad.normalized();
  if (stick.magnitude() > kDeadZone) return stick.normalized();
  return {};
}

Vector2 Gamepad::Direction() {
  Vector2 sum{};
  for (const auto& p : Pads()) sum += DirectionOf(p.stick, p.dpad);
  // Two pads pushed opposite ways cancel out.
  return sum.magnitude() > 1e-4f ? sum.normalized() : Vector2{};
}

void RegisterGamepadTypes() {
  RegisterReset([] { Pads().clear(); });
}

}  // namespace engine

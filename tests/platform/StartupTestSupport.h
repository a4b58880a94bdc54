/*
 * Drives the engine in fixed steps of a sixtieth of a second and simulates taps for start-up
 * tests. Tap looks up the element's centre once, then runs one frame after the press and one after
 * the release, so a tap advances the engine by two frames.
 */
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/input/ScriptedInput.h"
#include "engine/render/Screen.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Engine.h"
#include "engine/ui/RectTransform.h"

namespace startuptest {

constexpr float kFrame = 1.0f / 60.0f;

inline void Step(int frames = 1) {
  for (int i = 0; i < frames; ++i) engine::Engine::Step(kFrame);
}

inline std::string ActiveScene() { return engine::SceneManager::GetActiveScene().name(); }

// The centre of an interface element on the screen.
inline engine::Vector2 Centre(engine::GameObject* element) {
  auto* rect = element ? element->GetComponent<engine::RectTransform>() : nullptr;
  // A null element, or one without a RectTransform, gives (-1, -1), and Tap would then press
  // there.
  if (!rect) return {-1, -1};
  engine::Vector2 corners[4];
  rect->GetScreenCorners(corners);
  // Corners 0 and 2 are diagonally opposite, so their mean is the centre: x values of 100 and 300
  // give 200.
  return {(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2};
}

// A press and release on an element, one frame each.
inline void Tap(engine::ScriptedInput& input, engine::GameObject* element) {
  const engine::Vector2 at = Centre(element);
  input.PointerDown(1, at);
  Step();
  input.PointerUp(1);
  Step();
}

}  // namespace startuptest

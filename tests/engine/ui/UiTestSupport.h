#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"

namespace uitest {

// A point (2D or 3D; only x and y count) within a thousandth of a unit.
template <class Point>
void ExpectXY(Point actual, engine::Vector2 expected, const std::string& what) {
  EXPECT_NEAR(actual.x, expected.x, 1e-3f) << what;
  EXPECT_NEAR(actual.y, expected.y, 1e-3f) << what;
}

// A new interface element under `parent`, `size` large at the parent's centre.
inline engine::RectTransform* Element(const char* name, engine::Transform* parent, engine::Vector2 size = {100, 100}) {
  engine::GameObject* go = engine::GameObject::Create(name, parent);
  auto* rect = go->AddComponent<engine::RectTransform>();
  rect->SetSizeDelta(size);
  return rect;
}

// An overlay canvas scaled against 1136 x 640, on a screen of the given size.
inline engine::Canvas* OverlayCanvas(int width = 1136, int height = 640, int sortingOrder = 0) {
  engine::Screen::SetResolution(width, height);
  engine::GameObject* go = engine::GameObject::Create("Canvas");
  go->AddComponent<engine::RectTransform>();
  auto* canvas = go->AddComponent<engine::Canvas>();
  go->AddComponent<engine::CanvasScaler>();
  canvas->SetSortingOrder(sortingOrder);
  engine::Canvas::UpdateCanvases();
  return canvas;
}

inline engine::Transform* Root(engine::Canvas* canvas) { return canvas->transform(); }

}  // namespace uitest

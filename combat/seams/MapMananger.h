#pragma once

#include "engine/core/Component.h"
#include "engine/math/Color.h"

// STAND-IN for the arena: only the match's theme colour.
class MapMananger : public engine::Component {
 public:
  static MapMananger* Instance();
  static void ClearInstance();

  engine::Color MapColor() const { return m_MapColor; }
  void SetMapColor(engine::Color color) { m_MapColor = color; }

 private:
  engine::Color m_MapColor = engine::Color::white();
};

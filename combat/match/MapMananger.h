#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"

// One colour theme of the arena.
struct MapInfor {
  std::string Name;
  engine::Color Color;
};

// The themes as a template field: [{"Name": "Grass", "Color": [r, g, b]}, ...].
// False (the field is refused and logged) when an entry is malformed.
bool ReadTemplateField(const nlohmann::json& j, std::vector<MapInfor>& themes);

// The arena: a rectangle centred on the world origin. Its object's scale is
// the wave's size factor; the camera bounds follow it but never shrink below
// scale 1. One colour theme is chosen per match.
class MapMananger : public engine::Component {
 public:
  // The smallest size factor the arena takes: a strongly negative "map_size"
  // would otherwise leave no room to place anything.
  static constexpr float MIN_MAP_SCALE = 0.1f;

  engine::Ref<engine::GameObject> CameraBounds;
  std::vector<MapInfor> mapInfors;
  engine::Vector2 MapSize;

  // The cached arena, else the first one found in the loaded scenes.
  static MapMananger* Instance();
  static void ClearInstance();

  // Scales the arena (and the camera bounds, at least 1) by `size`; returns
  // the new half-extents.
  engine::Vector2 SetMapSize(float size);
  // Picks the match's theme colour.
  void RandomSpawnMap();

  // The authored size until the first SetMapSize.
  engine::Vector2 CurMapSize() const { return m_Sized ? m_CurMapSize : MapSize; }
  engine::Color MapColor() const { return m_MapColor; }

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  engine::Vector2 m_CurMapSize;
  engine::Color m_MapColor = engine::Color::white();
  bool m_Sized = false;
};

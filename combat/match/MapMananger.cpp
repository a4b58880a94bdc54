/*
 * Keeps the arena's size and colour for a match. Awake publishes the current size through
 * ExtensionsProviders::CurMapSize, so the position helpers need not know this class, and Start
 * draws the colour theme. SetMapSize scales the object and the camera bounds and stores the size
 * the provider reports from then on. OnDestroy withdraws the provider if this object is still the
 * one that set it.
 */
#include "combat/match/MapMananger.h"

#include <algorithm>
#include "combat/base/SceneCaches.h"
#include "combat/base/SceneSingleton.h"

#include "engine/core/TestReset.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"
#include "engine/io/Format.h"
#include "engine/io/Log.h"
#include "engine/io/Random.h"
#include "run_model/base/ExtensionsProviders.h"

bool ReadTemplateField(const nlohmann::json& j, std::vector<MapInfor>& themes) {
  if (!j.is_array()) return false;
  // Entries are gathered in a local list and moved over at the end, so a malformed entry leaves
  // the caller's themes as they were.
  std::vector<MapInfor> read;
  for (const auto& entry : j) {
    if (!entry.is_object()) return false;
    MapInfor theme;
    if (entry.contains("Name")) {
      if (!entry["Name"].is_string()) return false;
      theme.Name = entry["Name"].get<std::string>();
    }
    const auto color = entry.find("Color");
    if (color == entry.end() || !color->is_array() || (color->size() != 3 && color->size() != 4)) return false;
    // Alpha starts at 1, so a three-number colour comes out opaque.
    float c[4] = {0, 0, 0, 1};
    for (std::size_t i = 0; i < color->size(); ++i) {
      if (!(*color)[i].is_number()) return false;
      c[i] = (*color)[i].get<float>();
    }
    theme.Color = engine::Color{c[0], c[1], c[2], c[3]};
    read.push_back(theme);
  }
  themes = std::move(read);
  return true;
}

namespace {
const MapMananger* s_providerOwner = nullptr;  // the arena the position helpers read
}  // namespace

MapMananger* MapMananger::Instance() { return SceneSingleton<MapMananger>::Get(); }
void MapMananger::ClearInstance() { SceneSingleton<MapMananger>::Clear(); }

void MapMananger::Awake() {
  // The shared random-position helpers read the arena through this provider.
  engine::Ref<MapMananger> self(this);
  s_providerOwner = this;
  ExtensionsProviders::CurMapSize = [self]() { return self ? self->CurMapSize() : engine::Vector2::zero(); };
}

void MapMananger::Start() { RandomSpawnMap(); }

void MapMananger::OnDestroy() {
  if (SceneSingleton<MapMananger>::Cached() == this) ClearInstance();
  // A newer arena may have set the provider in its own Awake before this one goes; its provider
  // must then stay.
  if (s_providerOwner == this) {
    s_providerOwner = nullptr;
    ExtensionsProviders::CurMapSize = nullptr;
  }
}

engine::Vector2 MapMananger::SetMapSize(float size) {
  // Written as a negated comparison so that NaN, which fails >=, is replaced too.
  if (!(size >= MIN_MAP_SCALE)) {
    engine::Log::Warning(engine::Format("MapMananger: arena size factor {0} is too small; using {1}",
                                        engine::FormatFloat(size), engine::FormatFloat(MIN_MAP_SCALE)));
    size = MIN_MAP_SCALE;
  }
  transform()->SetLocalScale({size, size, 1.0f});
  if (CameraBounds) {
    // With a size of 0.5 the arena shrinks to 0.5 while the bounds stay at 1; with 2 both become
    // 2.
    const engine::Vector3 s = transform()->localScale();
    CameraBounds->transform()->SetLocalScale({std::max(1.0f, s.x), std::max(1.0f, s.y), 1.0f});
  }
  // Computed from the authored MapSize, not from the last result, so repeated calls do not
  // compound.
  m_CurMapSize = MapSize * size;
  m_Sized = true;
  return m_CurMapSize;
}

void MapMananger::RandomSpawnMap() {
  if (mapInfors.empty()) {
    engine::Log::Warning("MapMananger: no colour themes; the arena keeps white");
    m_MapColor = engine::Color::white();
    return;
  }
  const int i = engine::Random::Range(0, static_cast<int>(mapInfors.size()));
  m_MapColor = mapInfors[static_cast<size_t>(i)].Color;
}

void RegisterMapManangerTypes() {
  ARENA_REGISTER_TYPE(MapMananger, ARENA_FIELD(CameraBounds), ARENA_FIELD(mapInfors), ARENA_FIELD(MapSize),
                      ARENA_METHOD(RandomSpawnMap));
  engine::RegisterReset([] { s_providerOwner = nullptr; });
  SceneCaches::Register("MapMananger", &MapMananger::ClearInstance);
}

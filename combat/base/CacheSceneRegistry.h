#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/scene/Scene.h"

// The run-time scenes of one wave, by name, that the spawner, the pools and
// the services keep their objects in. The match controller owns the registry,
// hands it to each of them when a wave starts and unloads its scenes between
// waves; a test hands in one of its own.
class CacheSceneRegistry {
 public:
  using Entry = std::pair<std::string, engine::Scene>;

  // A new run-time scene registered under its name; an invalid scene (and a
  // log line) when the name is already registered.
  engine::Scene Create(const std::string& sceneName);
  // The registered scene of that name, created when there is none.
  engine::Scene Get(const std::string& sceneName);
  const std::vector<Entry>& scenes() const { return m_Scenes; }
  // Forgets every scene (the owner unloads them first).
  void Clear() { m_Scenes.clear(); }

 private:
  std::vector<Entry> m_Scenes;
};

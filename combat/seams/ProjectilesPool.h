#pragma once

#include "engine/core/Component.h"
#include "engine/scene/Scene.h"

class CacheSceneRegistry;

// STAND-IN for the projectile and explosion pool: only its cache scene.
class ProjectilesPool : public engine::Component {
 public:
  static ProjectilesPool* Instance();
  static void ClearInstance();

  // A wave starts: its cache scene, made in `scenes`.
  void CreateCache(CacheSceneRegistry& scenes);
  void ClearCache();

  engine::Scene m_ProjectilesScene;
  int clearCacheCalls = 0;
};

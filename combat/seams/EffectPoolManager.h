#pragma once

#include "engine/core/Component.h"
#include "engine/scene/Scene.h"

// STAND-IN for the visual-effect pools: the clean-up flag and the cache scene.
class EffectPoolManager : public engine::Component {
 public:
  static EffectPoolManager* Instance();
  static void ClearInstance();

  // false when a wave starts (a new "EffectScene"), true when its clock ran out.
  void SetCleanUpState(bool state);
  void ClearCache();

  bool m_CleaningUp = false;
  engine::Scene m_EffectScene;
  int clearCacheCalls = 0;
};

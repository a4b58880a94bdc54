#pragma once

#include "engine/core/Component.h"

// Hands the app's pause, resume and quit to the analytics service.
class UmengManager : public engine::Component {
 public:
  void OnApplicationPause(bool paused) override;
  void OnApplicationQuit() override;
};

#pragma once

#include <functional>

#include "engine/core/Component.h"

// STAND-IN for the watch-ads dialog, so the in-wave services' scene field
// exists; it keeps the counts it was given and the yes and no answers, and
// shows nothing.
class ADBuyUI : public engine::Component {
 public:
  using Answer = std::function<void()>;

  // Needed ads, ads watched toward the next use, uses left, uses per wave.
  int need = 0, watched = 0, left = 0, perWave = 0;
  bool shown = false;
  Answer yes, no;

  void InitADData(int needCount, int watchedCount, int leftCount, int perWaveCount, Answer onYes, Answer onNo);
  void UpdateADText(int needCount, int watchedCount, int leftCount, int perWaveCount);
  void Hide() { shown = false; }
};

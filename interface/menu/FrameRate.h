#pragma once

#include <memory>
#include <string>

#include "engine/core/Ref.h"
#include "engine/math/Gradient.h"
#include "engine/ui/Text.h"
#include "run_model/tick/TickableBase.h"

// The optional frames-per-second readout: the mean of the frames' rates over
// windows of `updateInterval` seconds, coloured along `textGradient` (a rate
// of about 59 reaches its end). Hidden when the saved settings turn it off.
class FrameRate : public TickableBase {
 public:
  TICKABLE_HOOKS(FrameRate)

  float updateInterval = 0.4f;
  // {0}: the colour as six hex digits RGB, {1}: the rate.
  std::string textFormat = "<b>FPS:</b> <color=#{0}>{1}</color>";
  std::shared_ptr<engine::Gradient> textGradient;
  engine::Ref<engine::Text> TextUI;

  void Start() override;
  void OnUpdate() override;

  // The last measured rate, and whether the readout counts at all.
  int LastRate() const { return rate; }
  bool Counting() const { return countFPS; }

 private:
  std::string framerate;
  float timeleft = 0.0f;
  int rate = 0;
  float accum = 0.0f;
  int frames = 0;
  bool countFPS = true;
};

#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenBody.h"

namespace engine {

// One tween's timing and callbacks, kept in the tween pool (engine internal).
struct TweenState {
  uint64_t serial = 0;  // matches the handles of this use of the slot
  std::unique_ptr<TweenBody> body;
  const void* target = nullptr;
  std::function<void()> onStart;
  std::function<void()> onComplete;
  float duration = 0.0f;
  float delay = 0.0f;
  float delayLeft = 0.0f;
  double elapsed = 0.0;  // seconds since the start, delay excluded
  int loops = 1;         // legs in all; -1 forever
  LoopType loopType = LoopType::Restart;
  Ease ease = Ease::OutQuad;
  bool offset = false;  // the body is an offset (a shake): stepped after plain tweens
  bool realTime = false;
  bool autoKill = true;
  bool started = false;
  bool complete = false;
  bool killed = false;
};

}  // namespace engine

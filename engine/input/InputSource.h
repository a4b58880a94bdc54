#pragma once

#include <vector>

#include "engine/input/Pointer.h"

namespace engine {

// Where input comes from: the window backend, or a script in tests and
// headless runs. Polled once a frame; appends what happened since the last poll.
class InputSource {
 public:
  virtual ~InputSource() = default;
  virtual void Poll(std::vector<InputEvent>& events) = 0;
};

}  // namespace engine

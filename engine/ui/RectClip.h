#pragma once

#include "engine/core/Component.h"

namespace engine {

// Clips the interface below it to its object's rectangle (a scrolling list):
// batches carry the clip rectangle, and touches outside it miss what it
// clips. Clips nest by intersection. Only axis-aligned bounds are used.
class RectClip : public Component {
 public:
  ~RectClip() override;
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace engine

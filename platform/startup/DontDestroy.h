#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

// Keeps its object across scene loads, one copy only: a later copy is destroyed whole.
class DontDestroy : public engine::Component {
 public:
  // The kept copy; a destroyed one reads as absent, so a later copy takes its place.
  static engine::Ref<DontDestroy> Instance;

  void Awake() override;
};

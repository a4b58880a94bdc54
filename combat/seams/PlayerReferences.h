#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

class FirstPlayerController;

// STAND-IN for the player's root: the parts of the player others reach.
class PlayerReferences : public engine::Component {
 public:
  ~PlayerReferences() override;

  engine::Ref<FirstPlayerController> FirstPlayer;
  // What the follow camera follows; the root itself when the template names
  // nothing.
  engine::Ref<engine::Transform> CameraFollow;

  void Awake() override;
};

#pragma once

#include "engine/core/Component.h"

// SEAM: stand-in for the match's spawner, until it lands; units keep a handle
// to it and pass it on to the projectiles they spawn.
class EntitySpawnerManager : public engine::Component {
 public:
  // The match controller's spawner; until the match controller holds one,
  // the first spawner of the loaded scenes.
  static EntitySpawnerManager* OfMatch();
};

/*
 * Looks up scene and template class names in the engine's type registry, then repeats the combat
 * registration and watches the log. The lookup test never calls RegisterCombatTypes itself, so the
 * types must already be registered before its body runs.
 */
#include <gtest/gtest.h>

#include <string>

#include "combat/RegisterCombatTypes.h"
#include "engine/core/TypeRegistry.h"
#include "engine/io/Log.h"

namespace {

// Templates name these classes; the combat registration reaches them and the
// layers below (the frame dispatcher lives in the run model, cameras in the engine).
TEST(RegisterCombatTypes, ClassesTemplatesNameAreKnownInEveryLayerBelow) {
  for (const char* name : {"GameManager",
                           "MapMananger",
                           "UIMatchInfor",
                           "EntitySpawnerManager",
                           "EntityBirth",
                           "Entity",
                           "Unit",
                           "HitBox",
                           "HurtBox",
                           "OnTriggerEvent",
                           "MainService",
                           "ProjectilesPool",
                           "PlayerProjectile",
                           "EnemyProjectile",
                           "EnemyProjectileRotating",
                           "TaserProjectile",
                           "DelayedPlayerProjectile",
                           "DelayedTaserProjectile",
                           "Pivot",
                           "PlayerExplosion",
                           "UpdateManager",
                           "Camera",
                           "SpriteRenderer"}) {
    // Puts the class name in the failure message, since the expectation below reads the same on
    // each turn of the loop.
    SCOPED_TRACE(name);
    EXPECT_NE(engine::TypeRegistry::Find(std::string(name)), nullptr);
  }
}

TEST(RegisterCombatTypes, CallingAgainRegistersNothingTwice) {
  engine::LogCapture log;
  // The capture has to exist before this call to see what it logs. The log is the only evidence
  // here: a line of whatever level fails the test, while the registry itself is not inspected.
  RegisterCombatTypes();
  EXPECT_TRUE(log.Lines().empty());
}

}  // namespace

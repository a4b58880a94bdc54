#include "combat/RegisterCombatTypes.h"

#include "combat/match/GameManager.h"
#include "run_model/RegisterRunModelTypes.h"

// One per file that registers something, in the files' path order.
void RegisterCombatLinksTypes();
void RegisterCurrentMatchStateTypes();
void RegisterCurrentPlayerTypes();
void RegisterFollowRandPosAroundPlayerMovementBehaviorTypes();
void RegisterPatrolEdgesOfMapMovementBehaviorTypes();
void RegisterStayInRangeFromPlayerMovementBehaviorTypes();
void RegisterTargetRandPosAroundPlayerMovementBehaviorTypes();
void RegisterTargetRandPosMovementBehaviorTypes();
void RegisterGameManagerTypes();
void RegisterMapManangerTypes();
void RegisterUIMatchInforTypes();
void RegisterEnemyProjectileTypes();
void RegisterPivotTypes();
void RegisterPlayerExplosionTypes();
void RegisterPlayerProjectileTypes();
void RegisterProjectileTypes();
void RegisterProjectileDeliveryTypes();
void RegisterProjectilesPoolTypes();
void RegisterAdMgrHelperTypes();
void RegisterAudioManagerTypes();
void RegisterEffectPoolManagerTypes();
void RegisterFirstPlayerControllerTypes();
void RegisterMainServiceTypes();
void RegisterMonsterControllerTypes();
void RegisterPlayerReferencesTypes();
void RegisterReporterTypes();
void RegisterStructureTypes();
void RegisterTipManagerTypes();
void RegisterUIGameFinishTypes();
void RegisterEntityBirthTypes();
void RegisterEntitySpawnerManagerTypes();
void RegisterAnimationEventTypes();
void RegisterBurningParticlesTypes();
void RegisterEntityTypes();
void RegisterHitBoxTypes();
void RegisterHurtBoxTypes();
void RegisterOnTriggerEventTypes();
void RegisterUnitTypes();

void RegisterCombatTypes() {
  static const bool registered = [] {
    RegisterRunModelTypes();
    RegisterCombatLinksTypes();
    RegisterCurrentMatchStateTypes();
    RegisterCurrentPlayerTypes();
    RegisterFollowRandPosAroundPlayerMovementBehaviorTypes();
    RegisterPatrolEdgesOfMapMovementBehaviorTypes();
    RegisterStayInRangeFromPlayerMovementBehaviorTypes();
    RegisterTargetRandPosAroundPlayerMovementBehaviorTypes();
    RegisterTargetRandPosMovementBehaviorTypes();
    RegisterGameManagerTypes();
    RegisterMapManangerTypes();
    RegisterUIMatchInforTypes();
    RegisterEnemyProjectileTypes();
    RegisterPivotTypes();
    RegisterPlayerExplosionTypes();
    RegisterPlayerProjectileTypes();
    RegisterProjectileTypes();
    RegisterProjectileDeliveryTypes();
    RegisterProjectilesPoolTypes();
    RegisterAdMgrHelperTypes();
    RegisterAudioManagerTypes();
    RegisterEffectPoolManagerTypes();
    RegisterFirstPlayerControllerTypes();
    RegisterMainServiceTypes();
    RegisterMonsterControllerTypes();
    RegisterPlayerReferencesTypes();
    RegisterReporterTypes();
    RegisterStructureTypes();
    RegisterTipManagerTypes();
    RegisterUIGameFinishTypes();
    RegisterEntityBirthTypes();
    RegisterEntitySpawnerManagerTypes();
    RegisterAnimationEventTypes();
    RegisterBurningParticlesTypes();
    RegisterEntityTypes();
    RegisterHitBoxTypes();
    RegisterHurtBoxTypes();
    RegisterOnTriggerEventTypes();
    RegisterUnitTypes();
    // The bodies lower layers call through their hooks.
    GameManager::InstallHooks();
    return true;
  }();
  (void)registered;
}

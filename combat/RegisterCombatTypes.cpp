#include "combat/RegisterCombatTypes.h"

#include "combat/match/GameManager.h"
#include "run_model/RegisterRunModelTypes.h"

// One per file that registers something, in the files' path order.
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
void RegisterAdMgrHelperTypes();
void RegisterAudioManagerTypes();
void RegisterEffectPoolManagerTypes();
void RegisterFirstPlayerControllerTypes();
void RegisterMainServiceTypes();
void RegisterMonsterControllerTypes();
void RegisterPlayerReferencesTypes();
void RegisterProjectileTypes();
void RegisterProjectilesPoolTypes();
void RegisterReporterTypes();
void RegisterStructureTypes();
void RegisterTipManagerTypes();
void RegisterUIGameFinishTypes();
void RegisterWeaponServiceDeliveryTypes();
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
    RegisterAdMgrHelperTypes();
    RegisterAudioManagerTypes();
    RegisterEffectPoolManagerTypes();
    RegisterFirstPlayerControllerTypes();
    RegisterMainServiceTypes();
    RegisterMonsterControllerTypes();
    RegisterPlayerReferencesTypes();
    RegisterProjectileTypes();
    RegisterProjectilesPoolTypes();
    RegisterReporterTypes();
    RegisterStructureTypes();
    RegisterTipManagerTypes();
    RegisterUIGameFinishTypes();
    RegisterWeaponServiceDeliveryTypes();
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

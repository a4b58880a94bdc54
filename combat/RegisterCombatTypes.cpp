#include "combat/RegisterCombatTypes.h"

#include "combat/match/GameManager.h"
#include "run_model/RegisterRunModelTypes.h"

// One per file that registers something, in the files' path order.
void RegisterCombatLinksTypes();
void RegisterCurrentMatchStateTypes();
void RegisterCurrentPlayerTypes();
void RegisterFollowPlayerMovementBehaviorTypes();
void RegisterFollowRandPosAroundPlayerMovementBehaviorTypes();
void RegisterMonsterControllerTypes();
void RegisterNeutralTypes();
void RegisterPatrolEdgesOfMapMovementBehaviorTypes();
void RegisterSkeletonChecksTypes();
void RegisterStayInRangeFromPlayerMovementBehaviorTypes();
void RegisterTargetRandPosAroundPlayerMovementBehaviorTypes();
void RegisterTargetRandPosMovementBehaviorTypes();
void RegisterGameManagerTypes();
void RegisterMapManangerTypes();
void RegisterUIMatchInforTypes();
void RegisterFirstPlayerControllerTypes();
void RegisterPlayerInputTypes();
void RegisterPlayerReferencesTypes();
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
void RegisterMainServiceTypes();
void RegisterPickupBaseTypes();
void RegisterReporterTypes();
void RegisterStructureTypes();
void RegisterTipManagerTypes();
void RegisterUIGameFinishTypes();
void RegisterUIPlayerBankTypes();
void RegisterEntityBirthTypes();
void RegisterEntitySpawnerManagerTypes();
void RegisterAnimationEventTypes();
void RegisterBurningParticlesTypes();
void RegisterEntityTypes();
void RegisterHitBoxTypes();
void RegisterHurtBoxTypes();
void RegisterOnTriggerEventTypes();
void RegisterUnitTypes();
void RegisterMeleeWeaponTypes();
void RegisterMeleeWeaponShootingBehaviorTypes();
void RegisterRangeWeaponTypes();
void RegisterRangedWeaponShootingBehaviorTypes();
void RegisterWeaponBaseTypes();
void RegisterWeaponShootingBehaviorTypes();

void RegisterCombatTypes() {
  static const bool registered = [] {
    RegisterRunModelTypes();
    RegisterCombatLinksTypes();
    RegisterCurrentMatchStateTypes();
    RegisterCurrentPlayerTypes();
    RegisterFollowPlayerMovementBehaviorTypes();
    RegisterFollowRandPosAroundPlayerMovementBehaviorTypes();
    RegisterMonsterControllerTypes();
    RegisterNeutralTypes();
    RegisterPatrolEdgesOfMapMovementBehaviorTypes();
    RegisterSkeletonChecksTypes();
    RegisterStayInRangeFromPlayerMovementBehaviorTypes();
    RegisterTargetRandPosAroundPlayerMovementBehaviorTypes();
    RegisterTargetRandPosMovementBehaviorTypes();
    RegisterGameManagerTypes();
    RegisterMapManangerTypes();
    RegisterUIMatchInforTypes();
    RegisterFirstPlayerControllerTypes();
    RegisterPlayerInputTypes();
    RegisterPlayerReferencesTypes();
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
    RegisterMainServiceTypes();
    RegisterPickupBaseTypes();
    RegisterReporterTypes();
    RegisterStructureTypes();
    RegisterTipManagerTypes();
    RegisterUIGameFinishTypes();
    RegisterUIPlayerBankTypes();
    RegisterEntityBirthTypes();
    RegisterEntitySpawnerManagerTypes();
    RegisterAnimationEventTypes();
    RegisterBurningParticlesTypes();
    RegisterEntityTypes();
    RegisterHitBoxTypes();
    RegisterHurtBoxTypes();
    RegisterOnTriggerEventTypes();
    RegisterUnitTypes();
    RegisterMeleeWeaponTypes();
    RegisterMeleeWeaponShootingBehaviorTypes();
    RegisterRangeWeaponTypes();
    RegisterRangedWeaponShootingBehaviorTypes();
    RegisterWeaponBaseTypes();
    RegisterWeaponShootingBehaviorTypes();
    // The bodies lower layers call through their hooks.
    GameManager::InstallHooks();
    return true;
  }();
  (void)registered;
}

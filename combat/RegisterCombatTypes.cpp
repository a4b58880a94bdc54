/*
 * Runs the combat layer's registrations behind one call. The layer below registers first, then the
 * functions declared here run one after another, and the match controller installs its hooks last.
 * The run's only product is its side effects on process-wide registries, so the guard around it
 * matters more than the value it returns.
 */
#include "combat/RegisterCombatTypes.h"

#include "combat/match/GameManager.h"
#include "run_model/RegisterRunModelTypes.h"

// One per file that registers something, in the files' path order.
void RegisterCurrentMatchStateTypes();
// These are declared by hand, so a new registering file needs two edits here: a declaration and a
// call below. A misspelt name that is called fails at link time, but a declaration without its
// call builds and registers nothing.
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
void RegisterADBuyUITypes();
void RegisterAdMgrHelperTypes();
void RegisterBossTypes();
void RegisterAudioManagerTypes();
void RegisterEffectPoolManagerTypes();
void RegisterMainServiceTypes();
void RegisterPickupBaseTypes();
void RegisterProjectileTypes();
void RegisterProjectilesPoolTypes();
void RegisterReporterTypes();
void RegisterStructureTypes();
void RegisterTipManagerTypes();
void RegisterUIGameFinishTypes();
void RegisterUILevelUPTypes();
void RegisterUIPlayerBankTypes();
void RegisterWeaponBaseTypes();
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
  // The initializer of a function-local static runs once, even if two threads arrive together, and
  // later calls skip the lambda. That matters because registrations such as the audio mixer's
  // append a scene-cache clear, and a second run would append it again. Nothing called inside may
  // call back into this function, since re-entering the initializer is undefined behaviour.
  static const bool registered = [] {
    RegisterRunModelTypes();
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
    RegisterADBuyUITypes();
    RegisterAdMgrHelperTypes();
    RegisterBossTypes();
    // Besides its component type, this adds the mixer's clear to the scene caches, which accept
    // only class names listed in their order.
    RegisterAudioManagerTypes();
    RegisterEffectPoolManagerTypes();
    RegisterMainServiceTypes();
    RegisterPickupBaseTypes();
    RegisterProjectileTypes();
    RegisterProjectilesPoolTypes();
    RegisterReporterTypes();
    RegisterStructureTypes();
    RegisterTipManagerTypes();
    RegisterUIGameFinishTypes();
    RegisterUILevelUPTypes();
    RegisterUIPlayerBankTypes();
    RegisterWeaponBaseTypes();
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
    // The value carries no result; it only gives the static something to be initialized with.
    return true;
  }();
  (void)registered;
}

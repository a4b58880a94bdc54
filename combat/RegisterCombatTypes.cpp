#include "combat/RegisterCombatTypes.h"

#include "combat/match/GameManager.h"
#include "run_model/RegisterRunModelTypes.h"

// One per file that registers something, in the files' path order.
void RegisterCurrentMatchStateTypes();
void RegisterCurrentPlayerTypes();
void RegisterFollowPlayerMovementBehaviorTypes();
void RegisterMonsterControllerTypes();
void RegisterNeutralTypes();
void RegisterSkeletonChecksTypes();
void RegisterGameManagerTypes();
void RegisterMapManangerTypes();
void RegisterUIMatchInforTypes();
void RegisterAdMgrHelperTypes();
void RegisterAudioManagerTypes();
void RegisterBurningParticlesTypes();
void RegisterEffectPoolManagerTypes();
void RegisterFirstPlayerControllerTypes();
void RegisterMainServiceTypes();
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
    RegisterFollowPlayerMovementBehaviorTypes();
    RegisterMonsterControllerTypes();
    RegisterNeutralTypes();
    RegisterSkeletonChecksTypes();
    RegisterGameManagerTypes();
    RegisterMapManangerTypes();
    RegisterUIMatchInforTypes();
    RegisterAdMgrHelperTypes();
    RegisterAudioManagerTypes();
    RegisterBurningParticlesTypes();
    RegisterEffectPoolManagerTypes();
    RegisterFirstPlayerControllerTypes();
    RegisterMainServiceTypes();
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

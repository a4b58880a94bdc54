/*
 * Runs the registration functions of the engine's files, one after another, the first time
 * RegisterTypes is called in a process. The functions are declared here by hand, since no header
 * is included for them, and the calls follow the order of the declarations. A new registering file
 * therefore needs two entries here, a declaration and a call.
 */
#include "engine/RegisterTypes.h"

namespace engine {

// One per file that registers something, in the files' path order.
void RegisterAnimatorTypes();
// A declaration without a call builds without complaint and registers nothing, so the two lists
// have to be kept in step. A call whose function is defined nowhere fails at link time.
void RegisterArmatureComponentTypes();
void RegisterAudioSourceTypes();
void RegisterAssertTypes();
void RegisterLayersTypes();
void RegisterMessageQueueTypes();
void RegisterTemplateTypes();
void RegisterWorldTypes();
void RegisterInputTypes();
void RegisterJoystickTypes();
void RegisterAtomicFileTypes();
void RegisterPlayerPrefsTypes();
void RegisterRandomTypes();
void RegisterResourcesTypes();
void RegisterBoxCollider2DTypes();
void RegisterCircleCollider2DTypes();
void RegisterPhysics2DTypes();
void RegisterRigidbody2DTypes();
void RegisterCameraTypes();
void RegisterFollowCameraTypes();
void RegisterDrawListTypes();
void RegisterMeshRendererTypes();
void RegisterParticleSystemTypes();
void RegisterScreenTypes();
void RegisterSortingLayersTypes();
void RegisterRendererTypes();
void RegisterSpriteRendererTypes();
void RegisterTextureTypes();
void RegisterSceneManagerTypes();
void RegisterDelayedCallsTypes();
void RegisterSchedulerTypes();
void RegisterLocalizationTypes();
void RegisterEngineTypes();
void RegisterTimeTypes();
void RegisterTweensTypes();
void RegisterCanvasTypes();
void RegisterCanvasGroupTypes();
void RegisterFontTypes();
void RegisterCanvasScalerTypes();
void RegisterContentSizeFitterTypes();
void RegisterImageTypes();
void RegisterLayoutElementTypes();
void RegisterLayoutGroupTypes();
void RegisterMeshEffectTypes();
void RegisterRawImageTypes();
void RegisterRectClipTypes();
void RegisterRectTransformTypes();
void RegisterTextTypes();

void RegisterTypes() {
  // The static's initialiser does the work: the language runs it once, and another thread arriving
  // meanwhile waits until it ends. The functions called here must not call RegisterTypes
  // themselves, as re-entering an initialiser that is still running is undefined.
  static const bool registered = [] {
    RegisterAnimatorTypes();
    RegisterArmatureComponentTypes();
    RegisterAudioSourceTypes();
    RegisterAssertTypes();
    RegisterLayersTypes();
    RegisterMessageQueueTypes();
    RegisterTemplateTypes();
    RegisterWorldTypes();
    RegisterInputTypes();
    RegisterJoystickTypes();
    RegisterAtomicFileTypes();
    RegisterPlayerPrefsTypes();
    RegisterRandomTypes();
    RegisterResourcesTypes();
    RegisterBoxCollider2DTypes();
    RegisterCircleCollider2DTypes();
    RegisterPhysics2DTypes();
    RegisterRigidbody2DTypes();
    RegisterCameraTypes();
    RegisterFollowCameraTypes();
    RegisterDrawListTypes();
    RegisterMeshRendererTypes();
    RegisterParticleSystemTypes();
    RegisterScreenTypes();
    RegisterSortingLayersTypes();
    RegisterRendererTypes();
    RegisterSpriteRendererTypes();
    RegisterTextureTypes();
    RegisterSceneManagerTypes();
    RegisterDelayedCallsTypes();
    RegisterSchedulerTypes();
    RegisterLocalizationTypes();
    RegisterEngineTypes();
    RegisterTimeTypes();
    RegisterTweensTypes();
    RegisterCanvasTypes();
    RegisterCanvasGroupTypes();
    RegisterFontTypes();
    RegisterCanvasScalerTypes();
    RegisterContentSizeFitterTypes();
    RegisterImageTypes();
    RegisterLayoutElementTypes();
    RegisterLayoutGroupTypes();
    RegisterMeshEffectTypes();
    RegisterRawImageTypes();
    RegisterRectClipTypes();
    RegisterRectTransformTypes();
    RegisterTextTypes();
    // Reaching this marks the work as done. Had a function thrown, the next call would start again
    // from the first one.
    return true;
  }();
  (void)registered;
}

}  // namespace engine

#include "engine/RegisterTypes.h"

namespace engine {

// One per file that registers something, in the files' path order.
void RegisterAnimatorTypes();
void RegisterArmatureComponentTypes();
void RegisterAudioSourceTypes();
void RegisterMixerTypes();
void RegisterAssertTypes();
void RegisterLayersTypes();
void RegisterMessageQueueTypes();
void RegisterTemplateTypes();
void RegisterWorldTypes();
void RegisterGamepadTypes();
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
void RegisterMeshRendererTypes();
void RegisterParticleSystemTypes();
void RegisterScreenTypes();
void RegisterSortingLayersTypes();
void RegisterSpriteRendererTypes();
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
void RegisterEventSystemTypes();
void RegisterButtonTypes();
void RegisterToggleTypes();
void RegisterDropdownTypes();
void RegisterEventTriggerTypes();

void RegisterTypes() {
  static const bool registered = [] {
    RegisterAnimatorTypes();
    RegisterArmatureComponentTypes();
    RegisterAudioSourceTypes();
    RegisterMixerTypes();
    RegisterAssertTypes();
    RegisterLayersTypes();
    RegisterMessageQueueTypes();
    RegisterTemplateTypes();
    RegisterWorldTypes();
    RegisterGamepadTypes();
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
    RegisterMeshRendererTypes();
    RegisterParticleSystemTypes();
    RegisterScreenTypes();
    RegisterSortingLayersTypes();
    RegisterSpriteRendererTypes();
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
    RegisterEventSystemTypes();
    RegisterButtonTypes();
    RegisterToggleTypes();
    RegisterDropdownTypes();
    RegisterEventTriggerTypes();
    return true;
  }();
  (void)registered;
}

}  // namespace engine

/*
 * Plays interface sounds through one audio source, looked up on the first call that needs it, and
 * keeps the scene's instance in SceneSingleton.
 */
#include "interface/sound/UISFX.h"

#include "combat/base/SceneSingleton.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/io/Random.h"

UISFX* UISFX::Instance() { return SceneSingleton<UISFX>::Get(); }
void UISFX::SetInstance(UISFX* sfx) { SceneSingleton<UISFX>::Set(sfx); }

void UISFX::PlayrAudio(UISFXType uISFXType, Clip clip) {
  if (!audioSource) audioSource = GetComponent<engine::AudioSource>();
  engine::AudioSource* source = audioSource.get();
  if (!source) return;
  // Gives a pitch from 0.9 to 1.1, so repeated clicks differ. Set before the switch, it applies to
  // all three kinds.
  source->SetPitch(1.0f + engine::Random::Range(-0.1f, 0.1f));
  switch (uISFXType) {
    case UISFXType::Other: source->PlayOneShot(std::move(clip)); break;
    case UISFXType::Close:
      source->SetClip(close);
      source->Play();
      break;
    case UISFXType::Click:
      source->SetClip(this->click);
      source->Play();
      break;
  }
}

void RegisterUISFXTypes() {
  ARENA_REGISTER_TYPE(UISFX, ARENA_FIELD(audioSource), ARENA_FIELD(click), ARENA_FIELD(close));
}

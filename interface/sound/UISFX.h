#pragma once

#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "interface/sound/UISFXType.h"

// The interface's click and close sounds, on one source of their own.
class UISFX : public engine::Component {
 public:
  using Clip = std::shared_ptr<engine::AudioClip>;

  engine::Ref<engine::AudioSource> audioSource;
  Clip click, close;

  // The one of the loaded scenes, found on first use and kept while alive.
  static UISFX* Instance();
  static void SetInstance(UISFX* sfx);

  // Click and Close restart the source on their clip (a new click cuts the
  // last); Other plays `clip` once over whatever the source plays.
  void PlayrAudio(UISFXType uISFXType, Clip clip);
};

#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "interface/sound/UISFXType.h"

// Makes the button on its object sound its kind through UISFX when clicked.
class ButtonClickSound : public engine::Component {
 public:
  UISFXType iSFXType = UISFXType::Click;

 protected:
  void Start() override;

 private:
  engine::Ref<engine::Button> button;
};

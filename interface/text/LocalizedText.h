#pragma once

#include <string>

#include "engine/core/Component.h"

// A static caption in the current language: the Text on its object shows the
// translation of `Term`, again whenever the language changes.
class LocalizedText : public engine::Component {
 public:
  std::string Term;

  void Start() override;
  void OnDestroy() override;

  void Refresh();
};

#pragma once

#include "engine/core/Component.h"

// The page the wave clock opens when the run ends. The page itself lives in
// the interface; the clock only knows it can be shown.
class EndOfRunPage : public engine::Component {
 public:
  virtual void ShowPage() = 0;
};

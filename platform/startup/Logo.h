#pragma once

#include "engine/core/Component.h"

// The logo scene's component: it only marks the scene.
class Logo : public engine::Component {};

#pragma once

#include "engine/core/Component.h"

// STAND-IN for the watch-ads dialog, so the in-wave services' scene field
// exists; the rebirth offer gives it its calls.
class ADBuyUI : public engine::Component {};

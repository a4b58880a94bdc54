#pragma once

#include "run_model/NullEffect.h"

// A weapon that slows enemies in its zone.
class SlowInZoneEffect : public NullEffect {};

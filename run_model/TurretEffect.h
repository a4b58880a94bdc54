#pragma once

#include "run_model/StructureEffect.h"

// A structure that shoots.
class TurretEffect : public StructureEffect {};

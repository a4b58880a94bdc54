#pragma once

#include "run_model/ShootingData.h"

// Attack timing of a ranged weapon.
class RangedShootingData : public ShootingData {};

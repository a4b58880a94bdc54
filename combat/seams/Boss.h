#pragma once

#include "combat/enemies/MonsterController.h"

// STAND-IN for a boss until the enemy kinds land: a monster that the loot
// rules can tell apart (its box is a legendary one).
class Boss : public MonsterController {};

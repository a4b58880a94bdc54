#pragma once

// The animation state of an enemy's movement: standing or walking.
enum class MoveState { Idle = 0, Move = 1 };

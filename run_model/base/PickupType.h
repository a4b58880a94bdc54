#pragma once

// Kind of a pickup dropped in the arena.
enum class PickupType { None = -1, Gold = 0, Food = 1, Box = 2, LegendaryBox = 3 };

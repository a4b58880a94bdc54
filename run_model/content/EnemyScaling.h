#pragma once

// Multipliers of every enemy's stats.
struct EnemyScaling {
  float Health = 1.0f;
  float Damage = 1.0f;
  float Speed = 1.0f;
};

#pragma once

// Multipliers of every enemy's stats.
struct EnemyScaling {
  float Health = 1.0f;
  float Damage = 1.0f;
  float Speed = 1.0f;

  // The fields a data file may set, each under its key.
  template <class V>
  static void Describe(V& v) {
    v.Field("Health", &EnemyScaling::Health);
    v.Field("Damage", &EnemyScaling::Damage);
    v.Field("Speed", &EnemyScaling::Speed);
  }
};

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "bench/support/AllocationCounter.h"
#include "engine/core/GameObject.h"
#include "engine/core/TestReset.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"

namespace {

using namespace engine;

// Layers as an arena template would set them.
enum Layer { kEnemy = 8, kHurt = 9, kShot = 10, kPickup = 11, kPlayer = 12, kRange = 13, kWall = 14 };

void SetMatrix() {
  for (int a = kEnemy; a <= kWall; ++a)
    for (int b = kEnemy; b <= kWall; ++b) Physics2D::IgnoreLayerCollision(a, b, true);
  Physics2D::IgnoreLayerCollision(kShot, kHurt, false);      // shots hit hurt boxes
  Physics2D::IgnoreLayerCollision(kRange, kEnemy, false);    // weapon ranges see enemy bodies
  Physics2D::IgnoreLayerCollision(kPickup, kPlayer, false);  // the player's areas see pickups
  Physics2D::IgnoreLayerCollision(kHurt, kPlayer, false);    // enemies' contact with the player
  Physics2D::IgnoreLayerCollision(kEnemy, kWall, false);     // walls keep everyone inside
  Physics2D::IgnoreLayerCollision(kPlayer, kWall, false);
}

GameObject* Make(const char* name, int layer, Vector3 at, Transform* parent = nullptr) {
  GameObject* go = GameObject::Create(name, parent);
  go->SetLayer(layer);
  go->transform()->SetPosition(at);
  return go;
}

CircleCollider2D* Circle(GameObject* go, float r, bool trigger) {
  auto* c = go->AddComponent<CircleCollider2D>();
  c->SetRadius(r);
  c->SetIsTrigger(trigger);
  return c;
}

GameObject* MakeLocal(const char* name, int layer, Vector3 local, Transform* parent) {
  GameObject* go = GameObject::Create(name, parent);
  go->SetLayer(layer);
  go->transform()->SetLocalPosition(local);
  return go;
}

struct Counts {
  int enemies, shots, coins;
  float shotSpeed;
  bool push;
};

struct Arena {
  GameObject* player = nullptr;
  std::vector<Rigidbody2D*> enemies;
  std::vector<float> enemyAngle;
  std::vector<Transform*> shots;
  std::vector<Vector2> shotVelocity;
  int step = 0;

  explicit Arena(const Counts& n) {
    SetMatrix();
    if (n.push) {
      Physics2D::IgnoreLayerCollision(kEnemy, kEnemy, false);
      Physics2D::SetLayerPush(kEnemy, kEnemy, true);
    }
    const float hx = 1200, hy = 800;  // arena half extents
    auto wall = [](float x, float y, float w, float h) {
      GameObject* go = Make("Wall", kWall, {x, y, 0});
      go->AddComponent<BoxCollider2D>()->SetSize({w, h});
    };
    wall(0, hy + 50, 2 * hx + 200, 100);
    wall(0, -hy - 50, 2 * hx + 200, 100);
    wall(hx + 50, 0, 100, 2 * hy + 200);
    wall(-hx - 50, 0, 100, 2 * hy + 200);

    player = Make("Player", kPlayer, {0, 0, 0});
    player->AddComponent<Rigidbody2D>();
    Circle(player, 20, false);
    Circle(MakeLocal("AttractArea", kPlayer, {0, 0, 0}, player->transform()), 150, true);
    for (int i = 0; i < 6; ++i) {
      float a = static_cast<float>(i) * 1.047f;
      Circle(MakeLocal("Weapon", kRange, {std::cos(a) * 60, std::sin(a) * 60, 0}, player->transform()), 800, true);
    }
    // Rings around the player out to the walls; the hurt box sits on its enemy.
    for (int i = 0; i < n.enemies; ++i) {
      float a = static_cast<float>(i) * 2.39996f;
      float r = 250 + 500 * std::sqrt(static_cast<float>(i) / static_cast<float>(n.enemies)) + (i % 10) * 4.5f;
      GameObject* e = Make("Enemy", kEnemy, {std::cos(a) * r * 1.4f, std::sin(a) * r, 0});
      enemies.push_back(e->AddComponent<Rigidbody2D>());
      enemyAngle.push_back(a);
      Circle(e, 18, false);
      Circle(MakeLocal("HurtBox", kHurt, {0, 0, 0}, e->transform()), 22, true);
    }
    for (int i = 0; i < n.shots; ++i) {
      float a = static_cast<float>(i) * 0.021f, r = 40.0f + static_cast<float>((i * 37) % 800);
      GameObject* s = Make("Shot", kShot, {std::cos(a) * r, std::sin(a) * r, 0});
      Circle(s, 6, true);
      shots.push_back(s->transform());
      shotVelocity.push_back({std::cos(a) * n.shotSpeed, std::sin(a) * n.shotSpeed});
    }
    for (int i = 0; i < n.coins; ++i) {
      float x = -1000 + static_cast<float>((i * 397) % 2000), y = -700 + static_cast<float>((i * 211) % 1400);
      Circle(Make("Coin", kPickup, {x, y, 0}), 12, true);
    }
  }

  // What the game does between two steps: enemies circle the player, shots fly
  // out and new ones start from the middle, so the scene stays the same size.
  void Play(float dt) {
    ++step;
    for (std::size_t i = 0; i < enemies.size(); ++i) {
      float a = enemyAngle[i] + 0.5f * dt * (i % 2 ? 1 : -1);
      enemyAngle[i] = a;
      enemies[i]->SetVelocity({-std::sin(a) * 120, std::cos(a) * 120});
    }
    for (std::size_t i = 0; i < shots.size(); ++i) {
      Vector3 p = shots[i]->position();
      p.x += shotVelocity[i].x * dt;
      p.y += shotVelocity[i].y * dt;
      if (p.x * p.x + p.y * p.y > 900 * 900) {
        // Back to the pool and out again from the middle, as the game's shots do.
        GameObject* shot = shots[i]->gameObject();
        shot->SetActive(false);
        shots[i]->SetPosition({0, 0, 0});
        shot->SetActive(true);
        continue;
      }
      shots[i]->SetPosition(p);
    }
  }
};

void RunArena(benchmark::State& state, const Counts& counts, int settle) {
  ResetForTests();
  {
    Arena arena(counts);
    const float dt = 0.02f;
    for (int i = 0; i < settle; ++i) {  // buffers reach their peak
      arena.Play(dt);
      Physics2D::Simulate(dt);
    }
    std::uint64_t allocations = 0;
    for (auto _ : state) {
      state.PauseTiming();
      arena.Play(dt);
      std::uint64_t before = bench::AllocationCount();
      state.ResumeTiming();
      Physics2D::Simulate(dt);
      allocations += bench::AllocationCount() - before;
    }
    state.counters["colliders"] = static_cast<double>(Physics2D::colliderCount());
    state.counters["contacts"] = static_cast<double>(Physics2D::contactCount());
    state.counters["allocs_per_step"] =
        static_cast<double>(allocations) / static_cast<double>(std::max<int64_t>(1, state.iterations()));
  }
  ResetForTests();
}

// A small arena: 100 enemies passing through each other, 300 shots, 50 coins;
// settled over a whole lap of the enemies.
void BM_PhysicsStepArena(benchmark::State& state) { RunArena(state, {100, 300, 50, 900, false}, 700); }
BENCHMARK(BM_PhysicsStepArena)->Unit(benchmark::kMicrosecond);

// The stress scene: 1,000 enemies (argument 1: pushing each other, 0: passing
// through), 3,000 fast shots, 1,000 coins, six range circles and the walls.
void BM_PhysicsStressScene(benchmark::State& state) {
  RunArena(state, {1000, 3000, 1000, 1500, state.range(0) == 1}, 100);
}
BENCHMARK(BM_PhysicsStressScene)->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);

}  // namespace

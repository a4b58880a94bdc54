#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <vector>

#include "bench/support/AllocationCounter.h"
#include "combat/audio/AudioManager.h"
#include "combat/feedback/EffectPoolManager.h"
#include "combat/feedback/TipManager.h"
#include "combat/units/BurningParticles.h"
#include "combat/units/MovementBehavior.h"
#include "combat/units/Unit.h"
#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/core/TestReset.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"
#include "engine/io/Resources.h"
#include "engine/physics/Physics2D.h"
#include "engine/time/Engine.h"
#include "run_model/run/RunData.h"
#include "run_model/stats/UnitStats.h"

namespace {

// A unit that stands where it is placed, so that its neighbours stay in touch.
class BurnBenchUnit : public Unit {
 public:
  void Init() override {
    Unit::Init();
    InitCurrentStats();
  }
};

class BurnBenchStand : public MovementBehavior {};

// Steps the units once a frame, as the spawner does.
class BurnBenchStepper : public engine::Component {
 public:
  std::vector<Unit*> units;
  void Update() override {
    for (Unit* unit : units) unit->OnUpdate();
  }
};

ARENA_REGISTER_TYPE(BurnBenchUnit);
ARENA_REGISTER_TYPE(BurnBenchStand);
ARENA_REGISTER_TYPE(BurnBenchStepper);

enum Layer { kBody = 8, kBurn = 9 };

std::filesystem::path WriteTemplates() {
  const auto dir = std::filesystem::temp_directory_path() / "arena_burn_bench";
  std::filesystem::create_directories(dir / "Templates");
  std::filesystem::create_directories(dir / "Singletons");
  std::filesystem::create_directories(dir / "Gradients");
  std::ofstream(dir / "Singletons" / "GameData.json")
      << R"({ "$type": "GameData", "BurningParticles": "Templates/BurningParticles" })";
  std::ofstream(dir / "Singletons" / "ProgressData.json")
      << R"({ "$type": "ProgressData", "EnemyScaling": { "Health": 1, "Damage": 1, "Speed": 1 } })";
  std::ofstream(dir / "Gradients" / "Red.json")
      << R"({ "colorKeys": [{"color": "#FFD23A", "time": 0}, {"color": "#C2200E", "time": 1}] })";
  std::ofstream(dir / "Gradients" / "Blue.json")
      << R"({ "colorKeys": [{"color": "#CFF4FF", "time": 0}, {"color": "#1A3AC2", "time": 1}] })";
  std::ofstream(dir / "Templates" / "BurningParticles.json") << R"({
    "name": "BurningParticles", "layer": 9,
    "components": [ { "type": "CircleCollider2D", "fields": { "isTrigger": true, "radius": 40 } },
                    { "type": "ParticleSystem" },
                    { "type": "BurningParticles",
                      "fields": { "RedColor": "Gradients/Red", "BlueColor": "Gradients/Blue" } } ] })";
  std::ofstream(dir / "Templates" / "Unit.json") << R"({
    "name": "Unit", "layer": 8,
    "components": [ { "type": "Rigidbody2D" }, { "type": "CircleCollider2D", "fields": { "radius": 20 } },
                    { "type": "BurnBenchUnit" }, { "type": "BurnBenchStand" } ] })";
  return dir;
}

BurningData Burn(int spread, BurningType type) { return BurningData(1.0f, 1.0f, 1000000, spread, type); }

// 100 units in a grid, each touching its neighbours' bodies with its spread
// trigger: a third burn with spread, a third burn without, a third are dry.
// Mode 0: nothing burns; 1: two thirds burn without spread; 2: as 1, but
// one of those thirds spreads.
struct Field {
  int mode = 2;
  UnitStats stats;
  std::vector<Unit*> units;
  AudioManager* audio = nullptr;

  explicit Field(int burnMode) : mode(burnMode) {
    engine::ResetForTests();
    engine::Resources::SetRoot(WriteTemplates());
    RunData::InitEffect();
    RunData::Effects.SetInt("burning_spread", 2);
    engine::Physics2D::IgnoreLayerCollision(kBody, kBody, true);
    engine::Physics2D::IgnoreLayerCollision(kBurn, kBurn, true);
    engine::Physics2D::IgnoreLayerCollision(kBody, kBurn, false);
    auto* systems = engine::GameObject::Create("Systems");
    audio = systems->AddComponent<AudioManager>();
    audio->burn_sounds = {engine::AudioClip::Create("Sizzle", 0.2f)};
    systems->AddComponent<TipManager>();
    systems->AddComponent<EffectPoolManager>();
    auto* stepper = systems->AddComponent<BurnBenchStepper>();
    stats.Health = 1000000000;
    auto unitTemplate = engine::Template::Load("Templates/Unit");
    for (int i = 0; i < 100; ++i) {
      const engine::Vector3 at{static_cast<float>(i % 10) * 50.0f, static_cast<float>(i / 10) * 50.0f, 0.0f};
      auto* unit = engine::Instantiate(unitTemplate->root(), at, 0.0f)->GetComponent<Unit>();
      unit->Stats = &stats;
      unit->Init();
      units.push_back(unit);
    }
    stepper->units = units;
    for (std::size_t i = 0; i < units.size(); ++i) LightUp(i);
    // Warm: the emitters have grown to their full count of particles.
    for (int f = 0; f < 300; ++f) engine::Engine::Step(1.0f / 60.0f);
  }
  ~Field() { engine::ResetForTests(); }

  // A new hit on each spreading unit: a fresh record to hand over once.
  void LightUp(std::size_t i) {
    if (mode == 0 || i % 3 == 2) return;
    const int spread = mode == 2 && i % 3 == 0 ? 2 : 0;
    units[i]->ApplyBurning(Burn(spread, i % 2 ? BurningType::ENGINEERING : BurningType::ELEMENTAL));
  }
};

// One 1/60 s frame with its physics step: burn ticks, spread steps and
// hand-overs; every half second the spreading third is hit again.
void BM_BurnSpreadFrame(benchmark::State& state) {
  Field field(static_cast<int>(state.range(0)));
  int frame = 0;
  std::uint64_t allocations = 0;
  for (auto _ : state) {
    const std::uint64_t before = bench::AllocationCount();
    if (++frame % 30 == 0)
      for (std::size_t i = 0; i < field.units.size(); i += 3) field.LightUp(i);
    engine::Engine::Step(1.0f / 60.0f);
    allocations += bench::AllocationCount() - before;
  }
  std::size_t contacts = 0;
  for (Unit* unit : field.units) contacts += unit->GetBurningParticles()->Bodies().size();
  state.counters["allocs_per_frame"] =
      static_cast<double>(allocations) / static_cast<double>(std::max<std::int64_t>(1, state.iterations()));
  state.counters["contacts"] = static_cast<double>(contacts);
}
BENCHMARK(BM_BurnSpreadFrame)->Arg(2)->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);

}  // namespace

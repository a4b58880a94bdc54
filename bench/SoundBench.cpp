#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>

#include "bench/support/AllocationCounter.h"
#include "combat/audio/AudioManager.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/TestReset.h"
#include "engine/time/Engine.h"
#include "run_model/tick/UpdateManager.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

// The mixer with its pool built, on a scene of its own.
struct MixerScene {
  MixerScene() {
    engine::GameObject::Create("UpdateManager")->AddComponent<UpdateManager>();
    auto* go = engine::GameObject::Create("Mixer");
    auto* model = engine::GameObject::Create("SourceTemplate", go->transform());
    model->SetActive(false);
    model->AddComponent<engine::AudioSource>()->SetSpatialBlend(1.0f);
    mixer = go->AddComponent<AudioManager>();
    mixer->audioSourceTemplate = model->GetComponent<engine::AudioSource>();
    engine::Engine::Step(kFrame);
  }
  ~MixerScene() { engine::ResetForTests(); }
  AudioManager* mixer = nullptr;
};

// The mixer's frame at its cap: every pooled source held by a sound far
// longer than the run, 32 more waiting. Nothing can start, so the frame
// costs a look at the holds and the queue and allocates nothing.
void BM_SoundFrame_32QueuedWith15SourcesHeld(benchmark::State& state) {
  MixerScene scene;
  AudioManager& mixer = *scene.mixer;
  auto endless = engine::AudioClip::Create("endless", 1.0e7f);
  for (int i = 0; i < AudioManager::kPoolSize; ++i) mixer.Play(endless, {static_cast<float>(i), 0}, 0, 0.2f, false);
  for (int i = 0; i < AudioManager::kPoolSize; ++i) engine::Engine::Step(kFrame);
  for (int i = 0; i < AudioManager::MAX_SOUNDS; ++i) mixer.Play2D(endless, -0.1f, 0.2f, false);
  std::uint64_t allocations = 0;
  for (auto _ : state) {
    const std::uint64_t before = bench::AllocationCount();
    mixer.OnUpdate();
    allocations += bench::AllocationCount() - before;
  }
  if (mixer.FreeSourceCount() != 0 || mixer.QueuedSounds().size() != 32u) state.SkipWithError("the cap did not hold");
  state.counters["allocs_per_frame"] = static_cast<double>(allocations) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_SoundFrame_32QueuedWith15SourcesHeld)->Name("32 queued sounds with 15 sources held");

// A steady stream: a hit sound queued every frame and one started, the
// pool's sources coming back as their holds end.
void BM_SoundFrame_OneQueuedAndStartedAFrame(benchmark::State& state) {
  MixerScene scene;
  AudioManager& mixer = *scene.mixer;
  mixer.hurt_sounds = {engine::AudioClip::Create("hurt", 0.1f), engine::AudioClip::Create("hurt2", 0.12f)};
  for (int i = 0; i < 120; ++i) {
    mixer.PlayUnitHitSound(UnitHitSoundType::HURT, {1, 2}, 0, 0.2f, false, nullptr, false);
    engine::Engine::Step(kFrame);
  }
  std::uint64_t allocations = 0;
  for (auto _ : state) {
    const std::uint64_t before = bench::AllocationCount();
    mixer.PlayUnitHitSound(UnitHitSoundType::HURT, {1, 2}, 0, 0.2f, false, nullptr, false);
    engine::Engine::Step(kFrame);
    allocations += bench::AllocationCount() - before;
  }
  state.counters["allocs_per_frame"] = static_cast<double>(allocations) / static_cast<double>(state.iterations());
  state.counters["started_per_frame"] =
      static_cast<double>(mixer.SoundsStarted()) / static_cast<double>(state.iterations() + 120);
}
BENCHMARK(BM_SoundFrame_OneQueuedAndStartedAFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

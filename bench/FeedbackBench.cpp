#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <memory>

#include "bench/support/AllocationCounter.h"
#include "combat/audio/AudioManager.h"
#include "combat/base/CacheSceneRegistry.h"
#include "combat/feedback/EffectPoolManager.h"
#include "combat/feedback/TipManager.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/TestReset.h"
#include "engine/core/Transform.h"
#include "engine/render/ParticleSystem.h"
#include "engine/time/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "run_model/run/RunData.h"
#include "run_model/tick/UpdateManager.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

engine::Text* AddText(engine::Transform* parent, const char* name) {
  engine::GameObject* go = engine::GameObject::Create(name);
  go->transform()->SetParent(parent, false);
  go->AddComponent<engine::RectTransform>();
  return go->AddComponent<engine::Text>();
}

ParticleEvent* AddParticles(const char* name) {
  engine::GameObject* go = engine::GameObject::Create(name);
  auto* particles = go->AddComponent<engine::ParticleSystem>();
  engine::ParticleMainSettings& main = particles->main();
  main.duration = 2.0f;  // long enough that the pools stay at their cap
  main.loop = false;
  main.startLifetime = {0.5f, 2.0f};
  main.maxParticles = 12;
  main.playOnAwake = false;
  main.simulationSpace = engine::ParticleSimulationSpace::World;
  main.stopAction = engine::ParticleStopAction::Callback;
  particles->emission().rateOverTime = 0;
  particles->emission().bursts = {engine::ParticleBurst{0.0f, 8, 8, 1, 0.01f}};
  auto* event = go->AddComponent<ParticleEvent>();
  go->SetActive(false);
  return event;
}

// The floating text on a world-space canvas and the effect pools, with every
// template, in a wave's effect scene; and the mixer at its cap, every pooled
// source held by a sound far longer than the run and 32 more waiting.
struct Feedback {
  TipManager* tips = nullptr;
  EffectPoolManager* pools = nullptr;
  AudioManager* mixer = nullptr;
  CacheSceneRegistry scenes;
  int request = 0;

  Feedback() {
    engine::ResetForTests();
    RunData::InitEffect();
    engine::GameObject::Create("UpdateManager")->AddComponent<UpdateManager>();
    engine::GameObject* sound = engine::GameObject::Create("Mixer");
    engine::GameObject* model = engine::GameObject::Create("SourceTemplate", sound->transform());
    model->SetActive(false);
    model->AddComponent<engine::AudioSource>()->SetSpatialBlend(1.0f);
    mixer = sound->AddComponent<AudioManager>();
    mixer->audioSourceTemplate = model->GetComponent<engine::AudioSource>();
    engine::GameObject* canvas = engine::GameObject::Create("TipCanvas");
    canvas->AddComponent<engine::RectTransform>();
    canvas->AddComponent<engine::Canvas>()->SetRenderMode(engine::Canvas::RenderMode::WorldSpace);
    tips = canvas->AddComponent<TipManager>();
    engine::Transform* under = canvas->transform();
    tips->LevelUp = AddText(under, "LevelUp");
    tips->Coin = AddText(under, "Coin");
    tips->Promote = AddText(under, "Promote");
    tips->DamageText = AddText(under, "Damage");
    tips->DodgeText = AddText(under, "Dodge");
    tips->HealthText = AddText(under, "Health");
    engine::GameObject* icon = engine::GameObject::Create("GoldKill");
    icon->transform()->SetParent(under, false);
    icon->AddComponent<engine::RectTransform>();
    tips->DamageGoldKillIcon = icon->AddComponent<engine::Image>();

    engine::GameObject* systems = engine::GameObject::Create("EffectPools");
    pools = systems->AddComponent<EffectPoolManager>();
    pools->HitPartycle = AddParticles("Sparks");
    pools->GoldPickUpParticles = AddParticles("Gold");
    pools->SpeedRemoveParticles = AddParticles("Slow");
    pools->HealParticles = AddParticles("Heal");
    pools->StatsBoostParticles = AddParticles("Boost");
    auto controller = std::make_shared<engine::AnimatorController>();
    controller->AddParameter("Hit", engine::AnimatorParameterType::Trigger);
    controller->AddState("Rest", nullptr);
    controller->AddState("Flash", nullptr);
    controller->SetDefaultState("Rest");
    controller->AddAnyStateTransition("Flash").conditions.push_back({"Hit"});
    engine::GameObject* flash = engine::GameObject::Create("HitFlash");
    pools->HitEffect = flash->AddComponent<engine::Animator>();
    pools->HitEffect->SetController(controller);
    flash->SetActive(false);
    engine::Engine::Step(kFrame);  // first runs
    pools->SetCleanUpState(false, &scenes);
    const auto endless = engine::AudioClip::Create("endless", 1.0e7f);
    for (int i = 0; i < AudioManager::kPoolSize; ++i) {
      mixer->Play(endless, {static_cast<float>(i), 0}, 0, 0.2f, false);
      engine::Engine::Step(kFrame);
    }
    for (int i = 0; i < AudioManager::MAX_SOUNDS; ++i) mixer->Play2D(endless, -0.1f, 0.2f, false);
  }
  ~Feedback() { engine::ResetForTests(); }

  // A crowded frame's requests: hits on enemies (one in five a gold kill)
  // with their sparks and flashes, and a coin's sparkle.
  void Requests(int hits) {
    for (int i = 0; i < hits; ++i, ++request) {
      const float x = static_cast<float>(request % 40) * 25.0f;
      const float y = static_cast<float>(request / 40 % 20) * 25.0f;
      tips->ShowDamage({x, y, 0}, false, 7 + request % 50, request % 3 == 0, request % 5 == 0);
      pools->PlayHitParticles({x, y}, {1, 0}, 1.0f);
    }
    pools->PlayGoldPickupEffect({0, 0});
  }
  // Up to the caps: 101 texts and 101 effects live, spread over their animations.
  void Fill() {
    while (tips->CurrentNumberOfTexts() <= TipManager::MAX_TEXTS ||
           pools->CurrentGraphicalEffects() <= EffectPoolManager::MAX_GRAPHICAL_EFFECTS) {
      Requests(4);
      engine::Engine::Step(kFrame);
    }
  }
};

void Report(benchmark::State& state, const Feedback& f, std::uint64_t allocations) {
  state.counters["allocs_per_frame"] =
      static_cast<double>(allocations) / static_cast<double>(std::max<std::int64_t>(1, state.iterations()));
  state.counters["texts_live"] = f.tips->CurrentNumberOfTexts();
  state.counters["effects_live"] = f.pools->CurrentGraphicalEffects();
  state.counters["sounds_queued"] = static_cast<double>(f.mixer->QueuedSounds().size());
  state.counters["sources_free"] = f.mixer->FreeSourceCount();
}

// One 1/60 s frame at the caps: 101 texts mid-animation, 101 live effects and
// 32 queued sounds with 15 sources held, while the frame's hits ask for more
// texts and effects (shown as old ones end).
void BM_FeedbackFrameAtTheCaps(benchmark::State& state) {
  Feedback f;
  f.Fill();
  for (int i = 0; i < 300; ++i) {  // warm: every pool at its steady size
    f.Requests(4);
    engine::Engine::Step(kFrame);
  }
  std::uint64_t allocations = 0;
  for (auto _ : state) {
    const std::uint64_t before = bench::AllocationCount();
    f.Requests(4);
    engine::Engine::Step(kFrame);
    allocations += bench::AllocationCount() - before;
  }
  Report(state, f, allocations);
}
BENCHMARK(BM_FeedbackFrameAtTheCaps)->Unit(benchmark::kMicrosecond);

// A frame that shows nothing new: the live texts and effects only animate,
// end and go back to their pools. Refilled (untimed) before they run out.
void BM_FeedbackFrameShowingNothingNew(benchmark::State& state) {
  Feedback f;
  for (int i = 0; i < 300; ++i) {
    f.Requests(4);
    engine::Engine::Step(kFrame);
  }
  // Warm as measured: the queues of returned emitters reach their size.
  for (int i = 1; i <= 400; ++i) {
    if (i % 20 == 0) f.Fill();
    engine::Engine::Step(kFrame);
  }
  f.Fill();
  std::uint64_t allocations = 0;
  int frames = 0;
  for (auto _ : state) {
    if (++frames % 20 == 0) {
      state.PauseTiming();
      f.Fill();
      state.ResumeTiming();
    }
    const std::uint64_t before = bench::AllocationCount();
    engine::Engine::Step(kFrame);
    allocations += bench::AllocationCount() - before;
  }
  Report(state, f, allocations);
}
BENCHMARK(BM_FeedbackFrameShowingNothingNew)->Unit(benchmark::kMicrosecond);

}  // namespace

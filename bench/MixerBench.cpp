#include <benchmark/benchmark.h>

#include <vector>

#include "bench/support/AllocationCounter.h"
#include "engine/audio/Mixer.h"

namespace {

// The device's pull at the most the game plays: 15 pooled sources and one
// one-shot, positional and pitched, looping so the count stays; one call is
// 1,024 frames (21 ms of sound).
void BM_Mixer_16VoicesPerDevicePull(benchmark::State& state) {
  engine::Mixer mixer;
  std::vector<int16_t> samples(48000);
  for (size_t i = 0; i < samples.size(); ++i) samples[i] = static_cast<int16_t>((i * 37) % 20000);
  auto clip = engine::AudioClip::FromSamples("bench", 44100, 1, std::move(samples));
  for (int i = 0; i < 16; ++i) {
    engine::VoiceParams p;
    p.pitch = 0.9f + 0.02f * static_cast<float>(i);
    p.loop = true;
    p.spatialBlend = i % 2 ? 1.0f : 0.0f;
    p.position = {static_cast<float>(i) - 8.0f, 2.0f};
    mixer.Play(mixer.NewVoice(), clip, p);
  }
  std::vector<float> out(1024 * 2);
  mixer.Mix(out.data(), 1024);
  const uint64_t before = bench::AllocationCount();
  for (auto _ : state) {
    mixer.Mix(out.data(), 1024);
    benchmark::DoNotOptimize(out.data());
  }
  state.counters["allocs/pull"] = benchmark::Counter(static_cast<double>(bench::AllocationCount() - before) /
                                                     static_cast<double>(state.iterations()));
}
BENCHMARK(BM_Mixer_16VoicesPerDevicePull);

}  // namespace

#include <benchmark/benchmark.h>

#include <memory>

#include "bench/support/AllocationCounter.h"
#include "engine/core/TestReset.h"
#include "engine/ui/Font.h"
#include "engine/ui/TextGenerator.h"

namespace {

// Two versions of a 39-character shop line whose number changes, as a value
// text does when the stats move. Goal: <= 20 us a re-generation, no allocation.
constexpr const char* kTexts[2] = {
    "Harvest bonus <color=#28D121>+12</color> for each wave cleared",
    "Harvest bonus <color=#28D121>+13</color> for each wave cleared",
};

engine::TextGenerationSettings Settings(std::shared_ptr<engine::Font> font) {
  engine::TextGenerationSettings s;
  s.font = std::move(font);
  s.fontSize = 22;
  s.textAnchor = engine::TextAnchor::MiddleCenter;
  s.wrap = true;
  s.generationExtents = {240, 80};
  s.scaleFactor = 1.6901408f;  // a 1920-wide screen over the 1136 reference
  return s;
}

void BM_Text_RegenerateChangedText(benchmark::State& state) {
  engine::ResetForTests();
  auto font = std::make_shared<engine::FixedTestFont>();
  const engine::TextGenerationSettings settings = Settings(font);
  engine::TextGenerator generator;
  for (int i = 0; i < 4; ++i) generator.Populate(kTexts[i % 2], settings);  // glyphs and buffers in place
  int which = 0;
  const uint64_t before = bench::AllocationCount();
  for (auto _ : state) {
    which ^= 1;
    generator.Populate(kTexts[which], settings);
    benchmark::DoNotOptimize(generator.verts().data());
  }
  state.counters["allocs/iter"] = benchmark::Counter(static_cast<double>(bench::AllocationCount() - before) /
                                                     static_cast<double>(state.iterations()));
  state.counters["quads"] = generator.characterCount();
  engine::ResetForTests();
}
BENCHMARK(BM_Text_RegenerateChangedText);

// The same text again: the generator keeps its last result.
void BM_Text_UnchangedText(benchmark::State& state) {
  engine::ResetForTests();
  auto font = std::make_shared<engine::FixedTestFont>();
  const engine::TextGenerationSettings settings = Settings(font);
  engine::TextGenerator generator;
  generator.Populate(kTexts[0], settings);
  const uint64_t before = bench::AllocationCount();
  for (auto _ : state) {
    generator.Populate(kTexts[0], settings);
    benchmark::DoNotOptimize(generator.verts().data());
  }
  state.counters["allocs/iter"] = benchmark::Counter(static_cast<double>(bench::AllocationCount() - before) /
                                                     static_cast<double>(state.iterations()));
  engine::ResetForTests();
}
BENCHMARK(BM_Text_UnchangedText);

}  // namespace

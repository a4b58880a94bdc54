/*
 * Times loading the shipped assets in two states: with the resource cache emptied before each
 * round, and with it already filled by an untimed pass. A table maps each data folder to a loader,
 * a scan of those folders yields a list of loader and path pairs, and an iteration runs through
 * the whole list. The scan comes before the timed loop, so walking directories is not part of the
 * figures.
 */
#include <benchmark/benchmark.h>

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/AnimatorController.h"
#include "engine/anim/ArmatureData.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Template.h"
#include "engine/core/TestReset.h"
#include "engine/io/Resources.h"
#include "engine/math/Gradient.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSettings.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"

namespace {

using Loader = std::function<bool(const std::string&)>;

// Keeps only whether Load gave null and drops the object, so that unrelated asset types fit one
// signature.
template <class T>
Loader LoaderOf() {
  return [](const std::string& path) { return T::Load(path) != nullptr; };
}

// Each asset kind by the data folder it is shipped in; a kind that joins
// the data gets its row here.
const std::map<std::string, Loader>& Kinds() {
  static const std::map<std::string, Loader> kinds = {
      {"Animations", LoaderOf<engine::AnimationClip>()}, {"Animators", LoaderOf<engine::AnimatorController>()},
      {"Armatures", LoaderOf<engine::ArmatureData>()},   {"Gradients", LoaderOf<engine::Gradient>()},
      {"Materials", LoaderOf<engine::Material>()},       {"Particles", LoaderOf<engine::ParticleSettings>()},
      {"Prefabs", LoaderOf<engine::Template>()},         {"Sounds", LoaderOf<engine::AudioClip>()},
      {"Sprites", LoaderOf<engine::Sprite>()},           {"Textures", LoaderOf<engine::Texture>()},
  };
  return kinds;
}

struct Asset {
  // Points into the static map of Kinds(), which is const and lives until the program ends, so the
  // list may be copied freely.
  const Loader* load;
  std::string path;
};

// Every shipped asset: the files under the kinds' folders, by path without
// extension (a sound's .wav and a texture's .svg count once).
std::vector<Asset> ShippedAssets() {
  const std::filesystem::path root = engine::Resources::DefaultRoot();
  std::set<std::pair<std::string, std::string>> found;
  std::error_code ec;
  for (const auto& [folder, load] : Kinds()) {
    // A folder that cannot be opened sets ec and adds nothing; the scan then goes on with the next
    // folder.
    for (auto it = std::filesystem::recursive_directory_iterator(root / folder, ec);
         !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
      if (!it->is_regular_file()) continue;
      std::filesystem::path relative = std::filesystem::relative(it->path(), root);
      // Sounds/Hit.wav and Sounds/Hit.json would both become Sounds/Hit, which the set stores
      // once.
      relative.replace_extension();
      found.emplace(folder, relative.generic_string());
    }
  }
  std::vector<Asset> assets;
  for (const auto& [folder, path] : found) assets.push_back({&Kinds().at(folder), path});
  return assets;
}

int LoadAll(const std::vector<Asset>& assets) {
  int loaded = 0;
  for (const auto& a : assets) loaded += (*a.load)(a.path) ? 1 : 0;
  return loaded;
}

// Every shipped asset read from disk: the cache is emptied before each round.
void BM_Assets_LoadEveryShippedAssetCold(benchmark::State& state) {
  engine::ResetForTests();
  const std::vector<Asset> assets = ShippedAssets();
  int loaded = 0;
  for (auto _ : state) {
    // Inside the timed loop, so the cost of emptying the cache is part of the result.
    engine::Resources::ClearCache();
    loaded = LoadAll(assets);
    benchmark::DoNotOptimize(loaded);
  }
  state.counters["assets"] = static_cast<double>(assets.size());
  state.counters["loaded"] = static_cast<double>(loaded);
  // Compares the last round only: 119 loaded of 120 assets marks the run as failed.
  if (loaded != static_cast<int>(assets.size())) state.SkipWithError("a shipped asset did not load");
  engine::ResetForTests();
}
BENCHMARK(BM_Assets_LoadEveryShippedAssetCold)->Unit(benchmark::kMillisecond);

// The same paths again: each costs one cache lookup.
void BM_Assets_SecondLoadOfEveryShippedAsset(benchmark::State& state) {
  engine::ResetForTests();
  const std::vector<Asset> assets = ShippedAssets();
  LoadAll(assets);
  int loaded = 0;
  for (auto _ : state) {
    loaded = LoadAll(assets);
    benchmark::DoNotOptimize(loaded);
  }
  state.counters["assets"] = static_cast<double>(assets.size());
  // Inverting the rate gives time per asset: 200 assets in a 50 microsecond iteration show as 250
  // nanoseconds.
  state.counters["per_asset"] = benchmark::Counter(
      static_cast<double>(assets.size()), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
  engine::ResetForTests();
}
BENCHMARK(BM_Assets_SecondLoadOfEveryShippedAsset)->Unit(benchmark::kMicrosecond);

}  // namespace

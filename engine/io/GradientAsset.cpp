/*
 * Turns JSON into Gradient values, written either inline as an object or as a path to a separate
 * asset. GradientValue fetches a field and hands it to ReadGradient; a string there goes through
 * Gradient::Load, which calls ReadGradient again on the loaded document. Faults inside a gradient
 * object are logged and cost only the key, list or mode concerned, so the caller still gets a
 * gradient from the rest.
 */
#include <filesystem>

#include "engine/io/AssetFields.h"
#include "engine/io/Resources.h"
#include "engine/math/Gradient.h"

namespace engine {
namespace {

// Leaves `time` untouched when the key has none, so the caller's initial value stands. The type
// test comes first because get<float> throws on a value that is not a number.
bool KeyTime(const AssetFields& f, const nlohmann::json& key, const std::string& where, float& time) {
  if (!key.contains("time")) return true;  // 0
  const nlohmann::json& t = key["time"];
  if (!t.is_number() || t.get<float>() < 0.0f || t.get<float>() > 1.0f) {
    f.Error(where + ".time", "expected a number in 0 ... 1");
    return false;
  }
  time = t.get<float>();
  return true;
}

}  // namespace

bool AssetFields::ReadGradient(const nlohmann::json& v, const std::string& where, Gradient& out) const {
  if (v.is_string()) {
    auto loaded = v.get<std::string>().empty() ? nullptr : Gradient::Load(v.get<std::string>());
    if (loaded) out = *loaded;
    return loaded != nullptr;  // a file that does not load is logged by the loader
  }
  if (!v.is_object()) {
    Error(where, "expected a gradient object or the path of a gradient");
    return false;
  }
  AssetFields g(v, file_, Where(where));
  GradientMode mode = GradientMode::Blend;
  std::string modeName;
  if (g.String("mode", modeName)) {
    if (modeName == "Fixed")
      mode = GradientMode::Fixed;
    else if (modeName != "Blend")
      g.Error("mode", "unknown value \"" + modeName + "\" (Blend or Fixed)");
  }
  std::vector<GradientColorKey> colors;
  std::vector<GradientAlphaKey> alphas;
  // Runs `each` on the objects of the named list; a missing list leaves its vector empty. `at`
  // names the entry in messages, "colorKeys[2]" being the third.
  auto list = [&](const char* name, auto each) {
    const nlohmann::json* keys = g.Get(name);
    if (!keys) return;
    if (!keys->is_array()) {
      g.Error(name, "expected a list of keys");
      return;
    }
    for (std::size_t i = 0; i < keys->size(); ++i) {
      std::string at = std::string(name) + "[" + std::to_string(i) + "]";
      if (!(*keys)[i].is_object())
        g.Error(at, "expected an object");
      else
        each((*keys)[i], at);
    }
  };
  list("colorKeys", [&](const nlohmann::json& key, const std::string& at) {
    GradientColorKey k;
    if (!key.contains("color")) {
      g.Error(at + ".color", "missing");
      return;
    }
    // A faulty key is skipped and the others stay. Once the colour has failed, && leaves the time
    // unchecked.
    if (g.ReadColor(key["color"], at + ".color", k.color) && KeyTime(g, key, at, k.time)) colors.push_back(k);
  });
  list("alphaKeys", [&](const nlohmann::json& key, const std::string& at) {
    GradientAlphaKey k;
    if (!key.contains("alpha") || !key["alpha"].is_number()) {
      g.Error(at + ".alpha", "expected a number");
      return;
    }
    k.alpha = key["alpha"].get<float>();
    if (KeyTime(g, key, at, k.time)) alphas.push_back(k);
  });
  // The paths that return false come before this assignment, so on failure `out` keeps what the
  // caller put there.
  out = Gradient(std::move(colors), std::move(alphas), mode);
  return true;
}

bool AssetFields::GradientValue(const char* key, Gradient& out) const {
  const nlohmann::json* v = Get(key);
  return v && ReadGradient(*v, key, out);
}

std::shared_ptr<Gradient> Gradient::Load(std::string_view path) {
  return Resources::LoadAsset<Gradient>(path, [](std::string_view p) -> std::shared_ptr<Gradient> {
    const nlohmann::json* doc = AssetFields::Document(Resources::LoadJson(p), p);
    if (!doc) return nullptr;
    // The whole document is the gradient object: its faults name its keys.
    auto gradient = std::make_shared<Gradient>();
    // The result is not used: faulty keys are logged and the asset is still returned.
    AssetFields(*doc, AssetFileName(p)).ReadGradient(*doc, "", *gradient);
    return gradient;
  });
}

}  // namespace engine

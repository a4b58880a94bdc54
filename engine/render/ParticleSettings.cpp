/*
 * Reads particle settings from a JSON document into structs that already hold their defaults.
 * ReadParticleSettings opens the document and passes each named section through Section to its own
 * reader, which checks one field at a time. The small helpers write to the target only after a
 * value has passed its check, so a missing or rejected field leaves what was there before. Errors
 * carry the file and the full place of the field, and reading then goes on with the next one.
 */
#include "engine/render/ParticleSettings.h"

#include <nlohmann/json.hpp>
#include <string>

#include "engine/io/AssetFields.h"
#include "engine/io/Log.h"
#include "engine/io/Resources.h"
#include "engine/render/Sprite.h"

namespace engine {

// Sets both ends to the same number, so the burst no longer varies in size. A negative count
// becomes 0, which keeps the burst but makes it emit nothing.
void ParticleEmissionSettings::SetBurstCount(int index, int count) {
  if (index < 0 || index >= burstCount()) {
    Log::Warning("Particle emission has no burst " + std::to_string(index));
    return;
  }
  if (count < 0) count = 0;
  bursts[static_cast<size_t>(index)].minCount = count;
  bursts[static_cast<size_t>(index)].maxCount = count;
}

namespace {
using nlohmann::json;

// A number that must not go below `min`; a value out of range is logged and
// the default kept.
void AtLeast(const AssetFields& f, const char* key, float& out, float min) {
  // Works on a copy, so that a number below the minimum never reaches the caller's field.
  float v = out;
  if (!f.Number(key, v)) return;
  if (v < min) {
    f.Error(key, "expected " + std::to_string(min) + " or more");
    return;
  }
  out = v;
}
void AtLeast(const AssetFields& f, const char* key, int& out, int min) {
  int v = out;
  if (!f.Int(key, v)) return;
  if (v < min) {
    f.Error(key, "expected " + std::to_string(min) + " or more");
    return;
  }
  out = v;
}

// A number or [min, max].
void ReadRange(const AssetFields& f, const char* key, ParticleRange& out) {
  const json* v = f.Get(key);
  if (!v) return;
  if (v->is_number()) {
    // A single number sets both ends, so 2 means the same as [2, 2].
    out = ParticleRange(v->get<float>());
  } else if (v->is_array() && v->size() == 2 && (*v)[0].is_number() && (*v)[1].is_number() &&
             (*v)[0].get<float>() <= (*v)[1].get<float>()) {
    out = ParticleRange((*v)[0].get<float>(), (*v)[1].get<float>());
  } else {
    f.Error(key, "expected a number or [min, max] with min <= max");
  }
}

// The table's length N is deduced from the braced list at the call, so a new enum value needs only
// another pair there. Names must match exactly, including case.
template <class E, std::size_t N>
void ReadEnum(const AssetFields& f, const char* key, E& out, const std::pair<const char*, E> (&names)[N]) {
  std::string name;
  if (!f.String(key, name)) return;
  for (const auto& [n, e] : names)
    if (name == n) {
      out = e;
      return;
    }
  f.Error(key, "unknown value \"" + name + "\"");
}

void ReadMain(const AssetFields& f, ParticleMainSettings& m) {
  AtLeast(f, "duration", m.duration, 0.0f);
  f.Bool("loop", m.loop);
  ReadRange(f, "startLifetime", m.startLifetime);
  ReadRange(f, "startSpeed", m.startSpeed);
  ReadRange(f, "startSize", m.startSize);
  f.ColorValue("startColor", m.startColor);
  AtLeast(f, "maxParticles", m.maxParticles, 0);
  f.Bool("playOnAwake", m.playOnAwake);
  AtLeast(f, "simulationSpeed", m.simulationSpeed, 0.0f);
  ReadEnum(f, "simulationSpace", m.simulationSpace,
           {std::pair{"Local", ParticleSimulationSpace::Local}, std::pair{"World", ParticleSimulationSpace::World}});
  ReadEnum(f, "stopAction", m.stopAction,
           {std::pair{"None", ParticleStopAction::None}, std::pair{"Callback", ParticleStopAction::Callback}});
  if (const json* seed = f.Get("randomSeed")) {
    // Only whole, non-negative JSON numbers count as unsigned, so -1 and 1.5 are refused. The
    // 64-bit comparison comes before the narrowing, or 4294967296 would wrap to 0.
    if (seed->is_number_unsigned() && seed->get<std::uint64_t>() <= 0xFFFFFFFFu)
      m.randomSeed = seed->get<unsigned>();
    else
      f.Error("randomSeed", "expected a whole number 0 ... 4294967295");
  }
}

void ReadEmission(const AssetFields& f, ParticleEmissionSettings& e) {
  f.Bool("enabled", e.enabled);
  AtLeast(f, "rateOverTime", e.rateOverTime, 0.0f);
  const json* bursts = f.Get("bursts");
  if (!bursts) return;
  if (!bursts->is_array()) {
    f.Error("bursts", "expected a list");
    return;
  }
  // Cleared only once the value is known to be a list: a written list replaces the bursts, an
  // empty one removes them, and a wrong type leaves them alone.
  e.bursts.clear();
  for (std::size_t i = 0; i < bursts->size(); ++i) {
    std::string where = "bursts[" + std::to_string(i) + "]";
    const json& entry = (*bursts)[i];
    if (!entry.is_object()) {
      f.Error(where, "expected an object");
      // A bad entry is dropped, so later bursts move down. With bursts[0] bad, the entry reported
      // as bursts[1] is stored at index 0, the index SetBurstCount uses.
      continue;
    }
    // Passes the outer place along, so that an error inside the entry names the section, the list
    // index and the field.
    AssetFields b(entry, f.file(), f.Where(where));
    ParticleBurst burst;
    AtLeast(b, "time", burst.time, 0.0f);
    // -1 marks "no usable count": AtLeast accepts only 0 or more, so the value stays -1 when the
    // key is missing or rejected.
    int count = -1;
    AtLeast(b, "count", count, 0);
    if (count >= 0) burst.minCount = burst.maxCount = count;
    // Read after "count" so that either end can override it: count 10 with maxCount 20 gives 10 to
    // 20.
    AtLeast(b, "minCount", burst.minCount, 0);
    AtLeast(b, "maxCount", burst.maxCount, 0);
    // This also catches a lone minCount above the default maximum: minCount 50 alone meets
    // maxCount 30, is logged, and becomes 50 to 50.
    if (burst.maxCount < burst.minCount) {
      b.Error("maxCount", "below minCount; taken as minCount");
      burst.maxCount = burst.minCount;
    }
    AtLeast(b, "cycles", burst.cycles, 1);
    AtLeast(b, "interval", burst.interval, 0.0f);
    e.bursts.push_back(burst);
  }
}

// Runs the reader only for a section that is an object; otherwise the part keeps its defaults.
template <class Read, class Part>
void Section(const AssetFields& f, const char* key, Part& part, Read read) {
  const json* v = f.Get(key);
  if (!v) return;
  if (!v->is_object()) {
    f.Error(key, "expected an object");
    return;
  }
  read(AssetFields(*v, f.file(), f.Where(key)), part);
}

// Gives null only when the document itself cannot be used; bad sections or fields still yield a
// settings object.
std::shared_ptr<ParticleSettings> ReadParticleSettings(std::string_view path) {
  auto doc = Resources::LoadJson(path);
  const json* root = AssetFields::Document(doc, path);
  if (!root) return nullptr;
  AssetFields f(*root, AssetFileName(path));
  auto s = std::make_shared<ParticleSettings>();
  Section(f, "main", s->main, ReadMain);
  Section(f, "emission", s->emission, ReadEmission);
  Section(f, "shape", s->shape, [](const AssetFields& sf, ParticleShapeSettings& shape) {
    AtLeast(sf, "radius", shape.radius, 0.0f);
    float arc = shape.arc;
    if (sf.Number("arc", arc)) {
      if (arc >= 0.0f && arc <= 360.0f)
        shape.arc = arc;
      else
        sf.Error("arc", "expected 0 ... 360 degrees");
    }
  });
  Section(f, "colorOverLifetime", s->colorOverLifetime, [](const AssetFields& cf, ParticleColorOverLifetime& c) {
    cf.Bool("enabled", c.enabled);
    cf.GradientValue("color", c.color);
  });
  std::string sprite;
  if (f.String("sprite", sprite)) s->sprite = Sprite::Load(sprite);
  return s;
}
}  // namespace

std::shared_ptr<ParticleSettings> ParticleSettings::Load(std::string_view path) {
  return Resources::LoadAsset<ParticleSettings>(path, ReadParticleSettings);
}

}  // namespace engine

/*
 * Builds animation clips from JSON and samples their tracks. Load names the source and has the
 * document read through from_json, which takes the plain fields first, then the events, then the
 * tracks. Faulty entries are left out or repaired while the rest of the clip is kept. AddEvent and
 * AddTrack keep events and keys in time order; Sample needs that order for its binary search and
 * does not check it.
 */
#include "engine/anim/AnimationClip.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/anim/AnimAssetReader.h"
#include "engine/render/Sprite.h"

namespace engine {
namespace {
using nlohmann::json;
using namespace anim_detail;

struct PropertyName {
  const char* name;
  AnimationTrackProperty property;
};
constexpr PropertyName kProperties[] = {
    {"sprite", AnimationTrackProperty::Sprite},     {"position", AnimationTrackProperty::Position},
    {"rotation", AnimationTrackProperty::Rotation}, {"scale", AnimationTrackProperty::Scale},
    {"colour", AnimationTrackProperty::Colour},     {"active", AnimationTrackProperty::Active},
};

// Checked before the values are read, because get<float> throws on a text or a list.
bool IsNumbers(const json& j, size_t min, size_t max) {
  if (!j.is_array() || j.size() < min || j.size() > max) return false;
  return std::all_of(j.begin(), j.end(), [](const json& v) { return v.is_number(); });
}

// A key's value by its track's property; false (logged by the caller) when
// the value has the wrong shape.
bool ReadKeyValue(const json& v, AnimationTrackProperty property, AnimationKey& key) {
  switch (property) {
    case AnimationTrackProperty::Sprite:
      // Null is a real key: it leaves the sprite empty from that time on.
      if (v.is_null()) return true;
      if (!v.is_string()) return false;
      key.sprite = Sprite::Load(v.get<std::string>());
      return true;
    case AnimationTrackProperty::Position:
    case AnimationTrackProperty::Scale: {
      if (!IsNumbers(v, 2, 3)) return false;
      // Two numbers are enough for a flat value: scale [2, 2] becomes (2, 2, 1) and position [2,
      // 2] becomes (2, 2, 0).
      float z = property == AnimationTrackProperty::Scale ? 1.0f : 0.0f;
      key.vector = {v[0].get<float>(), v[1].get<float>(), v.size() > 2 ? v[2].get<float>() : z};
      return true;
    }
    case AnimationTrackProperty::Rotation:
      if (!v.is_number()) return false;
      key.vector = {v.get<float>(), 0.0f, 0.0f};
      return true;
    case AnimationTrackProperty::Colour:
      if (!IsNumbers(v, 3, 4)) return false;
      key.colour = {v[0].get<float>(), v[1].get<float>(), v[2].get<float>(), v.size() > 3 ? v[3].get<float>() : 1.0f};
      return true;
    case AnimationTrackProperty::Active:
      if (!v.is_boolean()) return false;
      key.active = v.get<bool>();
      return true;
  }
  return false;
}

MethodArg ReadArgument(const json& v, const std::string& where) {
  if (v.is_string()) return v.get<std::string>();
  if (v.is_boolean()) return v.get<bool>();
  // Whole numbers are tested first, since is_number is true for them too: 3 stays an int, 3.0
  // becomes a float.
  if (v.is_number_integer()) return v.get<int>();
  if (v.is_number()) return v.get<float>();
  if (!v.is_null()) Bad(where, "not a text, number or true/false; the event has no argument");
  return {};
}

void ReadEvents(const json& doc, AnimationClip& clip) {
  const json* events = ReadArray(doc, "events", "");
  if (!events) return;
  for (size_t i = 0; i < events->size(); ++i) {
    const json& e = (*events)[i];
    std::string where = Index("events", i);
    if (!e.is_object()) {
      Bad(where, "not an object; left out");
      continue;
    }
    AnimationClipEvent event;
    if (!ReadString(e, "function", where, event.functionName) || event.functionName.empty()) {
      // ReadString has logged a name of the wrong type but says nothing of an absent one, so that
      // case is reported here.
      if (!e.contains("function")) Bad(Join(where, "function"), "missing; the event is left out");
      continue;
    }
    ReadNumber(e, "time", where, event.time);
    // Needs the length to be read already: in a clip of 1 second an event at 1.5 moves to 1, and
    // with no length given, later times all become 0.
    if (event.time < 0.0f || event.time > clip.length()) {
      Bad(Join(where, "time"), "outside the clip's length; clamped");
      event.time = std::clamp(event.time, 0.0f, clip.length());
    }
    if (e.contains("argument")) event.argument = ReadArgument(e["argument"], Join(where, "argument"));
    clip.AddEvent(std::move(event));
  }
}

void ReadTracks(const json& doc, AnimationClip& clip) {
  const json* tracks = ReadArray(doc, "tracks", "");
  if (!tracks) return;
  for (size_t i = 0; i < tracks->size(); ++i) {
    const json& t = (*tracks)[i];
    std::string where = Index("tracks", i);
    if (!t.is_object()) {
      Bad(where, "not an object; left out");
      continue;
    }
    AnimationTrack track;
    ReadString(t, "path", where, track.path);
    std::string property;
    ReadString(t, "property", where, property);
    auto known = std::find_if(std::begin(kProperties), std::end(kProperties),
                              [&](const PropertyName& p) { return property == p.name; });
    if (known == std::end(kProperties)) {
      Bad(Join(where, "property"), "unknown property \"" + property + "\"; the track is left out");
      continue;
    }
    track.property = known->property;
    const json* keys = ReadArray(t, "keys", where);
    if (!keys) continue;
    for (size_t k = 0; k < keys->size(); ++k) {
      const json& key = (*keys)[k];
      std::string keyWhere = Index(Join(where, "keys"), k);
      // The value must be present before key["value"] is used, as [] on a const object requires
      // it. A missing time is allowed and stays 0.
      if (!key.is_object() || !key.contains("value")) {
        Bad(keyWhere, "not an object with a value; left out");
        continue;
      }
      AnimationKey value;
      ReadNumber(key, "time", keyWhere, value.time);
      if (!ReadKeyValue(key["value"], track.property, value)) {
        Bad(Join(keyWhere, "value"), "wrong kind of value for a " + property + " track; the key is left out");
        continue;
      }
      track.keys.push_back(std::move(value));
    }
    if (track.keys.empty()) {
      Bad(Join(where, "keys"), "no usable key; the track is left out");
      continue;
    }
    clip.AddTrack(std::move(track));
  }
}
}  // namespace

// Finds the first key later than the given time and blends from the one before it. Keys at 0, 1
// and 3 sampled at 2 give the keys at 1 and 3 with f = 0.5; at exactly 1, f is 0. A time before
// the first key or past the last returns that key unchanged.
AnimationKey AnimationTrack::Sample(float time) const {
  auto next =
      std::upper_bound(keys.begin(), keys.end(), time, [](float t, const AnimationKey& k) { return t < k.time; });
  if (next == keys.begin()) return keys.front();
  auto at = std::prev(next);
  if (next == keys.end()) return *at;
  bool held = property == AnimationTrackProperty::Sprite || property == AnimationTrackProperty::Active;
  float span = next->time - at->time;
  // Keeps the division below off a span that is zero, negative or not a number.
  if (held || !(span > 0.0f)) return *at;
  float f = (time - at->time) / span;
  AnimationKey out = *at;
  // Rotation is blended as a plain number of degrees, so 350 to 10 passes through 180 rather than
  // 0.
  out.vector = Vector3::LerpUnclamped(at->vector, next->vector, f);
  out.colour = Color::LerpUnclamped(at->colour, next->colour, f);
  return out;
}

void AnimationClip::AddEvent(AnimationClipEvent event) {
  auto at = std::upper_bound(events_.begin(), events_.end(), event.time,
                             [](float t, const AnimationClipEvent& e) { return t < e.time; });
  events_.insert(at, std::move(event));
}

void AnimationClip::AddTrack(AnimationTrack track) {
  // Sample takes the front key without a test, so a track with none must not get in.
  if (track.keys.empty()) return;
  // Stable, so keys at one time stay in the order given; Sample starts from the last of them,
  // which allows a sudden jump.
  std::stable_sort(track.keys.begin(), track.keys.end(),
                   [](const AnimationKey& a, const AnimationKey& b) { return a.time < b.time; });
  tracks_.push_back(std::move(track));
}

std::shared_ptr<AnimationClip> AnimationClip::Load(std::string_view path) { return LoadAsset<AnimationClip>(path); }

bool ReadTemplateField(const json& j, std::shared_ptr<const AnimationClip>& out) { return ReadAssetField(j, out); }

void from_json(const json& doc, AnimationClip& clip) {
  std::string source = CurrentSource();
  // "Animations/Hop.json" gives "Animations/Hop". With no source set, the count wraps to a huge
  // value, which substr cuts to the string's end, and the name is empty.
  clip.name_ = source.substr(0, source.size() - 5);  // the path without ".json"
  if (!doc.is_object()) {
    Bad("(document)", "not an object; an empty clip is used");
    return;
  }
  ReadString(doc, "name", "", clip.name_);
  ReadNumber(doc, "length", "", clip.length_);
  if (clip.length_ < 0.0f) {
    Bad("length", "below 0; 0 is used");
    clip.length_ = 0.0f;
  }
  ReadBool(doc, "loop", "", clip.loop_);
  ReadEvents(doc, clip);
  ReadTracks(doc, clip);
}

}  // namespace engine

/*
 * Holds an armature's animations and textures and builds them from a JSON document. Reading is
 * forgiving: a faulty entry is logged, then left out or given a default, and the rest still loads.
 * Animations sit in a plain list searched by name, and AddAnimation keeps each name unique in it.
 */
#include "engine/anim/ArmatureData.h"

#include <nlohmann/json.hpp>

#include "engine/anim/AnimAssetReader.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"

namespace engine {

float ArmatureAnimationData::Duration() const {
  float total = 0.0f;
  // A negative duration counts as 0, just as AdvanceTime treats it, so the total matches the time
  // one play takes.
  for (const auto& frame : frames) total += frame.duration > 0.0f ? frame.duration : 0.0f;
  return total;
}

bool ArmatureAnimationData::HasEvent(std::string_view event) const {
  for (const auto& frame : frames)
    for (const auto& name : frame.events)
      if (name == event) return true;
  return false;
}

// A replaced animation keeps its place in the list. Adding a new one may move the others, so
// references and FindAnimation pointers taken earlier, like the one a player holds while playing,
// must not be used afterwards.
ArmatureAnimationData& ArmatureData::AddAnimation(ArmatureAnimationData animation) {
  for (auto& existing : animations_) {
    if (existing.name == animation.name) {
      existing = std::move(animation);
      return existing;
    }
  }
  animations_.push_back(std::move(animation));
  return animations_.back();
}

const ArmatureAnimationData* ArmatureData::FindAnimation(const std::string& name) const {
  for (const auto& animation : animations_)
    if (animation.name == name) return &animation;
  return nullptr;
}

std::vector<std::string> ArmatureData::animationNames() const {
  std::vector<std::string> names;
  names.reserve(animations_.size());
  for (const auto& animation : animations_) names.push_back(animation.name);
  return names;
}

namespace {
using nlohmann::json;
using namespace anim_detail;

ArmatureFrame ReadFrame(const json& f, const std::string& where) {
  ArmatureFrame frame;
  if (!f.is_object()) {
    Bad(where, "not an object; an empty frame is used");
    // The empty frame still takes its place in the list, so later frames keep their indices. It
    // has no length, events or picture.
    return frame;
  }
  ReadNumber(f, "duration", where, frame.duration);
  if (frame.duration < 0.0f) {
    Bad(Join(where, "duration"), "below 0; 0 is used");
    frame.duration = 0.0f;
  }
  std::string sprite;
  if (ReadString(f, "sprite", where, sprite) && !sprite.empty()) frame.sprite = Sprite::Load(sprite);
  if (const json* events = ReadArray(f, "events", where)) {
    for (size_t i = 0; i < events->size(); ++i) {
      if ((*events)[i].is_string())
        frame.events.push_back((*events)[i].get<std::string>());
      else
        Bad(Index(Join(where, "events"), i), "not a text; left out");
    }
  }
  return frame;
}
}  // namespace

std::shared_ptr<ArmatureData> ArmatureData::Load(std::string_view path) { return LoadAsset<ArmatureData>(path); }

bool ReadTemplateField(const json& j, std::shared_ptr<const ArmatureData>& out) { return ReadAssetField(j, out); }

void from_json(const json& doc, ArmatureData& data) {
  std::string source = CurrentSource();
  // Set first as a fallback; a "name" in the document replaces it.
  data.name_ = source.substr(0, source.size() - 5);  // the path without ".json"
  if (!doc.is_object()) {
    Bad("(document)", "not an object; an armature without animations is used");
    return;
  }
  ReadString(doc, "name", "", data.name_);
  if (const json* textures = ReadArray(doc, "textures", "")) {
    for (size_t i = 0; i < textures->size(); ++i) {
      const json& t = (*textures)[i];
      if (!t.is_string()) {
        Bad(Index("textures", i), "not a text; left out");
        continue;
      }
      // A texture that gives null is skipped, so the list gets no null entries here and its front
      // is the first one that loaded.
      if (auto texture = Texture::Load(t.get<std::string>())) data.AddTexture(std::move(texture));
    }
  }
  const json* animations = ReadArray(doc, "animations", "");
  if (!animations) return;
  for (size_t i = 0; i < animations->size(); ++i) {
    const json& a = (*animations)[i];
    std::string where = Index("animations", i);
    ArmatureAnimationData animation;
    if (!a.is_object() || !ReadString(a, "name", where, animation.name) || animation.name.empty()) {
      Bad(where, "needs a \"name\"; left out");
      // Play finds animations by name, so one without a name could never be started.
      continue;
    }
    float playTimes = 1.0f;
    if (ReadNumber(a, "playTimes", where, playTimes)) {
      // The range is tested before the cast, since converting a float too large for int is
      // undefined. A value of 2.5 becomes 2, differs from itself and falls back to 1; 0 passes and
      // means endless looping.
      if (playTimes < 0.0f || playTimes > 1e6f || playTimes != static_cast<float>(static_cast<int>(playTimes))) {
        Bad(Join(where, "playTimes"), "not a whole number of 0 or more; 1 is used");
        playTimes = 1.0f;
      }
      animation.playTimes = static_cast<int>(playTimes);
    }
    if (const json* frames = ReadArray(a, "frames", where))
      for (size_t k = 0; k < frames->size(); ++k)
        animation.frames.push_back(ReadFrame((*frames)[k], Index(Join(where, "frames"), k)));
    if (data.FindAnimation(animation.name))
      Bad(Join(where, "name"), "\"" + animation.name + "\" again; the later one is kept");
    // For the names A, B, A the list ends as A, B, with A holding the later content.
    data.AddAnimation(std::move(animation));
  }
}

}  // namespace engine

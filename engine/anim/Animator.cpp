#include "engine/anim/Animator.h"

#include <algorithm>
#include <cmath>

#include "engine/core/FrameHooks.h"
#include "engine/core/GameObject.h"
#include "engine/core/TestReset.h"
#include "engine/core/TypeRegistry.h"
#include "engine/io/Log.h"
#include "engine/render/SpriteRenderer.h"

namespace engine {
namespace {
LiveComponents<Animator>& Live() {
  static LiveComponents<Animator> live;
  return live;
}
}  // namespace

// The callbacks capture `this`, so they are set once per object and never
// replaced (a hook may be running when the controller changes).
Animator::Animator() { Wire(); }

Animator::Animator(const Animator& other) : Component(other) {
  Wire();
  machine_.SetSpeed(other.machine_.speed());
  SetController(other.machine_.controller());
}

void Animator::Wire() {
  machine_.SetCallbacks({[this](const AnimationClipEvent& e) { OnClipEvent(e); },
                         [this](const AnimatorState& s) { RunHooks(s, true); },
                         [this](const AnimatorState& s) { RunHooks(s, false); }});
}

void Animator::MakeHooks(const AnimatorController* controller) {
  hooks_.clear();
  if (!controller) return;
  for (const auto& state : controller->states()) {
    hooks_.emplace_back();
    for (const auto& factory : state.hooks)
      if (auto hook = factory ? factory() : nullptr) hooks_.back().push_back(std::move(hook));
  }
}

void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
  // Hooks first: entering the default state already calls them.
  MakeHooks(controller.get());
  machine_.SetController(std::move(controller), gameObject() ? gameObject()->name() : std::string());
}

std::vector<AnimatorStateHook*> Animator::GetStateHooks(const std::string& state) const {
  std::vector<AnimatorStateHook*> out;
  const auto& controller = machine_.controller();
  if (!controller) return out;
  const auto& states = controller->states();
  for (size_t i = 0; i < states.size() && i < hooks_.size(); ++i)
    if (states[i].name == state)
      for (const auto& hook : hooks_[i]) out.push_back(hook.get());
  return out;
}

void Animator::RunHooks(const AnimatorState& state, bool enter) {
  const auto& controller = machine_.controller();
  if (!live_ || !controller) return;
  size_t index = static_cast<size_t>(&state - controller->states().data());
  if (index >= hooks_.size()) return;
  // Hook lists do not change while the controller stays; index by position in
  // case a hook swaps the controller under us.
  for (size_t i = 0; i < hooks_[index].size(); ++i) {
    AnimatorStateHook* hook = hooks_[index][i].get();
    if (enter)
      hook->OnStateEnter(*this, state.name);
    else
      hook->OnStateExit(*this, state.name);
    if (machine_.controller() != controller || index >= hooks_.size()) return;
  }
}

void Animator::OnClipEvent(const AnimationClipEvent& event) {
  GameObject* go = gameObject();
  if (!live_ || !go) return;
  if (!go->SendMessage(event.functionName, event.argument))
    Log::Warning("Animation event \"" + event.functionName + "\" on \"" + go->name() +
                 "\" has no receiver: no component of the object has that method");
}

void Animator::Step(float deltaTime) {
  machine_.Update(deltaTime);
  ApplyTracks();
}

void Animator::ApplyTracks() {
  const auto& controller = machine_.controller();
  const AnimatorState* state = machine_.currentState();
  const AnimationClip* clip = state ? state->clip.get() : nullptr;
  GameObject* go = gameObject();
  if (!clip || clip->tracks().empty() || !go) return;
  if (clip != trackClip_) {
    // Looked up once per clip entered; a missing child is logged then.
    trackClip_ = clip;
    trackClipKeep_ = state->clip;
    trackTargets_.clear();
    trackRenderers_.assign(clip->tracks().size(), {});
    for (const auto& track : clip->tracks()) {
      Transform* t = track.path.empty() ? go->transform() : go->transform()->Find(track.path);
      if (!t)
        Log::Warning("Animation \"" + clip->name() + "\" on \"" + go->name() + "\": no child \"" + track.path +
                     "\" for its track");
      trackTargets_.emplace_back(t ? t->gameObject() : nullptr);
    }
  }
  float length = clip->length();
  float time = machine_.stateTime();
  if (length > 0.0f) time = clip->loop() ? std::fmod(time, length) : std::min(time, length);
  const auto& tracks = clip->tracks();
  for (size_t i = 0; i < tracks.size(); ++i) {
    GameObject* target = trackTargets_[i].get();
    if (!target) continue;
    const AnimationTrack& track = tracks[i];
    AnimationKey key = track.Sample(time);
    Transform* t = target->transform();
    switch (track.property) {
      case AnimationTrackProperty::Position: t->SetLocalPosition(key.vector); break;
      case AnimationTrackProperty::Rotation: t->SetLocalEulerZ(key.vector.x); break;
      case AnimationTrackProperty::Scale: t->SetLocalScale(key.vector); break;
      case AnimationTrackProperty::Active:
        if (target->activeSelf() != key.active) target->SetActive(key.active);
        break;
      case AnimationTrackProperty::Sprite:
        if (auto* r = TrackRenderer(i, *target)) r->SetSprite(key.sprite);
        break;
      case AnimationTrackProperty::Colour:
        if (auto* r = TrackRenderer(i, *target)) r->SetColor(key.colour);
        break;
    }
    if (machine_.controller() != controller || destroyed()) return;  // an activation hook swapped things under us
  }
}

SpriteRenderer* Animator::TrackRenderer(size_t track, const GameObject& target) {
  // Looked up again only once the one found is gone (or none was there yet).
  Ref<SpriteRenderer>& kept = trackRenderers_[track];
  if (!kept) kept = target.GetComponent<SpriteRenderer>();
  return kept.get();
}

void Animator::OnEnable() {
  machine_.SetOwnerName(gameObject()->name());
  live_ = true;
  machine_.Reset();  // every activation starts over, as pooled objects expect
  Live().Add(this, slot_);
}

void Animator::OnDisable() {
  live_ = false;
  Live().Remove(this, slot_);
}

void Animator::StepAll(float deltaTime) {
  Live().ForEach([deltaTime](Animator& a) {
    if (!a.destroyed() && a.isActiveAndEnabled()) a.Step(deltaTime);
  });
}

void RegisterAnimatorTypes() {
  RegisterReset([] { Live().Clear(); });
  // Registered once for the process, before any frame runs (a hook added
  // while the frame loop walks its hooks would be unsafe).
  AddFrameHook(FramePhase::Animation, [](const FrameTimes& t) { Animator::StepAll(t.deltaTime); });
  ARENA_REGISTER_TYPE(Animator, b.Setter("controller", &Animator::SetController),
                      b.Setter("speed", &Animator::SetSpeed));
}

}  // namespace engine

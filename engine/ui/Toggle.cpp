/*
 * Switches toggles on and off and keeps the toggles of a group exclusive. group_ is the group a
 * toggle is assigned to, registeredWith_ the one it has joined; they differ while the toggle is
 * disabled. A click goes through Set, which may refuse it, then has the group switch the others
 * off, and only then tells the toggle's own listeners.
 */
#include "engine/ui/Toggle.h"

#include <algorithm>

#include "engine/core/TypeRegistry.h"
#include "engine/ui/Graphic.h"

namespace engine {

Toggle::~Toggle() = default;

void Toggle::SetGroup(ToggleGroup* group) {
  group_ = group;
  // A disabled toggle only remembers the group; OnEnable joins it later.
  if (!isActiveAndEnabled()) return;
  if (ToggleGroup* old = registeredWith_.get(); old && old != group) old->Unregister(this);
  registeredWith_ = nullptr;
  if (group) {
    group->Register(this);
    registeredWith_ = group;
    // The newcomer wins: joining while on switches off whichever toggle was on.
    if (isOn_) group->NotifyToggleOn(this, true);
  }
}

void Toggle::SetGraphic(Graphic* graphic) {
  graphic_ = graphic;
  ShowState();
}

void Toggle::Set(bool value, bool notify) {
  if (isOn_ == value) return;
  ToggleGroup* group = registeredWith_.get();
  // The group's rules apply only while both group and toggle are active.
  const bool grouped = group && group->isActiveAndEnabled() && isActiveAndEnabled();
  // The last one on in a group that keeps one on stays on.
  if (grouped && !value && !group->allowSwitchOff()) {
    bool another = false;
    for (Toggle* t : group->toggles()) another |= t != this && t->isOn_;
    // A refusal is silent: state, graphic and listeners stay as they were.
    if (!another) return;
  }
  isOn_ = value;
  ShowState();
  if (grouped && isOn_) group->NotifyToggleOn(this, notify);
  if (notify) onValueChanged_.Invoke(isOn_);
}

void Toggle::ShowState() {
  if (Graphic* g = graphic_.get()) g->SetEnabled(isOn_);
}

void Toggle::OnPointerClick(PointerEventData& /*eventData*/) {
  if (!isActiveAndEnabled() || !IsInteractable()) return;
  SetIsOn(!isOn_);
}

void Toggle::OnEnable() {
  if (ToggleGroup* group = group_.get()) {
    group->Register(this);
    registeredWith_ = group;
    if (isOn_) group->NotifyToggleOn(this, true);
  }
  // isOn_ is also bound directly as a template field, which bypasses Set, so the graphic is
  // brought in line here.
  ShowState();
}

void Toggle::OnDisable() {
  // Leaves the group actually joined, and isOn_ keeps its value for the next OnEnable.
  if (ToggleGroup* group = registeredWith_.get()) group->Unregister(this);
  registeredWith_ = nullptr;
}

ToggleGroup::~ToggleGroup() = default;

bool ToggleGroup::AnyTogglesOn() const {
  return std::any_of(toggles_.begin(), toggles_.end(), [](const Ref<Toggle>& t) { return t && t->isOn(); });
}

std::vector<Toggle*> ToggleGroup::toggles() const {
  std::vector<Toggle*> out;
  for (const Ref<Toggle>& t : toggles_)
    if (Toggle* live = t.get()) out.push_back(live);
  return out;
}

void ToggleGroup::Register(Toggle* toggle) {
  if (std::none_of(toggles_.begin(), toggles_.end(), [toggle](const Ref<Toggle>& t) { return t == toggle; }))
    toggles_.emplace_back(toggle);
}

void ToggleGroup::Unregister(Toggle* toggle) {
  // Also drops entries whose toggle is gone.
  std::erase_if(toggles_, [toggle](const Ref<Toggle>& t) { return t == toggle || !t; });
}

void ToggleGroup::NotifyToggleOn(Toggle* toggle, bool notify) {
  // A snapshot: a listener may destroy toggles or change the group.
  for (Toggle* t : toggles()) {
    if (t == toggle || !t->isOn_) continue;
    // Written directly, without Set, so the group is not entered again for each toggle.
    t->isOn_ = false;
    t->ShowState();
    if (notify) t->onValueChanged_.Invoke(false);
  }
}

void ToggleGroup::SetAllTogglesOff(bool notify) {
  for (Toggle* t : toggles()) {
    if (!t->isOn_) continue;
    // Set would refuse to switch off the last one when the group keeps one on.
    t->isOn_ = false;
    t->ShowState();
    if (notify) t->onValueChanged_.Invoke(false);
  }
}

void ToggleGroup::EnsureValidState() {
  const std::vector<Toggle*> all = toggles();
  if (!allowSwitchOff_ && !AnyTogglesOn()) {
    for (Toggle* t : all) {
      if (!t->isActiveAndEnabled()) continue;
      // Goes through SetIsOn, so listeners hear of the forced choice.
      t->SetIsOn(true);
      break;
    }
  }
  Toggle* first = nullptr;
  for (Toggle* t : all)
    if (t->isOn_ && !first) first = t;
  if (first) NotifyToggleOn(first, true);
}

// Running the check twice is fine: with exactly one toggle on, it changes nothing and raises no
// event.
void ToggleGroup::Start() { EnsureValidState(); }
void ToggleGroup::OnEnable() { EnsureValidState(); }

void RegisterToggleTypes() {
  ARENA_REGISTER_TYPE(Toggle, Toggle::DescribeFields(b));
  ARENA_REGISTER_TYPE(ToggleGroup, ToggleGroup::DescribeFields(b));
}

}  // namespace engine

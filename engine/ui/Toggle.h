#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UIEvent.h"

namespace engine {

class Graphic;
class ToggleGroup;

// An on/off control: a click flips it while interactable. Its graphic (a
// check mark) is shown exactly while it is on. In a group, one toggle on
// switches the others off, and a group that does not allow all off keeps
// its last one on.
class Toggle : public Selectable, public IPointerClickHandler {
 public:
  ~Toggle() override;

  bool isOn() const { return isOn_; }
  // Notifies the listeners when the state changes.
  void SetIsOn(bool value) { Set(value, true); }
  void SetIsOnWithoutNotify(bool value) { Set(value, false); }
  ToggleGroup* group() const { return group_.get(); }
  void SetGroup(ToggleGroup* group);
  Graphic* graphic() const { return graphic_.get(); }
  void SetGraphic(Graphic* graphic);
  UIEvent<bool>& onValueChanged() { return onValueChanged_; }

  void OnPointerClick(PointerEventData& eventData) override;
  void OnEnable() override;
  void OnDisable() override;

  // Template fields: "isOn", "group" and "graphic" (references),
  // "onValueChanged" (scene-bound calls; without an "arg" they get the
  // state), "interactable".
  template <class B>
  static void DescribeFields(B& b) {
    b.Field("isOn", &Toggle::isOn_);
    b.Field("group", &Toggle::group_);
    b.Field("graphic", &Toggle::graphic_);
    b.Field("onValueChanged", &Toggle::onValueChanged_);
    Selectable::DescribeFields(b);
  }

 private:
  friend class ToggleGroup;
  void Set(bool value, bool notify);
  void ShowState();

  bool isOn_ = false;
  Ref<ToggleGroup> group_;
  Ref<ToggleGroup> registeredWith_;
  Ref<Graphic> graphic_;
  UIEvent<bool> onValueChanged_;
};

// Keeps at most one of its toggles on. Toggles join it while enabled, in the
// order they join.
class ToggleGroup : public Component {
 public:
  ~ToggleGroup() override;

  bool allowSwitchOff() const { return allowSwitchOff_; }
  void SetAllowSwitchOff(bool value) { allowSwitchOff_ = value; }
  bool AnyTogglesOn() const;
  // The toggles that joined and are still there, in the order they joined.
  std::vector<Toggle*> toggles() const;
  // Switches every toggle off (also when switching off is not allowed).
  void SetAllTogglesOff(bool notify = true);
  // With switching off not allowed and none on, the first toggle that joined
  // and is active goes on; of several on, the first stays on.
  void EnsureValidState();

  void Start() override;
  void OnEnable() override;

  // Template field: "allowSwitchOff".
  template <class B>
  static void DescribeFields(B& b) {
    b.Field("allowSwitchOff", &ToggleGroup::allowSwitchOff_);
  }

 private:
  friend class Toggle;
  void Register(Toggle* toggle);
  void Unregister(Toggle* toggle);
  void NotifyToggleOn(Toggle* toggle, bool notify);

  bool allowSwitchOff_ = false;
  std::vector<Ref<Toggle>> toggles_;
};

}  // namespace engine

#pragma once

#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UIEvent.h"

namespace engine {

class GameObject;
class RectTransform;
class Text;

// A control showing one of its options; a click opens the list of them.
//
// The list is a copy of the template (an inactive child, usually placed just
// below the control) holding an item with a Toggle and, optionally, the item
// text. It opens at the top of the control's root canvas over a blocker that
// covers the screen: a touch anywhere else closes it, a touch on an item
// chooses it. A list taller than the canvas is cut to the canvas's height and
// scrolls (drag, wheel) inside a clip. Without a template or an item the
// control logs and stays closed.
class Dropdown : public Selectable, public IPointerClickHandler {
 public:
  struct OptionData {
    std::string text;
  };

  ~Dropdown() override;

  const std::vector<OptionData>& options() const { return options_; }
  void ClearOptions();
  void AddOptions(const std::vector<std::string>& texts);
  int value() const { return value_; }
  // Clamped to the options; notifies the listeners only when it changes.
  void SetValue(int value) { Set(value, true); }
  // Never notifies.
  void SetValueWithoutNotify(int value) { Set(value, false); }
  // The caption shows the chosen option's text.
  void RefreshShownValue();
  UIEvent<int>& onValueChanged() { return onValueChanged_; }

  Text* captionText() const { return captionText_.get(); }
  void SetCaptionText(Text* text);
  Text* itemText() const { return itemText_.get(); }
  void SetItemText(Text* text) { itemText_ = text; }
  RectTransform* listTemplate() const { return template_.get(); }
  void SetTemplate(RectTransform* list) { template_ = list; }

  void Show();
  void Hide();
  bool IsExpanded() const { return static_cast<bool>(list_); }
  // The open list, its scrolling content, and the blocker under it.
  RectTransform* list() const { return list_.get(); }
  RectTransform* listContent() const { return content_.get(); }
  GameObject* blocker() const { return blocker_.get(); }

  void OnPointerClick(PointerEventData& eventData) override;
  void Start() override;
  void OnDisable() override;

  // Template fields: "options" (texts, or objects with "text"), "value",
  // "template", "captionText", "itemText" (references), "onValueChanged"
  // (scene-bound calls; without an "arg" they get the index), "interactable".
  template <class B>
  static void DescribeFields(B& b);

 private:
  friend class DropdownList;
  void Set(int value, bool notify);
  void Choose(int index);

  std::vector<OptionData> options_;
  int value_ = 0;
  Ref<RectTransform> template_;
  Ref<Text> captionText_;
  Ref<Text> itemText_;
  UIEvent<int> onValueChanged_;
  Ref<RectTransform> list_;
  Ref<RectTransform> content_;
  Ref<GameObject> blocker_;
};

bool ReadTemplateField(const nlohmann::json& j, std::vector<Dropdown::OptionData>& out);

template <class B>
void Dropdown::DescribeFields(B& b) {
  b.Field("options", &Dropdown::options_);
  b.template Checked<int>("value", [](Dropdown& d, int v) {
    d.SetValueWithoutNotify(v);
    return true;
  });
  b.Field("template", &Dropdown::template_);
  b.Field("captionText", &Dropdown::captionText_);
  b.Field("itemText", &Dropdown::itemText_);
  b.Field("onValueChanged", &Dropdown::onValueChanged_);
  Selectable::DescribeFields(b);
}

}  // namespace engine

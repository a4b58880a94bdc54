/*
 * Opens the options as a copy of the template under the root canvas, with a blocker beneath it,
 * and destroys both on a choice, a touch elsewhere or when the control is disabled. Show measures
 * the template in its parent, converts the result to root canvas units, then builds blocker, list,
 * rows and scroller in that order. Rows and blocker call back into Choose and Hide through a Ref.
 * The list reference doubles as the open state, so a second Show does nothing until Hide has
 * cleared it.
 */
#include "engine/ui/Dropdown.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"
#include "engine/io/Log.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectClip.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace engine {

// The open list: drags and the wheel move its content within the clip.
class DropdownList : public Component, public IDragHandler, public IScrollHandler {
 public:
  Ref<RectTransform> content;
  // The content's anchored y at rest; the offset is added to it, so a growing offset moves the
  // content up and brings lower rows into view.
  float baseY = 0.0f;
  float maxScroll = 0.0f;
  float offset = 0.0f;
  float step = 0.0f;  // an item's height, one wheel notch
  // Turns a drag in screen pixels into canvas units: at a canvas scale of 2 it is 0.5, and a 10
  // pixel drag moves the content by 5.
  float unitsPerPixel = 1.0f;

  void OnDrag(PointerEventData& d) override { Scroll(d.delta.y * unitsPerPixel); }
  void OnScroll(PointerEventData& d) override { Scroll(-d.scrollDelta.y * step); }

 private:
  void Scroll(float by) {
    RectTransform* c = content.get();
    if (!c) return;
    offset = std::clamp(offset + by, 0.0f, maxScroll);
    c->SetAnchoredPosition({c->anchoredPosition().x, baseY + offset});
  }
};

// Covers the screen under an open list: a touch elsewhere closes it.
class DropdownBlocker : public Component, public IPointerClickHandler {
 public:
  Ref<Dropdown> owner;
  void OnPointerClick(PointerEventData& /*d*/) override {
    if (Dropdown* d = owner.get()) d->Hide();
  }
};

namespace {

// The names from `from` down to `to` ("Item/Label"); "" when they are the same.
bool PathBetween(const Transform* from, const Transform* to, std::string& out) {
  out.clear();
  for (const Transform* t = to; t; t = t->parent()) {
    if (t == from) return true;
    out = out.empty() ? t->gameObject()->name() : t->gameObject()->name() + "/" + out;
  }
  // Not below `from`: `out` now holds the names all the way up to the top, so it is of use only
  // when the result is true.
  return false;
}

// The bottom of an element above its parent's bottom, the parent `height` tall.
float BottomInParent(const RectTransform& r, float height) {
  const float lo = r.anchorMin().y * height, hi = r.anchorMax().y * height;
  // For a parent 100 tall, anchors 0 and 1, a size delta of -20, pivot 0.5 and position 0: the
  // size is 80, the pivot lies at 50 and the bottom at 10.
  const float size = hi - lo + r.sizeDelta().y;
  const float pivotAt = lo + (hi - lo) * r.pivot().y + r.anchoredPosition().y;
  return pivotAt - r.pivot().y * size;
}

Transform* Follow(Transform* from, const std::string& path) { return path.empty() ? from : from->Find(path); }

Canvas* RootCanvas(const Component& c) {
  Canvas* canvas = c.gameObject()->GetComponentInParent<Canvas>();
  while (canvas && !canvas->isRootCanvas()) {
    // The search goes on from the parent object to get past a nested canvas; with no parent left
    // the result is null.
    Transform* up = canvas->transform()->parent();
    canvas = up ? up->gameObject()->GetComponentInParent<Canvas>() : nullptr;
  }
  return canvas;
}

}  // namespace

Dropdown::~Dropdown() = default;

void Dropdown::ClearOptions() {
  options_.clear();
  // Assigned directly rather than through Set, so listeners hear nothing about it.
  value_ = 0;
  RefreshShownValue();
}

void Dropdown::AddOptions(const std::vector<std::string>& texts) {
  // The chosen index stays as it is, so after ClearOptions the first text added becomes the one
  // shown.
  for (const std::string& t : texts) options_.push_back({t});
  RefreshShownValue();
}

void Dropdown::SetCaptionText(Text* text) {
  captionText_ = text;
  RefreshShownValue();
}

void Dropdown::RefreshShownValue() {
  Text* caption = captionText_.get();
  if (!caption) return;
  // With no options the value is 0 and still names nothing; the caption is then emptied.
  const bool valid = value_ >= 0 && value_ < static_cast<int>(options_.size());
  caption->SetText(valid ? options_[static_cast<size_t>(value_)].text : std::string());
}

void Dropdown::Set(int value, bool notify) {
  const int last = static_cast<int>(options_.size()) - 1;
  // With three options 7 becomes 2. With none, `last` is -1 and the inner max keeps the upper
  // bound at 0, since std::clamp needs bounds in order.
  value = std::clamp(value, 0, std::max(last, 0));
  if (value == value_) return;
  value_ = value;
  // The caption first: a listener may read it.
  RefreshShownValue();
  if (notify) onValueChanged_.Invoke(value_);
}

void Dropdown::Choose(int index) {
  // Listeners run while the list is still open. Picking the row already chosen notifies nobody and
  // just closes the list.
  SetValue(index);
  Hide();
}

void Dropdown::OnPointerClick(PointerEventData& /*eventData*/) {
  if (!isActiveAndEnabled() || !IsInteractable()) return;
  Show();
}

void Dropdown::Start() { RefreshShownValue(); }
// The open list hangs under the root canvas, not under this control, so it has to be closed
// explicitly.
void Dropdown::OnDisable() { Hide(); }

void Dropdown::Show() {
  if (IsExpanded() || !isActiveAndEnabled() || !IsInteractable()) return;
  RectTransform* tmpl = template_.get();
  Toggle* item = tmpl ? tmpl->gameObject()->GetComponentInChildren<Toggle>(true) : nullptr;
  if (!item) {
    Log::Error("Dropdown '" + gameObject()->name() +
               "': " + (tmpl ? "its list template has no item (an object with a Toggle)" : "no list template") +
               "; the list stays closed");
    return;
  }
  Canvas* canvas = RootCanvas(*this);
  auto* itemRect = item->GetComponent<RectTransform>();
  Transform* parentT = tmpl->transform()->parent();
  auto* parent = parentT ? parentT->gameObject()->GetComponent<RectTransform>() : nullptr;
  Transform* contentT = item->transform()->parent();
  auto* contentRect = contentT ? contentT->gameObject()->GetComponent<RectTransform>() : nullptr;
  auto* rootRect = canvas ? canvas->GetComponent<RectTransform>() : nullptr;
  if (!itemRect || !parent || !contentRect || !rootRect) {
    Log::Error("Dropdown '" + gameObject()->name() +
               "': its list template is not laid out under it in a canvas; the list stays closed");
    return;
  }
  std::string itemPath, labelPath;
  // The result can be ignored here: the item was found below the template, so a path exists.
  PathBetween(tmpl->transform(), item->transform(), itemPath);
  const bool labelled = itemText_ && PathBetween(item->transform(), itemText_->transform(), labelPath);

  // Where the template lies, in the root canvas's units.
  Transform* root = canvas->transform();
  // A parent rectangle from (-100, -20) to (100, 20), with template anchors (0, 0) and (1, 0),
  // size delta (0, 150), pivot (0.5, 1) and position 0, gives size (200, 150) and `lo` (-100,
  // -170): the list's top edge lies on the parent's bottom edge.
  const Rect pr = parent->rect();
  const Vector2 amin = pr.min() + Vector2::Scale(tmpl->anchorMin(), pr.size());
  const Vector2 amax = pr.min() + Vector2::Scale(tmpl->anchorMax(), pr.size());
  const Vector2 size = amax - amin + tmpl->sizeDelta();
  const Vector2 pivotAt = amin + Vector2::Scale(amax - amin, tmpl->pivot()) + tmpl->anchoredPosition();
  const Vector2 lo = pivotAt - Vector2::Scale(tmpl->pivot(), size);
  // Goes through world space, so scales between the template's parent and the root are taken into
  // account.
  auto toRoot = [&](Vector2 p) {
    Vector3 w = parentT->TransformPoint({p.x, p.y, 0});
    Vector3 l = root->InverseTransformPoint(w);
    return Vector2{l.x, l.y};
  };
  const Vector2 topLeft = toRoot({lo.x, lo.y + size.y}), topRight = toRoot({lo.x + size.x, lo.y + size.y});
  const float width = topRight.x - topLeft.x;

  const int count = static_cast<int>(options_.size());
  // The item's place in its content, and the content's in the viewport.
  const Rect content = contentRect->rect();
  const float itemHeight = itemRect->rect().height;
  // Items straight under the template: the list is its own content, sized
  // to them, with no viewport to scroll in.
  const bool contentIsList = contentT == tmpl->transform();
  const float below = BottomInParent(*itemRect, content.height);
  const float topPad = std::max(0.0f, content.height - below - itemHeight);
  const float bottomPad = contentIsList ? 0.0f : below;
  Transform* viewportT = contentT->parent();
  auto* viewportRect = viewportT ? viewportT->gameObject()->GetComponent<RectTransform>() : nullptr;
  // Height the template spends outside its viewport, such as a border: 150 against a viewport of
  // 140 gives 10.
  const float padding = viewportRect && !contentIsList ? std::max(0.0f, size.y - viewportRect->rect().height) : 0.0f;
  // A content 40 tall with an item of 30 lying 4 above its bottom has pads of 4 and 6; three
  // options then need 100.
  const float contentHeight = bottomPad + topPad + itemHeight * static_cast<float>(count);
  const float needed = padding + contentHeight;
  const float canvasHeight = rootRect->rect().height;
  const float listHeight = std::min(needed, canvasHeight);
  float top = topLeft.y;
  // Heights count from the canvas's middle. On a canvas 640 tall, a list of 300 with its top at
  // -100 would end at -400, below -320, so its top moves up to -20.
  if (top - listHeight < -canvasHeight / 2) top = -canvasHeight / 2 + listHeight;
  if (top > canvasHeight / 2) top = canvasHeight / 2;

  // The blocker, then the list over it: the last children of the canvas draw on top.
  GameObject* blocker = GameObject::Create("Blocker", root);
  auto* blockerRect = blocker->AddComponent<RectTransform>();
  blockerRect->SetAnchors({0, 0}, {1, 1});
  blockerRect->SetSizeDelta({0, 0});
  // Fully transparent, yet still a graphic, which is what touches stop on.
  blocker->AddComponent<Image>()->SetColor({0, 0, 0, 0});
  blocker->AddComponent<DropdownBlocker>()->owner = this;
  blocker_ = blocker;

  GameObject* list = Instantiate(tmpl->gameObject(), root);
  list->SetName("Dropdown List");
  auto* listRect = list->GetComponent<RectTransform>();
  listRect->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
  // With the pivot on the top edge, the position sets where the list begins and its height extends
  // downwards.
  listRect->SetPivot({0.5f, 1.0f});
  listRect->SetSizeDelta({width, listHeight});
  listRect->SetAnchoredPosition({(topLeft.x + topRight.x) / 2, top});
  list_ = listRect;

  // The item found earlier belongs to the template; the path leads to its counterpart in the copy.
  Transform* firstItem = Follow(list->transform(), itemPath);
  Transform* copiedContentT = firstItem->parent();
  auto* copiedContent = copiedContentT->gameObject()->GetComponent<RectTransform>();
  // When the content is the list itself, its size was already set above.
  if (!contentIsList) copiedContent->SetSizeWithCurrentAnchors(1, contentHeight);
  content_ = copiedContent;
  Transform* viewport = contentIsList ? list->transform() : copiedContentT->parent();
  if (viewport && !viewport->gameObject()->GetComponent<RectClip>()) viewport->gameObject()->AddComponent<RectClip>();

  // Every row first, then their listeners: a copy would take its original's.
  std::vector<GameObject*> rows;
  // The copied item serves as row 0, so only the others are instantiated.
  for (int i = 0; i < count; ++i)
    rows.push_back(i == 0 ? firstItem->gameObject() : Instantiate(firstItem->gameObject(), copiedContentT));
  if (count == 0) firstItem->gameObject()->SetActive(false);
  Ref<Dropdown> self(this);
  for (int i = 0; i < count; ++i) {
    GameObject* row = rows[static_cast<size_t>(i)];
    const std::string& says = options_[static_cast<size_t>(i)].text;
    row->SetName("Item " + std::to_string(i) + ": " + says);
    row->SetActive(true);
    // Rows stack down from the content's top, as the item sat in it.
    auto* r = row->GetComponent<RectTransform>();
    // Both vertical anchors go to the content's bottom. With three rows of 30, a bottom pad of 4
    // and pivot 0.5, row 0 sits at 79 and row 2 at 19.
    r->SetAnchorMin({r->anchorMin().x, 0});
    r->SetAnchorMax({r->anchorMax().x, 0});
    r->SetSizeDelta({r->sizeDelta().x, itemHeight});
    r->SetAnchoredPosition({r->anchoredPosition().x,
                            bottomPad + itemHeight * static_cast<float>(count - 1 - i) + itemHeight * r->pivot().y});
    if (labelled)
      if (Transform* label = Follow(row->transform(), labelPath))
        if (Text* text = label->gameObject()->GetComponent<Text>()) text->SetText(says);
    Toggle* toggle = row->GetComponent<Toggle>();
    // Silent, and before the listener is added: the listener ignores the toggle's state, so any
    // notice counts as a choice, even one switching the current row off.
    toggle->SetIsOnWithoutNotify(i == value_);
    toggle->onValueChanged().AddListener([self, i](bool) {
      if (Dropdown* d = self.get()) d->Choose(i);
    });
  }

  auto* scroller = list->AddComponent<DropdownList>();
  scroller->content = copiedContent;
  // Read after the content was resized, so that it matches the final layout.
  scroller->baseY = copiedContent->anchoredPosition().y;
  // Content of 900 in a list of 640 with padding 10 shows 630 and scrolls by 270; a list that was
  // not cut gets 0.
  scroller->maxScroll = contentIsList ? 0.0f : std::max(0.0f, contentHeight - (listHeight - padding));
  scroller->step = itemHeight;
  scroller->unitsPerPixel = 1.0f / canvas->scaleFactor();
  list->SetActive(true);
}

void Dropdown::Hide() {
  if (GameObject* go = list_ ? list_->gameObject() : nullptr) Destroy(go);
  if (GameObject* go = blocker_.get()) Destroy(go);
  // Cleared here so that IsExpanded turns false at once and Show can open a new list.
  list_ = nullptr;
  content_ = nullptr;
  blocker_ = nullptr;
}

bool ReadTemplateField(const nlohmann::json& j, std::vector<Dropdown::OptionData>& out) {
  if (!j.is_array()) return false;
  // Collected aside first: one bad entry fails the whole read and leaves `out` as it was.
  std::vector<Dropdown::OptionData> read;
  for (const auto& e : j) {
    if (e.is_string())
      read.push_back({e.get<std::string>()});
    else if (e.is_object() && e.contains("text") && e["text"].is_string())
      read.push_back({e["text"].get<std::string>()});
    else
      return false;
  }
  out = std::move(read);
  return true;
}

void RegisterDropdownTypes() { ARENA_REGISTER_TYPE(Dropdown, Dropdown::DescribeFields(b)); }

}  // namespace engine

/*
 * Turns the object tree below each root canvas into laid-out rectangles, batched vertices and
 * raycast targets, once a frame in the draw phase. UpdateCanvases updates the enabled root
 * canvases and sorts them into the draw order that RaycastTopmost walks backwards. Update compares
 * the live tree and the ui_changes counters with what it recorded last time, then rebuilds the
 * node list, lays out again, rebuilds the batches or patches vertices in place. The nodes lie in
 * pre-order in one flat array: a parent comes before its children and a subtree is one contiguous
 * range, which layout and batching rely on.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/core/FrameHooks.h"
#include "engine/core/GameObject.h"
#include "engine/core/TestReset.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/MeshEffect.h"
#include "engine/ui/RectClip.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIChanges.h"
#include "engine/ui/UIFields.h"

namespace engine {

namespace {
struct Registry {
  std::vector<Canvas*> enabled;  // in the order enabled
  std::vector<Canvas*> drawOrder;
  std::uint64_t enableCounter = 0;
};
// Allocated once and never freed, so code that runs during program exit can still reach it.
Registry& Canvases() {
  static auto& r = *new Registry();
  return r;
}

Rect Intersect(const Rect& a, const Rect& b) {
  float x0 = std::max(a.xMin(), b.xMin()), y0 = std::max(a.yMin(), b.yMin());
  float x1 = std::min(a.xMax(), b.xMax()), y1 = std::min(a.yMax(), b.yMax());
  return Rect::MinMaxRect(x0, y0, std::max(x0, x1), std::max(y0, y1));
}

// The axis-aligned box around four corners. For a rotated element it is larger than the element,
// so a rotated RectClip clips to its bounding box.
Rect Bounds(const Vector2 q[4]) {
  Vector2 lo = q[0], hi = q[0];
  for (int i = 1; i < 4; ++i) {
    lo = Vector2::Min(lo, q[i]);
    hi = Vector2::Max(hi, q[i]);
  }
  return Rect::MinMaxRect(lo.x, lo.y, hi.x, hi.y);
}

bool SameRect(const Rect& a, const Rect& b) {
  return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height;
}
}  // namespace

// The clip's edges count as inside. The test is written as a negation so that a NaN coordinate is
// rejected too.
bool UIRaycastTarget::Contains(Vector2 p) const {
  if (clipped && !(p.x >= clip.xMin() && p.x <= clip.xMax() && p.y >= clip.yMin() && p.y <= clip.yMax())) return false;
  return RectTransform::QuadContains(corners, p);
}

// Copies the settings only. Cached nodes point into the source's own tree, so the copy has to
// build its own at its first update.
Canvas::Canvas(const Canvas& other)
    : Component(other),
      renderMode_(other.renderMode_),
      sortingOrder_(other.sortingOrder_),
      pixelPerfect_(other.pixelPerfect_),
      scaleFactor_(other.scaleFactor_),
      worldCamera_(other.worldCamera_) {}

Canvas::~Canvas() = default;

void Canvas::SetRenderMode(RenderMode mode) {
  renderMode_ = mode;
  ui_changes::StructureChanged();
}

// Needs no change mark: UpdateCanvases sorts the draw order afresh each frame. Until then raycasts
// still use the old order.
void Canvas::SetSortingOrder(int order) { sortingOrder_ = order; }

// The remesh flag matters most when snapping is switched off: Update forces a remesh after layout
// only while pixelPerfect_ is set, so snapped vertices would otherwise stay.
void Canvas::SetPixelPerfect(bool value) {
  pixelPerfect_ = value;
  remeshAll_ = true;
  ui_changes::LayoutChanged();
}

void Canvas::SetWorldCamera(Camera* camera) {
  worldCamera_ = camera;
  ui_changes::LayoutChanged();
}

// May return null when there is neither an assigned nor a main camera; callers have to check.
Camera* Canvas::eventCamera() const {
  if (Camera* c = worldCamera_.get()) return c;
  return Camera::main();
}

float Canvas::scaleFactor() const {
  // Positive only while Update runs, which fixes one scale for the whole pass.
  if (updatingScale_ > 0.0f) return updatingScale_;
  // A scaler counts only in overlay mode. If it yields zero, a negative or a non-finite scale, the
  // canvas's own factor is used instead.
  if (renderMode_ == RenderMode::ScreenSpaceOverlay) {
    const CanvasScaler* scaler = GetComponent<CanvasScaler>();
    if (scaler && scaler->enabled()) {
      float s = scaler->ScaleFor(static_cast<float>(Screen::width()), static_cast<float>(Screen::height()));
      if (s > 0.0f && std::isfinite(s)) return s;
    }
  }
  return scaleFactor_;
}

void Canvas::SetScaleFactor(float factor) {
  // DriveRoot divides the screen size by this factor, so zero, negative, infinite and NaN values
  // are ignored and the old factor stays.
  if (!(factor > 0.0f) || !std::isfinite(factor)) return;
  scaleFactor_ = factor;
  ui_changes::LayoutChanged();
}

// The search starts at the parent so that this canvas does not find itself. A nested canvas gets
// no update of its own: AddNode walks through it and its graphics land in the root's batches.
bool Canvas::isRootCanvas() const {
  Transform* parent = transform() ? transform()->parent() : nullptr;
  return !parent || !parent->gameObject()->GetComponentInParent<Canvas>();
}

Vector3 Canvas::WorldToScreenPoint(Vector3 world) const {
  // In overlay mode DriveRoot places the root so that world units are screen pixels, and no
  // conversion is needed.
  if (renderMode_ == RenderMode::ScreenSpaceOverlay) return world;
  const Camera* cam = eventCamera();
  return cam ? cam->WorldToScreenPoint(world) : world;
}

// The result is relative to the canvas's pivot. On a 1920x1080 overlay at scale 2 the root sits at
// (960, 540), so screen point (1160, 540) becomes (100, 0).
Vector2 Canvas::ScreenToCanvasPoint(Vector2 screen) const {
  Vector3 world{screen.x, screen.y, 0};
  if (renderMode_ == RenderMode::WorldSpace)
    if (const Camera* cam = eventCamera()) world = cam->ScreenToWorldPoint({screen.x, screen.y, 0});
  Vector3 local = transform()->InverseTransformPoint(world);
  return {local.x, local.y};
}

Vector2 Canvas::CanvasToScreenPoint(Vector2 canvasPoint) const {
  Vector3 s = WorldToScreenPoint(transform()->TransformPoint({canvasPoint.x, canvasPoint.y, 0}));
  return {s.x, s.y};
}

// Rounds in world space, which matches the pixel grid only in overlay mode. At scale 2 with the
// element's origin at x = 960, local 10.3 is world 980.6, snaps to 981 and comes back as 10.5.
Vector2 Canvas::PixelAdjustPoint(Vector2 point, const Transform& element) const {
  if (!pixelPerfect_ || renderMode_ != RenderMode::ScreenSpaceOverlay) return point;
  Vector3 world = element.TransformPoint({point.x, point.y, 0});
  world.x = std::round(world.x);
  world.y = std::round(world.y);
  Vector3 local = element.InverseTransformPoint(world);
  return {local.x, local.y};
}

void Canvas::Awake() {
  if (!GetComponent<RectTransform>()) gameObject()->AddComponent<RectTransform>();
}

void Canvas::OnEnable() {
  // The static initialiser runs once, so the draw hook is added a single time however many
  // canvases are enabled.
  static const bool hooked = [] {
    AddFrameHook(FramePhase::Draw, [](const FrameTimes&) { Canvas::UpdateCanvases(); });
    return true;
  }();
  (void)hooked;
  Registry& r = Canvases();
  enableOrder_ = ++r.enableCounter;
  r.enabled.push_back(this);
  // Forces a full node rebuild at the next update, since the tree may have changed while the
  // canvas was disabled.
  built_ = false;
  ui_changes::StructureChanged();
}

// Leaves both lists at once, so a raycast before the next UpdateCanvases cannot reach this canvas.
// The nodes and targets hold raw pointers into the tree and are dropped with it.
void Canvas::OnDisable() {
  Registry& r = Canvases();
  r.enabled.erase(std::remove(r.enabled.begin(), r.enabled.end(), this), r.enabled.end());
  r.drawOrder.erase(std::remove(r.drawOrder.begin(), r.drawOrder.end(), this), r.drawOrder.end());
  nodes_.clear();
  targets_.clear();
  built_ = false;
  ui_changes::StructureChanged();
}

void Canvas::UpdateCanvases() {
  Registry& r = Canvases();
  // A canvas's update runs no game code, so the list cannot change under it.
  r.drawOrder.clear();
  for (Canvas* c : r.enabled) {
    if (!c->isRootCanvas()) continue;
    c->Update();
    r.drawOrder.push_back(c);
  }
  // Insertion sort: stable, and no buffer to allocate for the few canvases there are.
  auto before = [](const Canvas* a, const Canvas* b) {
    bool aOverlay = a->renderMode_ == RenderMode::ScreenSpaceOverlay;
    bool bOverlay = b->renderMode_ == RenderMode::ScreenSpaceOverlay;
    // World-space canvases come before overlay ones whatever their order: world 5, overlay 0 and
    // overlay -1 sort as world 5, overlay -1, overlay 0. Equal canvases keep the order in which
    // they were enabled.
    if (aOverlay != bOverlay) return bOverlay;
    return a->sortingOrder_ < b->sortingOrder_;
  };
  for (std::size_t i = 1; i < r.drawOrder.size(); ++i)
    for (std::size_t j = i; j > 0 && before(r.drawOrder[j], r.drawOrder[j - 1]); --j)
      std::swap(r.drawOrder[j], r.drawOrder[j - 1]);
}

void Canvas::MarkAllGraphicsDirty() {
  // Flagged, not done here: a graphic destroyed since the last update may
  // still be listed.
  for (Canvas* c : Canvases().enabled) c->remeshAll_ = true;
  // Without a counted change Update would return early on a quiet frame and leave the flag
  // waiting.
  ui_changes::GraphicChanged();
}

const std::vector<Canvas*>& Canvas::InDrawOrder() { return Canvases().drawOrder; }

// Searches from the last drawn target to the first, so the topmost hit wins. A target that is not
// interactable is still returned, and the caller has to look at that flag. The pointer leads into
// the canvas's target list and holds only until that list is rebuilt or cleared. On a miss
// canvasOut is left untouched.
const UIRaycastTarget* Canvas::RaycastTopmost(Vector2 screenPoint, Canvas** canvasOut) {
  const auto& order = Canvases().drawOrder;
  for (auto c = order.rbegin(); c != order.rend(); ++c) {
    const auto& targets = (*c)->targets_;
    for (auto t = targets.rbegin(); t != targets.rend(); ++t) {
      if (!t->blocksRaycasts || !t->graphic || !t->Contains(screenPoint)) continue;
      if (canvasOut) *canvasOut = *c;
      return &*t;
    }
  }
  return nullptr;
}

// Makes the root fill the screen: 1920x1080 at scale 2 gives a size of 960x540 under a local scale
// of 2. Returns true only if the anchors, pivot or size had to change.
bool Canvas::DriveRoot(float width, float height) {
  RectTransform* root = GetComponent<RectTransform>();
  if (!root) return false;
  bool changed = false;
  float s = scaleFactor();
  Transform* t = transform();
  Vector3 scale{s, s, 1};
  Vector3 ls = t->localScale();
  // The transform is written only on a real difference, so that an unchanged screen does not look
  // like a moved root to Scan.
  if (ls.x != scale.x || ls.y != scale.y || ls.z != scale.z) t->SetLocalScale(scale);
  if (t->localEulerZ() != 0.0f || t->localMirrored()) t->SetLocalRotation(0.0f, false);
  // Written directly: a new screen size lays this canvas out again, not every canvas.
  Vector2 size{width / s, height / s};
  if (root->anchorMin_ != Vector2{} || root->anchorMax_ != Vector2{} || root->pivot_.x != 0.5f ||
      root->pivot_.y != 0.5f || root->sizeDelta_.x != size.x || root->sizeDelta_.y != size.y) {
    root->anchorMin_ = root->anchorMax_ = Vector2{};
    root->pivot_ = {0.5f, 0.5f};
    root->sizeDelta_ = size;
    changed = true;
  }
  // The root's local position is the screen centre: world positions below it are screen pixels.
  Vector3 p = t->position();
  if (p.x != width / 2 || p.y != height / 2) t->SetPosition({width / 2, height / 2, p.z});
  return changed;
}

void Canvas::Update() {
  if (!GetComponent<RectTransform>()) return;
  bool resized = false;
  if (renderMode_ == RenderMode::ScreenSpaceOverlay) {
    int w = Screen::width(), h = Screen::height();
    // A screen of no size (a minimised window) keeps the last layout.
    if (w < 1 || h < 1) return;
    resized = DriveRoot(static_cast<float>(w), static_cast<float>(h));
  }
  const bool structureChanged = !built_ || seenStructure_ != ui_changes::structureCount;
  // If graphicCount went from 10 to 13 and meshCount from 4 to 7, all three changes were mesh-only
  // and patching may do. With meshCount at 6, one of them was something else and the batches are
  // rebuilt.
  bool graphicChanged = seenGraphic_ != ui_changes::graphicCount;
  // Every graphic change since the last update only marked meshes dirty.
  bool onlyMeshes = ui_changes::graphicCount - seenGraphic_ == ui_changes::meshCount - seenMesh_;
  if (renderMode_ == RenderMode::WorldSpace) {
    // The camera moving moves this canvas on the screen: the hit areas follow.
    const Camera* cam = eventCamera();
    std::uint64_t mark = cam && cam->transform() ? cam->transform()->changeMark() : 0;
    float size = cam ? cam->orthographicSize() : 0.0f;
    if (cam != camera_ || mark != cameraMark_ || size != cameraSize_ || Screen::width() != screenWidth_ ||
        Screen::height() != screenHeight_) {
      camera_ = cam;
      cameraMark_ = mark;
      cameraSize_ = size;
      screenWidth_ = Screen::width();
      screenHeight_ = Screen::height();
      // A camera move needs no new layout, but the hit areas are in screen space. Clearing
      // onlyMeshes rules out PatchMeshes, which leaves the targets as they were.
      graphicChanged = true;
      onlyMeshes = false;
    }
  }
  // Graphics ask for it often while they are built; it holds for the update.
  updatingScale_ = scaleFactor();
  // Resets the fixed scale on every way out, including the early return, so that scaleFactor()
  // works out a fresh value again between updates.
  struct Done {
    float& scale;
    ~Done() { scale = 0.0f; }
  } done{updatingScale_};
  Change change = structureChanged ? Change::Structure : Scan();
  // A new size or a layout change keeps the node list but lays out all of it again.
  if (change == Change::None && (resized || seenLayout_ != ui_changes::layoutCount)) change = Change::Moved;
  if (change == Change::None && !graphicChanged) return;
  if (change == Change::Structure) BuildNodes();
  if (change != Change::None) {
    Layout();
    ApplyTransforms();
    ++layoutRuns_;
    // Snapped corners depend on where a graphic lies, not only on its size.
    remeshAll_ = remeshAll_ || pixelPerfect_;
  }
  // Texts are set at the screen's pixel density: a new scale builds them again.
  const float scale = scaleFactor();
  if (scale != builtScale_) remeshAll_ = true;
  builtScale_ = scale;
  if (remeshAll_)
    for (Node& n : nodes_)
      if (n.graphic) n.graphic->meshDirty_ = true;
  const bool remeshed = remeshAll_;
  remeshAll_ = false;
  // A mesh built now may mark others dirty (a text growing the font atlas):
  // those changes are left for the next update to see.
  const std::uint64_t graphicBefore = ui_changes::graphicCount, meshBefore = ui_changes::meshCount;
  // PatchMeshes comes last in the chain because it may run only when nothing but meshes changed.
  // If it gives up halfway, BuildBatches starts the vertex list over.
  if (change != Change::None || remeshed || !onlyMeshes || !built_ || !PatchMeshes()) BuildBatches();
  ++meshRuns_;
  // Taken after ApplyTransforms, whose own writes would otherwise look like movement to the next
  // Scan and cause a layout every frame.
  RecordMarks();
  built_ = true;
  // The structure and layout counts are read after the work, so changes of those kinds raised by
  // this update itself count as handled.
  seenStructure_ = ui_changes::structureCount;
  seenLayout_ = ui_changes::layoutCount;
  seenGraphic_ = graphicBefore;
  seenMesh_ = meshBefore;
}

// Compares the live tree with the one laid out last, without touching any
// stored pointer that no longer matches a live object.
bool Canvas::ScanNode(const Transform* t, std::size_t& k, bool& moved) const {
  // Skips inactive objects just as AddNode does. An object switched off since then shows up as a
  // mismatch at the next transform or as a count that falls short.
  if (!t->gameObject()->activeInHierarchy()) return true;
  // Only the pointer's value is compared; the stored transform is not followed, as its object may
  // be gone.
  if (k >= nodes_.size() || nodes_[k].transform != t) return false;
  const Node& n = nodes_[k++];
  if (n.mark != t->changeMark()) moved = true;
  // AddNode lists an object without a RectTransform but not its children, so the walk stops here
  // too.
  if (!n.rect) return true;
  for (int i = 0; i < t->childCount(); ++i)
    if (!ScanNode(t->GetChild(i), k, moved)) return false;
  // Catches removed trailing children: a parent at index 0 with two leaf children has end 3, and
  // if the last child is gone the walk stops at k = 2.
  return k == static_cast<std::size_t>(n.end);
}

Canvas::Change Canvas::Scan() const {
  std::size_t k = 0;
  bool moved = false;
  if (!ScanNode(transform(), k, moved) || k != nodes_.size()) return Change::Structure;
  return moved ? Change::Moved : Change::None;
}

// Appends the object and its active subtree in pre-order. Of each kind of component the first
// usable one is kept, while mesh effects are all collected in component order.
void Canvas::AddNode(Transform* t, int parent) {
  GameObject* go = t->gameObject();
  if (!go->activeInHierarchy()) return;
  Node n;
  n.transform = t;
  n.parent = parent;
  // An object's effects are pushed before its children are visited, so they form one unbroken
  // range in effects_.
  n.effectsBegin = static_cast<int>(effects_.size());
  for (const auto& owned : go->components()) {
    Component* c = owned.get();
    if (c->destroyed()) continue;
    // Checked ahead of the enabled test, so a RectTransform counts even when disabled.
    if (auto* r = dynamic_cast<RectTransform*>(c)) {
      if (!n.rect) n.rect = r;
      continue;
    }
    if (!c->enabled()) continue;
    if (auto* g = dynamic_cast<Graphic*>(c)) {
      if (!n.graphic) n.graphic = g;
    } else if (auto* lg = dynamic_cast<LayoutGroup*>(c)) {
      if (!n.group) n.group = lg;
    } else if (auto* le = dynamic_cast<LayoutElement*>(c)) {
      if (!n.element) n.element = le;
    } else if (auto* f = dynamic_cast<ContentSizeFitter*>(c)) {
      if (!n.fitter) n.fitter = f;
    } else if (auto* cg = dynamic_cast<CanvasGroup*>(c)) {
      if (!n.canvasGroup) n.canvasGroup = cg;
    } else if (auto* rc = dynamic_cast<RectClip*>(c)) {
      if (!n.clip) n.clip = rc;
    } else if (auto* e = dynamic_cast<MeshEffect*>(c)) {
      effects_.push_back(e);
    }
  }
  n.effectsEnd = static_cast<int>(effects_.size());
  n.ignoreLayout = n.element && n.element->ignoreLayout();
  if (n.rect) n.item.rect = n.rect;
  nodes_.push_back(n);
  // The recursion below can reallocate nodes_, so the node is found again by index instead of
  // through a reference.
  const int index = static_cast<int>(nodes_.size()) - 1;
  if (nodes_.back().rect)
    for (int i = 0; i < t->childCount(); ++i) AddNode(t->GetChild(i), index);
  nodes_[static_cast<std::size_t>(index)].end = static_cast<int>(nodes_.size());
}

void Canvas::BuildNodes() {
  nodes_.clear();
  effects_.clear();
  layoutChildren_.clear();
  // The whole list must be built before the loop below, because layoutChildren_ stores pointers to
  // items inside nodes_ that a later push_back could move.
  AddNode(transform(), -1);
  // The children each group lays out: active elements that take part.
  for (std::size_t i = 0; i < nodes_.size(); ++i) {
    Node& n = nodes_[i];
    n.childrenBegin = static_cast<int>(layoutChildren_.size());
    // Jumping to each child's end visits direct children only: for a group at 0 with end 5, whose
    // child at 1 has end 3, j takes 1, 3 and 4.
    if (n.group && n.rect)
      for (int j = static_cast<int>(i) + 1; j < n.end; j = nodes_[static_cast<std::size_t>(j)].end) {
        Node& child = nodes_[static_cast<std::size_t>(j)];
        if (child.rect && !child.ignoreLayout) layoutChildren_.push_back(&child.item);
      }
    n.childrenEnd = static_cast<int>(layoutChildren_.size());
    // A graphic's preferred size matters only to a group above it or a
    // fitter beside it (a group of its own replaces it).
    if (n.graphic) {
      const Node* parent = n.parent >= 0 ? &nodes_[static_cast<std::size_t>(n.parent)] : nullptr;
      n.graphic->sizesLayout_ = !n.group && (n.fitter || (parent && parent->group && !n.ignoreLayout));
    }
  }
}

// The anchors' share of the parent plus sizeDelta: a parent of 200 with anchors 0.25 and 0.75 and
// a sizeDelta of 10 gives 110. The root has no parent node and asks its RectTransform instead.
float Canvas::SizeAlong(const Node& n, int axis) const {
  const RectTransform& r = *n.rect;
  float parent = n.parent >= 0 ? nodes_[static_cast<std::size_t>(n.parent)].item.size[axis] : r.parentSize()[axis];
  return parent * (r.anchorMax_[axis] - r.anchorMin_[axis]) + r.sizeDelta_[axis];
}

void Canvas::LayoutAxis(int axis) {
  // Provisional sizes for the bottom-up pass; the top-down pass computes them again once groups
  // and fitters have had their say.
  for (Node& n : nodes_)
    if (n.rect) n.item.size[axis] = SizeAlong(n, axis);
  // Sizes bottom-up: in pre-order every child comes after its parent.
  for (auto it = nodes_.rbegin(); it != nodes_.rend(); ++it) {
    Node& n = *it;
    if (!n.rect) continue;
    float min = 0.0f, pref = 0.0f, flex = 0.0f;
    if (n.group) {
      childScratch_.assign(layoutChildren_.begin() + n.childrenBegin, layoutChildren_.begin() + n.childrenEnd);
      n.group->CalculateLayout(axis, n.item, childScratch_, min, pref, flex);
    } else if (Graphic* g = n.graphic) {
      // The canvas and rectangle are known here: a text asking for them
      // need not search.
      g->building_ = this;
      g->buildingRect_ = n.rect;
      // The width is settled by the time axis 1 runs, so a wrapped text can derive its height from
      // it. A value of -1 means the width is not known yet.
      g->buildingWidth_ = axis == 1 ? n.item.size[0] : -1.0f;
      float p = axis == 0 ? g->preferredWidth() : g->preferredHeight();
      g->building_ = nullptr;
      g->buildingRect_ = nullptr;
      g->buildingWidth_ = -1.0f;
      if (p >= 0.0f) pref = p;
    }
    // A LayoutElement overrides what the group or graphic reported, value by value; a negative
    // entry leaves the reported one in place.
    if (n.element) {
      if (n.element->min(axis) >= 0.0f) min = n.element->min(axis);
      if (n.element->preferred(axis) >= 0.0f) pref = n.element->preferred(axis);
      if (n.element->flexible(axis) >= 0.0f) flex = n.element->flexible(axis);
    }
    n.item.min[axis] = min;
    // The preferred size never falls below the minimum: min 50 with preferred 30 is stored as 50.
    n.item.preferred[axis] = std::max(pref, min);
    n.item.flexible[axis] = flex;
  }
  // Placements top-down: a parent's size is final before its children's.
  for (Node& n : nodes_) {
    if (!n.rect) continue;
    // Overwrites item.size, so a size that a group gives a child has to reach it through the
    // child's anchors and sizeDelta.
    n.item.size[axis] = SizeAlong(n, axis);
    if (n.fitter && n.fitter->fit(axis) != ContentSizeFitter::FitMode::Unconstrained) {
      const Node* parent = n.parent >= 0 ? &nodes_[static_cast<std::size_t>(n.parent)] : nullptr;
      // A fitter gives way when the parent group already controls this child's size on the axis;
      // otherwise the two would fight over sizeDelta.
      bool drivenByParent = parent && parent->group && !n.ignoreLayout && parent->group->ControlsChildSize(axis);
      if (!drivenByParent) {
        float target =
            n.fitter->fit(axis) == ContentSizeFitter::FitMode::MinSize ? n.item.min[axis] : n.item.preferred[axis];
        // Isolates the anchors' share so that SizeAlong will reproduce the target: size 120 with
        // sizeDelta 20 leaves 100, and a target of 150 then needs a sizeDelta of 50.
        float parentSize = n.item.size[axis] - n.rect->sizeDelta_[axis];
        n.rect->sizeDelta_[axis] = target - parentSize;
        n.item.size[axis] = target;
      }
    }
    // Runs after the fitter so that the group shares out its final size.
    if (n.group) {
      childScratch_.assign(layoutChildren_.begin() + n.childrenBegin, layoutChildren_.begin() + n.childrenEnd);
      n.group->SetLayout(axis, n.item, childScratch_);
    }
  }
}

void Canvas::Layout() {
  for (Node& n : nodes_)
    if (n.rect) n.rect->SyncFromTransform();
  // Width goes before height, since preferred heights may depend on the final widths.
  LayoutAxis(0);
  LayoutAxis(1);
}

void Canvas::ApplyTransforms() {
  for (Node& n : nodes_) {
    if (!n.rect) continue;
    // The canvas's own parent is not in the node list, so its size and pivot are read from the
    // live tree, or taken as zero without a RectTransform.
    if (n.parent < 0) {
      RectTransform* parent =
          n.transform->parent() ? n.transform->parent()->gameObject()->GetComponent<RectTransform>() : nullptr;
      n.rect->ApplyToTransform(parent ? parent->rect().size() : Vector2{}, parent ? parent->pivot_ : Vector2{});
      continue;
    }
    // The parent's rect is never null here, as AddNode descends only from nodes that have one.
    const Node& p = nodes_[static_cast<std::size_t>(n.parent)];
    n.rect->ApplyToTransform(p.item.size, p.rect->pivot_);
  }
}

// One pass in pre-order, in which each node takes its matrix, alpha, flags and clip from its
// parent, already done. Later nodes land later in the vertices and targets, so they draw on top
// and are hit first.
void Canvas::BuildBatches() {
  vertices_.clear();
  batches_.clear();
  targets_.clear();
  const Camera* camera = renderMode_ == RenderMode::ScreenSpaceOverlay ? nullptr : eventCamera();
  for (Node& n : nodes_) {
    const Node* p = n.parent >= 0 ? &nodes_[static_cast<std::size_t>(n.parent)] : nullptr;
    n.world = p ? p->world * n.transform->localMatrix() : n.transform->localToWorldMatrix();
    n.alpha = p ? p->alpha : 1.0f;
    n.blocks = p ? p->blocks : true;
    n.interactable = p ? p->interactable : true;
    n.clipped = p && p->clipped;
    if (n.clipped) {
      n.clipWorld = p->clipWorld;
      n.clipScreen = p->clipScreen;
    }
    if (!n.rect) continue;
    if (n.canvasGroup) {
      // Nested groups multiply: 0.5 inside 0.5 gives 0.25. The two flags can only be switched off
      // on the way down, so an inner group cannot restore what an outer one blocks.
      n.alpha *= n.canvasGroup->alpha();
      n.blocks = n.blocks && n.canvasGroup->blocksRaycasts();
      n.interactable = n.interactable && n.canvasGroup->interactable();
    }
    const Vector2 size = n.item.size, pivot = n.rect->pivot_;
    const Rect r{-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
    Graphic* g = n.graphic;
    Vector2 screen[4], world[4];
    // Corners only where a clip or a hit area needs them.
    if (n.clip || (g && g->raycastTarget())) {
      const Vector2 local[4] = {{r.xMin(), r.yMin()}, {r.xMin(), r.yMax()}, {r.xMax(), r.yMax()}, {r.xMax(), r.yMin()}};
      for (int i = 0; i < 4; ++i) {
        Vector3 w = n.world.MultiplyPoint({local[i].x, local[i].y, 0});
        world[i] = {w.x, w.y};
        Vector3 sp = camera ? camera->WorldToScreenPoint(w) : w;
        screen[i] = {sp.x, sp.y};
      }
    }
    if (n.clip) {
      // Two clips are kept: the world one goes to the draw batches, the screen one to the hit
      // tests. Both also apply to a graphic on the clipping object itself.
      Rect cw = Bounds(world), cs = Bounds(screen);
      n.clipWorld = n.clipped ? Intersect(n.clipWorld, cw) : cw;
      n.clipScreen = n.clipped ? Intersect(n.clipScreen, cs) : cs;
      n.clipped = true;
    }
    if (!g) continue;
    // The mesh is in local space around the pivot: a new pivot moves it as a new size does.
    if (g->meshDirty_ || g->meshRect_ != r) RebuildMesh(n, r);
    const Texture* texture = g->mainTexture();
    const Material* material = g->sharedMaterial().get();
    n.vertexBegin = static_cast<int>(vertices_.size());
    n.vertexCount = static_cast<int>(g->mesh_.size());
    n.texture = texture;
    n.material = material;
    if (!g->mesh_.empty()) {
      // Only the last batch may be extended, because joining an earlier one would change the draw
      // order: textures A, B, A make three batches.
      bool same = !batches_.empty() && batches_.back().texture == texture && batches_.back().material == material &&
                  batches_.back().clipped == n.clipped && (!n.clipped || SameRect(batches_.back().clip, n.clipWorld));
      if (!same) {
        UIDrawBatch b;
        b.texture = texture;
        b.material = material;
        b.clipped = n.clipped;
        if (n.clipped) b.clip = n.clipWorld;
        b.order = static_cast<int>(batches_.size());
        b.firstVertex = static_cast<int>(vertices_.size());
        batches_.push_back(b);
      }
      for (const UIVertex& v : g->mesh_) {
        UIVertex out = v;
        out.position = n.world.MultiplyPoint(v.position);
        out.color.a *= n.alpha;
        vertices_.push_back(out);
      }
      batches_.back().vertexCount += static_cast<int>(g->mesh_.size());
    }
    // Independent of the mesh, so a graphic that draws no vertices can still be hit.
    if (g->raycastTarget()) {
      UIRaycastTarget t;
      t.graphic = g;
      for (int i = 0; i < 4; ++i) t.corners[i] = screen[i];
      t.clipped = n.clipped;
      if (n.clipped) t.clip = n.clipScreen;
      t.blocksRaycasts = n.blocks;
      t.interactable = n.interactable;
      targets_.push_back(t);
    }
  }
}

// Effects run in component order, each on the previous one's output. The dirty flag is cleared
// last, so a mark the graphic sets on itself while building does not outlive the build.
void Canvas::RebuildMesh(Node& n, const Rect& local) {
  Graphic* g = n.graphic;
  g->mesh_.clear();
  g->building_ = this;
  g->buildingRect_ = n.rect;
  g->OnPopulateMesh(g->mesh_);
  g->building_ = nullptr;
  g->buildingRect_ = nullptr;
  for (int e = n.effectsBegin; e < n.effectsEnd; ++e) effects_[static_cast<std::size_t>(e)]->ModifyMesh(g->mesh_);
  g->meshDirty_ = false;
  g->meshRect_ = local;
}

// Rebuilds dirty meshes and overwrites their vertices in place, with the matrix and alpha kept
// from the last BuildBatches. That works only if the vertex count, texture and material are
// unchanged: a text going from 4 to 8 vertices would run into its neighbour's. On false the
// vertices may be partly patched, and the caller must rebuild the batches.
bool Canvas::PatchMeshes() {
  for (Node& n : nodes_) {
    Graphic* g = n.graphic;
    if (!g || !n.rect || !g->meshDirty_) continue;
    RebuildMesh(n, g->meshRect_);
    if (static_cast<int>(g->mesh_.size()) != n.vertexCount || g->mainTexture() != n.texture ||
        g->sharedMaterial().get() != n.material)
      return false;
    UIVertex* out = vertices_.data() + n.vertexBegin;
    for (const UIVertex& v : g->mesh_) {
      *out = v;
      out->position = n.world.MultiplyPoint(v.position);
      out->color.a *= n.alpha;
      ++out;
    }
  }
  return true;
}

void Canvas::RecordMarks() {
  for (Node& n : nodes_) n.mark = n.transform->changeMark();
}

bool ReadTemplateField(const nlohmann::json& j, Canvas::RenderMode& out) {
  static const char* const names[] = {"ScreenSpaceOverlay", "WorldSpace"};
  return ReadEnumField(j, out, names);
}

void RegisterCanvasTypes() {
  ARENA_REGISTER_TYPE(Canvas, Canvas::DescribeFields(b));
  // Empties the lists without touching the canvases. The enable counter keeps running, so later
  // enable numbers do not repeat earlier ones.
  RegisterReset([] {
    Registry& r = Canvases();
    r.enabled.clear();
    r.drawOrder.clear();
  });
}

}  // namespace engine

#pragma once

#include <cstdint>
#include <nlohmann/json_fwd.hpp>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/render/Camera.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/UIVertex.h"

namespace engine {

class CanvasGroup;
class ContentSizeFitter;
class LayoutElement;
class Material;
class MeshEffect;
class RectClip;
class RectTransform;
class Texture;

// A run of vertices drawn with one texture, one material and one clip, in
// the canvas's draw order (`order` counts up from 0 per canvas). Vertices
// come in quads (top-left, top-right, bottom-right, bottom-left) in world
// space: screen pixels on an overlay canvas, world units seen through the
// canvas's camera on a world-space one. The clip is in the same space.
struct UIDrawBatch {
  const Texture* texture = nullptr;  // null: untextured
  const Material* material = nullptr;
  Rect clip;
  bool clipped = false;
  int order = 0;
  int firstVertex = 0;
  int vertexCount = 0;
};

// A graphic that touches may stop on, as of the last canvas update, in draw
// order (later entries lie on top). Corners and clip are screen pixels.
struct UIRaycastTarget {
  Ref<Graphic> graphic;
  Vector2 corners[4];  // lower-left, upper-left, upper-right, lower-right
  Rect clip;
  bool clipped = false;
  // False when a canvas group above lets touches through or is not interactable.
  bool blocksRaycasts = true;
  bool interactable = true;
  // Whether the screen point lies on this target (inside its corners and clip).
  bool Contains(Vector2 screenPoint) const;
};

// The root of a tree of interface elements: its own object's RectTransform
// and everything below it. An overlay canvas covers the screen (its scale
// from a CanvasScaler on the same object, world positions in screen
// pixels); a world-space canvas sits in the world, its rectangle set by hand,
// and is seen through its camera (the main camera when none is set).
//
// Each canvas update (in the frame's draw phase, or UpdateCanvases) lays out
// what changed and rebuilds the draw batches; a frame where nothing changed
// costs a walk over the tree and allocates nothing. A screen of no size
// keeps the last layout. A canvas below another canvas is part of the outer
// one's tree.
class Canvas : public Component {
 public:
  enum class RenderMode { ScreenSpaceOverlay, WorldSpace };

  Canvas() = default;
  // Copies the settings; the copy lays itself out when it first updates.
  Canvas(const Canvas& other);
  ~Canvas() override;

  RenderMode renderMode() const { return renderMode_; }
  void SetRenderMode(RenderMode mode);
  // Higher orders draw later, on top.
  int sortingOrder() const { return sortingOrder_; }
  void SetSortingOrder(int order);
  // When set, graphics snap their corners to whole screen pixels.
  bool pixelPerfect() const { return pixelPerfect_; }
  void SetPixelPerfect(bool value);
  Camera* worldCamera() const { return worldCamera_.get(); }
  void SetWorldCamera(Camera* camera);
  // The camera that shows a world-space canvas: its own, else the main one.
  Camera* eventCamera() const;

  // Screen pixels per canvas unit: the scaler's scale on an overlay canvas
  // with one, else the canvas's own factor (1 unless set; values not above 0
  // are ignored).
  float scaleFactor() const;
  void SetScaleFactor(float factor);
  // This canvas is the root of its tree (not inside another canvas).
  bool isRootCanvas() const;

  // World position to screen pixels: the same point on an overlay canvas,
  // through the camera on a world-space one.
  Vector3 WorldToScreenPoint(Vector3 world) const;
  // Screen pixels to a point in the canvas's own rectangle space (canvas
  // units, its pivot at the origin) and back.
  Vector2 ScreenToCanvasPoint(Vector2 screen) const;
  Vector2 CanvasToScreenPoint(Vector2 canvasPoint) const;
  // A point in the local space of `element` moved to the nearest whole
  // screen pixel when the canvas is pixel perfect; unchanged otherwise.
  Vector2 PixelAdjustPoint(Vector2 point, const Transform& element) const;

  const std::vector<UIVertex>& vertices() const { return vertices_; }
  const std::vector<UIDrawBatch>& batches() const { return batches_; }
  const std::vector<UIRaycastTarget>& raycastTargets() const { return targets_; }
  // How many updates laid the canvas out again, and rebuilt its batches.
  int layoutCount() const { return layoutRuns_; }
  int rebuildCount() const { return meshRuns_; }

  // Updates every enabled root canvas, then the draw order.
  static void UpdateCanvases();
  // Every graphic of every canvas builds its mesh again at the next update
  // (after the font atlas was rebuilt, say).
  static void MarkAllGraphicsDirty();
  // The enabled root canvases as drawn, first drawn first: world-space ones,
  // then overlay ones, each by sorting order, ties in the order enabled.
  // The event system walks this backwards, and each canvas's targets
  // backwards, for the topmost hit.
  static const std::vector<Canvas*>& InDrawOrder();
  // The topmost target under the screen point among those that block
  // touches, or null; `canvasOut` (when given) gets its canvas.
  static const UIRaycastTarget* RaycastTopmost(Vector2 screenPoint, Canvas** canvasOut = nullptr);

  // A canvas is a rectangle: one is added when its object has none.
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

  // Template fields: "renderMode", "sortingOrder", "pixelPerfect",
  // "scaleFactor" (above 0), "worldCamera" (a reference).
  template <class B>
  static void DescribeFields(B& b);

 private:
  struct Node {
    Transform* transform = nullptr;
    RectTransform* rect = nullptr;  // null: no interface element; not walked into
    int parent = -1;
    int end = 0;  // one past the subtree, in pre-order
    LayoutGroup* group = nullptr;
    LayoutElement* element = nullptr;
    ContentSizeFitter* fitter = nullptr;
    Graphic* graphic = nullptr;
    CanvasGroup* canvasGroup = nullptr;
    RectClip* clip = nullptr;
    int effectsBegin = 0, effectsEnd = 0;    // into effects_
    int childrenBegin = 0, childrenEnd = 0;  // into layoutChildren_, for a group
    bool ignoreLayout = false;
    std::uint64_t mark = 0;  // the Transform's change mark after the update
    LayoutItem item;
    // Worked out while the batches are built.
    Affine2D world;
    float alpha = 1.0f;
    bool blocks = true, interactable = true;
    bool clipped = false;
    Rect clipWorld, clipScreen;
    // The graphic's run of vertices in the last batches, and what it drew with.
    int vertexBegin = 0, vertexCount = 0;
    const Texture* texture = nullptr;
    const Material* material = nullptr;
  };
  // What an update has to redo: nothing, the layout and batches, or all
  // of it from a fresh walk of the tree.
  enum class Change { None, Moved, Structure };

  void Update();
  // Fits the root to the screen; true when its rectangle changed.
  bool DriveRoot(float width, float height);
  Change Scan() const;
  bool ScanNode(const Transform* t, std::size_t& k, bool& moved) const;
  void BuildNodes();
  void AddNode(Transform* t, int parent);
  void Layout();
  void LayoutAxis(int axis);
  float SizeAlong(const Node& n, int axis) const;
  void ApplyTransforms();
  void BuildBatches();
  void RebuildMesh(Node& n, const Rect& local);
  // Only meshes changed, nothing moved: the new meshes are written over the
  // old ones' vertices. False (nothing written past the first misfit) when a
  // mesh changed its size, texture or material.
  bool PatchMeshes();
  void RecordMarks();

  RenderMode renderMode_ = RenderMode::ScreenSpaceOverlay;
  int sortingOrder_ = 0;
  bool pixelPerfect_ = false;
  float scaleFactor_ = 1.0f;
  Ref<Camera> worldCamera_;

  std::vector<Node> nodes_;
  std::vector<MeshEffect*> effects_;
  std::vector<LayoutItem*> layoutChildren_;
  std::vector<LayoutItem*> childScratch_;
  std::vector<UIVertex> vertices_;
  std::vector<UIDrawBatch> batches_;
  std::vector<UIRaycastTarget> targets_;
  std::uint64_t seenStructure_ = 0, seenLayout_ = 0, seenGraphic_ = 0, seenMesh_ = 0;
  bool built_ = false;
  bool remeshAll_ = false;
  int layoutRuns_ = 0, meshRuns_ = 0;
  std::uint64_t enableOrder_ = 0;
  // What a world-space canvas's screen corners were worked out with.
  std::uint64_t cameraMark_ = 0;
  float cameraSize_ = 0.0f;
  int screenWidth_ = 0, screenHeight_ = 0;
  const Camera* camera_ = nullptr;
  float builtScale_ = 0.0f;
  float updatingScale_ = 0.0f;  // the scale, while an update runs
};

bool ReadTemplateField(const nlohmann::json& j, Canvas::RenderMode& out);

template <class B>
void Canvas::DescribeFields(B& b) {
  b.Field("renderMode", &Canvas::renderMode_);
  b.Field("sortingOrder", &Canvas::sortingOrder_);
  b.Field("pixelPerfect", &Canvas::pixelPerfect_);
  b.template Checked<float>("scaleFactor", [](Canvas& c, float v) {
    if (!(v > 0.0f)) return false;
    c.SetScaleFactor(v);
    return true;
  });
  b.Field("worldCamera", &Canvas::worldCamera_);
}

}  // namespace engine

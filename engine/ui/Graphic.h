#pragma once

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/ui/UIVertex.h"

namespace engine {

class Canvas;
class Material;
class RectTransform;
class Texture;

// Base of the interface's drawn pieces: a tint colour, an optional material,
// and whether touches stop on it. As with renderers, `material()` is this
// graphic's own instance.
//
// The canvas asks a graphic for its mesh when it is marked dirty or its
// local rectangle changed (its size or its pivot): OnPopulateMesh fills quads (four vertices each:
// top-left, top-right, bottom-right, bottom-left) in the rectangle's local
// space, pivot at the origin, colours already tinted. The canvas then moves
// them to world space and applies the canvas-group alphas above.
class Graphic : public Component {
 public:
  Graphic() = default;
  Graphic(const Graphic& other);
  ~Graphic() override;

  Color color() const { return color_; }
  void SetColor(Color color) {
    color_ = color;
    SetVerticesDirty();
  }
  // Shorthand for the colour's alpha.
  float alpha() const { return color_.a; }
  void SetAlpha(float alpha) {
    color_.a = alpha;
    SetVerticesDirty();
  }

  // Whether a touch inside the rectangle stops here (the event system reads it).
  bool raycastTarget() const { return raycastTarget_; }
  void SetRaycastTarget(bool value);

  void SetMaterial(std::shared_ptr<Material> material);
  Material& material();
  const std::shared_ptr<Material>& sharedMaterial() const { return instance_ ? instance_ : shared_; }

  // The texture the mesh samples; null draws untextured (white).
  virtual const Texture* mainTexture() const { return nullptr; }
  // Fills `out` (cleared by the caller) with this graphic's quads.
  virtual void OnPopulateMesh(std::vector<UIVertex>& out);
  // Sizes this graphic asks of a layout, in its canvas's units; below 0 when
  // it has no wish.
  virtual float preferredWidth() const { return -1.0f; }
  virtual float preferredHeight() const { return -1.0f; }

  // The mesh is rebuilt at the next canvas update.
  void SetVerticesDirty() {
    meshDirty_ = true;
    NoteMeshChange();
  }
  // The preferred size may have changed: layouts run again, when a layout
  // reads this graphic's size.
  void SetLayoutDirty();
  bool meshDirty() const { return meshDirty_; }
  // Whether a layout group or fitter reads this graphic's preferred size.
  bool layoutReadsSize() const { return sizesLayout_; }
  // While the canvas asks for the preferred height: the width it laid this
  // graphic out at (below 0 otherwise).
  float layoutWidth() const { return buildingWidth_; }

  RectTransform* rectTransform() const;
  // The rectangle, its corners on whole screen pixels when the canvas is
  // pixel perfect.
  Rect GetPixelAdjustedRect() const;
  Canvas* canvas() const;
  // The mesh as last built by the canvas, in local space.
  const std::vector<UIVertex>& mesh() const { return mesh_; }

  // A derived class that overrides these calls them: they tell the canvas.
  void OnEnable() override;
  void OnDisable() override;

  // Template fields every graphic has: "color", "material" (a path), "raycastTarget".
  template <class B>
  static void DescribeFields(B& b) {
    b.Field("color", &Graphic::color_);
    b.Field("material", &Graphic::shared_);
    b.Field("raycastTarget", &Graphic::raycastTarget_);
  }

 protected:
  // One quad over a rectangle with the uv rectangle given.
  void AddQuad(std::vector<UIVertex>& out, float xMin, float yMin, float xMax, float yMax, Color color, Vector2 uvMin,
               Vector2 uvMax) const;
  bool raycastTarget_ = true;

 private:
  friend class Canvas;
  static void NoteGraphicChange();
  static void NoteMeshChange();

  Color color_ = Color::white();
  std::shared_ptr<Material> shared_;
  std::shared_ptr<Material> instance_;
  bool meshDirty_ = true;
  bool sizesLayout_ = true;                // a layout group or fitter reads the preferred size (as the canvas last saw)
  Canvas* building_ = nullptr;             // the canvas asking for the mesh or sizes, while it asks
  RectTransform* buildingRect_ = nullptr;  // and this graphic's rectangle, found by it
  float buildingWidth_ = -1.0f;            // and, asking for the height, the width laid out
  Rect meshRect_{0, 0, -1.0f, -1.0f};      // the local rectangle the mesh was built for (size and pivot)
  std::vector<UIVertex> mesh_;
};

}  // namespace engine

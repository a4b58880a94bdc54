#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/ui/UIVertex.h"

namespace engine {

// Changes the mesh of the graphic on its object after the graphic built it,
// in the order the effects were added.
class MeshEffect : public Component {
 public:
  ~MeshEffect() override;
  virtual void ModifyMesh(std::vector<UIVertex>& mesh) = 0;

  // A derived class that overrides these calls them: they tell the canvas.
  void OnEnable() override;
  void OnDisable() override;

 protected:
  // The graphic's mesh is built again at the next canvas update.
  void SetDirty();
};

// A border round a graphic's quads: four copies of each, moved by the effect
// distance diagonally and drawn below it in the effect colour (times the
// graphic's alpha when asked).
class Outline : public MeshEffect {
 public:
  ~Outline() override;

  Color effectColor() const { return effectColor_; }
  void SetEffectColor(Color c) {
    effectColor_ = c;
    SetDirty();
  }
  Vector2 effectDistance() const { return effectDistance_; }
  void SetEffectDistance(Vector2 d) {
    effectDistance_ = d;
    SetDirty();
  }
  bool useGraphicAlpha() const { return useGraphicAlpha_; }
  void SetUseGraphicAlpha(bool value) {
    useGraphicAlpha_ = value;
    SetDirty();
  }

  void ModifyMesh(std::vector<UIVertex>& mesh) override;

  // Template fields: "effectColor", "effectDistance", "useGraphicAlpha".
  template <class B>
  static void DescribeFields(B& b) {
    b.Field("effectColor", &Outline::effectColor_);
    b.Field("effectDistance", &Outline::effectDistance_);
    b.Field("useGraphicAlpha", &Outline::useGraphicAlpha_);
  }

 private:
  Color effectColor_{0.0f, 0.0f, 0.0f, 0.5f};
  Vector2 effectDistance_{1.0f, -1.0f};
  bool useGraphicAlpha_ = true;
};

}  // namespace engine

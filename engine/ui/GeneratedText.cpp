/*
 * Builds a text's mesh by handing its properties to the text generator and scaling the resulting
 * quads from pixels to canvas units.
 */
#include "engine/ui/GeneratedText.h"

#include "engine/ui/RectTransform.h"

namespace engine {

TextGenerationSettings GeneratedText::Settings() const {
  TextGenerationSettings s;
  s.font = font();
  s.fontSize = fontSize();
  s.fontStyle = fontStyle();
  s.textAnchor = alignment();
  s.wrap = horizontalOverflow() == HorizontalWrapMode::Wrap;
  s.richText = supportRichText();
  s.color = color();
  // Without a RectTransform the extents and pivot keep their defaults.
  if (const RectTransform* r = rectTransform()) {
    s.generationExtents = {r->rect().width, r->rect().height};
    s.pivot = r->pivot();
  }
  s.scaleFactor = pixelsPerUnit();
  return s;
}

const Texture* GeneratedText::mainTexture() const { return font() ? font()->atlas().texture().get() : nullptr; }

void GeneratedText::OnPopulateMesh(std::vector<UIVertex>& out) {
  const TextGenerationSettings s = Settings();
  if (!generator_.Populate(text(), s)) return;
  // The generator works in pixels; the mesh is in canvas units.
  const float toUnits = s.scaleFactor > 0.0f ? 1.0f / s.scaleFactor : 1.0f;
  // Copied by value, so the generator's own vertices stay in pixels.
  for (UIVertex v : generator_.verts()) {
    v.position.x *= toUnits;
    v.position.y *= toUnits;
    out.push_back(v);
  }
}

// 120 generated pixels at scale 2 give 60 units; a scale of 0 or less gives 0 instead of dividing.
float GeneratedText::preferredWidth() const {
  const float scale = pixelsPerUnit();
  return scale > 0.0f ? generator_.preferredWidth() / scale : 0.0f;
}
float GeneratedText::preferredHeight() const {
  const float scale = pixelsPerUnit();
  return scale > 0.0f ? generator_.preferredHeight() / scale : 0.0f;
}

}  // namespace engine

#pragma once

#include "engine/ui/Text.h"
#include "engine/ui/TextGenerator.h"

namespace engine {

// A text whose glyph quads come from the text generator and the font's atlas:
// what the desktop HUD shows while plain texts draw nothing of their own.
class GeneratedText : public Text {
 public:
  const Texture* mainTexture() const override;
  void OnPopulateMesh(std::vector<UIVertex>& out) override;
  float preferredWidth() const override;
  float preferredHeight() const override;

  const TextGenerator& generator() const { return generator_; }

 private:
  TextGenerationSettings Settings() const;

  TextGenerator generator_;
};

}  // namespace engine

#pragma once

#include <string>

#include "engine/ui/Graphic.h"
#include "engine/ui/TextAnchor.h"

namespace engine {

// An interface text: what it says, its colour and alignment. Nothing is laid
// out or drawn yet.
class Text : public Graphic {
 public:
  // Out of line, so that the class (and its registration by name) is
  // linked wherever one is made.
  ~Text() override;

  const std::string& text() const { return text_; }
  void SetText(std::string text) { text_ = std::move(text); }
  TextAnchor alignment() const { return alignment_; }
  void SetAlignment(TextAnchor alignment) { alignment_ = alignment; }
  int fontSize() const { return fontSize_; }
  void SetFontSize(int size) { fontSize_ = size > 0 ? size : 1; }

 private:
  std::string text_;
  TextAnchor alignment_ = TextAnchor::UpperLeft;
  int fontSize_ = 14;
};

}  // namespace engine

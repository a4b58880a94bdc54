#pragma once

#include <array>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/Text.h"

// A text whose "[digits]" tokens draw as small square icons from the icon
// atlas. Each token is laid out as two placeholder characters "XX"; the
// first one's quad becomes the icon (its second texture channel points into
// the atlas) and the second is not drawn. Spaces are laid out as U+00A0, so
// such a line never breaks at a space.
class EmojiText : public engine::Text {
 public:
  struct EmojiInfo {
    float x = 0.0f;
    float y = 0.0f;
    float size = 0.0f;
  };

  // An icon's side as a fraction of its two placeholders' width.
  static constexpr float ICON_SCALE_OF_DOUBLE_SYMBOLE = 0.7f;
  static const std::string Non_breaking_space;

  EmojiText();
  ~EmojiText() override;

  void OnPopulateMesh(std::vector<engine::UIVertex>& out) override;
  float preferredWidth() const override;
  float preferredHeight() const override;

  // What is measured and drawn: every token as "XX", every space as U+00A0.
  std::string LayoutText() const;

  // The icon table, read from the text resource "emoji" on first use and
  // kept for the process. Lines that do not fit the format are skipped and
  // logged with their line number; a repeated key keeps its first line.
  static const std::map<std::string, EmojiInfo, std::less<>>& EmojiTable();
  static std::map<std::string, EmojiInfo, std::less<>> ParseEmojiTable(std::string_view text, std::string_view source);

 private:
  struct Token {
    int layoutOffset = 0;  // byte offset of its first "X" in the layout text
    const EmojiInfo* info = nullptr;
  };
  // The layout text, and when `tokens` is given each token's place in it.
  std::string BuildLayout(std::vector<Token>* tokens) const;
  void EmitIcon(const engine::UIVertex* quad, const EmojiInfo& info, float unit, engine::Vector2 offset,
                std::vector<engine::UIVertex>& out);

  std::array<engine::UIVertex, 4> m_TempVerts{};
  engine::TextGenerator generator_;
  mutable engine::TextGenerator widthSizing_, heightSizing_;
  std::vector<Token> tokens_;
  std::string layout_;
};

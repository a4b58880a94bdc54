#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

// A text split into visible characters (UTF-8 code points) and rich-text tags
// such as <color=#28D121> ... </color>, for the typewriter reveal: a prefix
// never cuts a tag, and every tag it opened is closed again at its end, so
// the part shown already has its final colours and styles.
class RichTextReveal {
 public:
  explicit RichTextReveal(std::string text, bool richText = true);

  const std::string& text() const { return text_; }
  int visibleCount() const { return visibleCount_; }

  // The text showing its first `visible` characters, into `out` (its storage
  // is reused). 0 gives "", visibleCount() or more the whole text.
  void Prefix(int visible, std::string& out) const;

 private:
  struct Token {
    uint32_t begin = 0;
    uint32_t length = 0;
    bool tag = false;
    bool closing = false;      // a </name> tag
    bool closedLater = false;  // an opening tag with a matching closing tag
    uint32_t nameBegin = 0;
    uint32_t nameLength = 0;
  };
  bool SameName(const Token& a, const Token& b) const;

  std::string text_;
  std::vector<Token> tokens_;
  int visibleCount_ = 0;
  mutable std::vector<uint32_t> open_;  // scratch for Prefix
};

}  // namespace engine

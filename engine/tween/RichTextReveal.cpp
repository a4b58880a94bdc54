/*
 * Cuts a text into tokens once, in the constructor, so that each Prefix call only walks the list
 * and copies slices of text_. The constructor also pairs opening tags with closing ones; Prefix
 * relies on those marks to know which tags it has to close when it stops early. For "<b>hi</b>"
 * there are two visible characters, and Prefix(1) gives "<b>h</b>".
 */
#include "engine/tween/RichTextReveal.h"

#include <cctype>

namespace engine {
namespace {

// Judges by the lead byte alone: 0xC3 gives 2, 0xE2 gives 3. The bytes that follow are not
// checked.
uint32_t CodePointLength(unsigned char lead) {
  if (lead < 0x80) return 1;
  if ((lead & 0xE0) == 0xC0) return 2;
  if ((lead & 0xF0) == 0xE0) return 3;
  if ((lead & 0xF8) == 0xF0) return 4;
  return 1;  // a stray continuation byte counts on its own
}

bool IsLetter(char c) { return std::isalpha(static_cast<unsigned char>(c)) != 0; }

}  // namespace

RichTextReveal::RichTextReveal(std::string text, bool richText) : text_(std::move(text)) {
  const auto size = static_cast<uint32_t>(text_.size());
  std::vector<uint32_t> open;
  uint32_t i = 0;
  while (i < size) {
    Token token;
    token.begin = i;
    // A tag: '<', an optional '/', a letter, then anything but '<' up to '>'.
    if (richText && text_[i] == '<') {
      // Whatever fails the tests below, such as the '<' in "a < b", falls through and counts as a
      // visible character.
      uint32_t j = i + 1;
      const bool closing = j < size && text_[j] == '/';
      if (closing) ++j;
      if (j < size && IsLetter(text_[j])) {
        const uint32_t nameBegin = j;
        while (j < size && (IsLetter(text_[j]) || std::isdigit(static_cast<unsigned char>(text_[j])))) ++j;
        const uint32_t nameEnd = j;
        while (j < size && text_[j] != '>' && text_[j] != '<') ++j;
        if (j < size && text_[j] == '>') {
          token.length = j + 1 - i;
          token.tag = true;
          token.closing = closing;
          token.nameBegin = nameBegin;
          token.nameLength = nameEnd - nameBegin;
          const auto index = static_cast<uint32_t>(tokens_.size());
          tokens_.push_back(token);
          if (!closing) {
            open.push_back(index);
          } else {
            // Searches from the innermost open tag outwards. An opening tag that finds no partner
            // keeps closedLater false, so Prefix copies it but adds no closing tag for it.
            for (auto k = open.size(); k-- > 0;)
              if (SameName(tokens_[open[k]], tokens_[index])) {
                tokens_[open[k]].closedLater = true;
                open.erase(open.begin() + static_cast<long>(k));
                break;
              }
          }
          i = j + 1;
          continue;
        }
      }
    }
    token.length = CodePointLength(static_cast<unsigned char>(text_[i]));
    // A sequence cut off by the end of the text must not reach past it.
    if (token.length > size - i) token.length = size - i;
    tokens_.push_back(token);
    ++visibleCount_;
    i += token.length;
  }
}

bool RichTextReveal::SameName(const Token& a, const Token& b) const {
  return a.nameLength == b.nameLength &&
         text_.compare(a.nameBegin, a.nameLength, text_, b.nameBegin, b.nameLength) == 0;
}

void RichTextReveal::Prefix(int visible, std::string& out) const {
  out.clear();
  if (visible <= 0) return;
  if (visible >= visibleCount_) {
    out.append(text_);
    return;
  }
  open_.clear();
  int shown = 0;
  for (uint32_t index = 0; index < tokens_.size(); ++index) {
    const Token& token = tokens_[index];
    if (!token.tag) {
      // Stops at the next character, not right after the last one shown, so tags in between are
      // still copied.
      if (shown == visible) break;
      ++shown;
    } else if (token.closing) {
      for (auto k = open_.size(); k-- > 0;)
        if (SameName(tokens_[open_[k]], token)) {
          open_.erase(open_.begin() + static_cast<long>(k));
          break;
        }
    } else if (token.closedLater) {
      open_.push_back(index);
    }
    out.append(text_, token.begin, token.length);
  }
  // Innermost first, to keep the nesting right.
  for (auto k = open_.size(); k-- > 0;) {
    const Token& tag = tokens_[open_[k]];
    out.append("</");
    out.append(text_, tag.nameBegin, tag.nameLength);
    out.push_back('>');
  }
}

}  // namespace engine

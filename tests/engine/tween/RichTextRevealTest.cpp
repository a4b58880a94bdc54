/*
 * Checks how a text with markup is cut to its first visible characters. Tags take no part in the
 * count, and a tag still open at the cut gets its closing tag, so each prefix is complete markup.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/tween/RichTextReveal.h"

namespace {

using engine::RichTextReveal;

std::string Prefix(const RichTextReveal& reveal, int visible) {
  // The old content shows that Prefix replaces the string and does not append to it.
  std::string out = "left over";
  reveal.Prefix(visible, out);
  return out;
}

TEST(RichTextReveal, PrefixesKeepTagsWholeAndClosed) {
  const RichTextReveal reveal("Hp <color=#28D121>+5</color>\r\n速度");
  // H, p, the space, +, 5, CR, LF and the two ideographs: a line break counts as two, a multi-byte
  // character as one.
  EXPECT_EQ(reveal.visibleCount(), 9);
  struct Case {
    int visible;
    const char* shown;
  };
  // With 3 visible the tag right after the space is already included, though nothing inside it
  // shows yet. Counts below 0 or above 9 act as 0 and 9.
  for (Case c : {Case{0, ""}, Case{2, "Hp"}, Case{3, "Hp <color=#28D121></color>"},
                 Case{4, "Hp <color=#28D121>+</color>"}, Case{5, "Hp <color=#28D121>+5</color>"},
                 Case{8, "Hp <color=#28D121>+5</color>\r\n速"}, Case{9, "Hp <color=#28D121>+5</color>\r\n速度"},
                 Case{50, "Hp <color=#28D121>+5</color>\r\n速度"}, Case{-1, ""}}) {
    SCOPED_TRACE(c.visible);
    EXPECT_EQ(Prefix(reveal, c.visible), c.shown);
  }
}

TEST(RichTextReveal, NestedTagsCloseInsideOut) {
  const RichTextReveal reveal("<size=30><color=#FBB20A>ab</color>c</size>d");
  EXPECT_EQ(reveal.visibleCount(), 4);
  EXPECT_EQ(Prefix(reveal, 1), "<size=30><color=#FBB20A>a</color></size>");
  EXPECT_EQ(Prefix(reveal, 3), "<size=30><color=#FBB20A>ab</color>c</size>");
}

TEST(RichTextReveal, LiteralAnglesUnclosedTagsAndPlainMode) {
  // Not tags: a bare '<', '<' before a digit, an unterminated '<x'.
  const RichTextReveal literal("a < b <3 <x");
  EXPECT_EQ(literal.visibleCount(), 11);
  EXPECT_EQ(Prefix(literal, 7), "a < b <");

  // A tag with no closing partner (an inline quad) is kept but never closed.
  const RichTextReveal quad("x<quad size=20>y");
  EXPECT_EQ(quad.visibleCount(), 2);
  EXPECT_EQ(Prefix(quad, 1), "x<quad size=20>");

  // With false, tags are ordinary text: 3 + 1 + 4 characters.
  const RichTextReveal plain("<b>a</b>", false);
  EXPECT_EQ(plain.visibleCount(), 8);
  EXPECT_EQ(Prefix(plain, 2), "<b");
}

}  // namespace

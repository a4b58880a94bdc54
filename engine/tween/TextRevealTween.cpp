/*
 * Maps eased progress to a character count, rounded down, and calls the setter only when that
 * count differs from the last.
 */
#include "engine/tween/TextRevealTween.h"

#include <cmath>

namespace engine {

void TextRevealTween::Apply(int cycles, float t) {
  (void)cycles;
  const int total = reveal_.visibleCount();
  const int count = t >= 1.0f ? total : static_cast<int>(std::floor(t * static_cast<float>(total)));
  if (count == shownCount_) return;
  shownCount_ = count;
  reveal_.Prefix(count, shown_);
  setter_(shown_);
}

}  // namespace engine

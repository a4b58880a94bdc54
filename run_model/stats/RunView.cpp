#include "run_model/stats/RunView.h"

#include <algorithm>

namespace {
// A plain pointer, so it is set before any file's start-up code can install one.
const RunView* installed = nullptr;
}  // namespace

int RunView::GetDmg(float value) const { return static_cast<int>(std::max(1.0f, value)); }

const RunView& RunView::Current() {
  static const RunView empty;
  return installed != nullptr ? *installed : empty;
}

void RunView::Install(const RunView* view) { installed = view; }

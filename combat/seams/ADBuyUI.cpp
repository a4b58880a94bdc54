// STAND-IN: deleted by the watch-ads dialog's own work.
#include "combat/seams/ADBuyUI.h"

#include <utility>

#include "engine/core/TypeRegistry.h"

// Replaces both answers from any earlier opening; neither is called here.
void ADBuyUI::InitADData(int needCount, int watchedCount, int leftCount, int perWaveCount, Answer onYes, Answer onNo) {
  UpdateADText(needCount, watchedCount, leftCount, perWaveCount);
  yes = std::move(onYes);
  no = std::move(onNo);
  shown = true;
}

// Refreshes the counts alone, so an open dialog keeps its answers and its shown state.
void ADBuyUI::UpdateADText(int needCount, int watchedCount, int leftCount, int perWaveCount) {
  need = needCount;
  watched = watchedCount;
  left = leftCount;
  perWave = perWaveCount;
}

void RegisterADBuyUITypes() { ARENA_REGISTER_TYPE(ADBuyUI); }

/*
 * Notes the requested sounds in one shared list, oldest first, and holds at most 1024 of them.
 */
#include "interface/seams/UISFX.h"

#include "engine/core/TestReset.h"

namespace {
std::vector<UISFXType>& Record() {
  // Never deleted, so the list still exists while other statics are destroyed at exit.
  static auto& played = *new std::vector<UISFXType>();
  return played;
}
}  // namespace

void UISFX::PlayrAudio(UISFXType type) {
  // Bounded: a long session clicks a lot.
  if (Record().size() >= 1024) Record().erase(Record().begin());
  Record().push_back(type);
}
const std::vector<UISFXType>& UISFX::Played() { return Record(); }

void RegisterUISFXTypes() {
  engine::RegisterReset([] { Record().clear(); });
}

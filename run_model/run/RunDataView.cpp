#include <algorithm>

#include "engine/core/TestReset.h"
#include "run_model/cards/CardHooks.h"
#include "run_model/cards/WeaponCard.h"
#include "run_model/run/LinkedStats.h"
#include "run_model/run/RunData.h"
#include "run_model/run/TempStats.h"
#include "run_model/stats/RunView.h"

namespace {

// The run record as the folders below run/ see it.
class RunDataView : public RunView {
 public:
  EffectDictionary Effects() const override { return RunData::Effects; }
  float RunStat(const std::string& stat_name) const override { return RunData::GetStat(stat_name); }
  int TempStat(const std::string& stat_name) const override { return TempStats::GetStat(stat_name); }
  int LinkedStat(const std::string& stat_name) const override { return LinkedStats::GetStat(stat_name); }
  int GetDmg(float value) const override { return RunData::GetDmg(value); }
  int Gold() const override { return RunData::Gold; }
  int WeaponCount() const override { return static_cast<int>(RunData::Weapons.size()); }
  int WeaponCopies(const std::string& item_name) const override {
    return static_cast<int>(
        std::count_if(RunData::Weapons.begin(), RunData::Weapons.end(),
                      [&](const WeaponCard* card) { return card != nullptr && card->ItemName == item_name; }));
  }
  int UniqueEffectCount() const override { return static_cast<int>(RunData::UniqueEffects.size()); }
};

const RunDataView runDataView;

void Install() {
  RunView::Install(&runDataView);
  CardHooks::ItemDisplayed = &RunData::AddItemDisplayed;
}

}  // namespace

// Installed at registration and again by every test reset, so a test that put
// another view in place leaves the run's own to the next.
void RegisterRunDataViewTypes() {
  Install();
  engine::RegisterReset(&Install);
}

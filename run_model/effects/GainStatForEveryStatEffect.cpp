/*
 * Applying only joins the "stat_links" list; the bonus is worked out from the run's present stats
 * at each CurrentBonus call, so it is not stored.
 */
#include "run_model/effects/GainStatForEveryStatEffect.h"

#include <cmath>

#include "run_model/effects/EffectLists.h"
#include "run_model/stats/RunView.h"

std::string GainStatForEveryStatEffect::GetID() const { return "Effect"; }

void GainStatForEveryStatEffect::ApplyTo(EffectDictionary& effects) {
  EffectLists::Join<GainStatForEveryStatEffect>(effects, "stat_links", this);
}

void GainStatForEveryStatEffect::UnApplyFrom(EffectDictionary& effects) {
  EffectLists::Leave<GainStatForEveryStatEffect>(effects, "stat_links", this);
}

int GainStatForEveryStatEffect::CurrentBonus() const {
  const RunView& run = RunView::Current();
  float source;
  if (StatScaled == "materials") {
    source = static_cast<float>(run.Gold());
  } else {
    source = run.RunStat(StatScaled) + static_cast<float>(run.TempStat(StatScaled));
    // A maximum health of zero or less counts as 10.
    if (source <= 0 && StatScaled == "stat_max_hp") source = 10;
  }
  // Not authored; shown as no bonus rather than dividing by zero.
  if (NumberStatScaled == 0) return 0;
  // Rounds down after multiplying: 25 at 2 per 10 gives 5, not 4. Negative results round away from
  // zero, so -5 at 1 per 10 gives -1.
  return static_cast<int>(std::floor(source / static_cast<float>(NumberStatScaled) * static_cast<float>(value)));
}

std::vector<std::string> GainStatForEveryStatEffect::GetArgs() {
  return {std::to_string(value), Key, std::to_string(NumberStatScaled), StatScaled, std::to_string(CurrentBonus())};
}

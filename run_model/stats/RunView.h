#pragma once

#include <string>

#include "run_model/stats/EffectDictionary.h"

// What the folders below run/ read of the run, whose record lives above them.
// run/ installs its view when it loads and again at every test reset. With no
// view installed every read is 0 and the dictionary is a fresh empty one, so
// nothing below run/ needs a run to exist.
class RunView {
 public:
  virtual ~RunView() = default;

  // The run's effect dictionary (`RunData::Effects`). A handle: writes through
  // it reach the run, which is how `Effect::Apply` applies to the run.
  virtual EffectDictionary Effects() const { return EffectDictionary(); }
  // The run layer of a stat (`RunData::GetStat`) and its temporary and linked layers.
  virtual float RunStat(const std::string& /*stat_name*/) const { return 0.0f; }
  virtual int TempStat(const std::string& /*stat_name*/) const { return 0; }
  virtual int LinkedStat(const std::string& /*stat_name*/) const { return 0; }
  // `RunData::GetDmg`: `value` raised by the run's percent damage, at least 1.
  virtual int GetDmg(float value) const;
  // Materials held.
  virtual int Gold() const { return 0; }
  virtual int WeaponCount() const { return 0; }
  // Held weapons whose card has this item name (any tier).
  virtual int WeaponCopies(const std::string& /*item_name*/) const { return 0; }
  // Additions the unique-weapon bonus holds now.
  virtual int UniqueEffectCount() const { return 0; }

  // The installed view, else the empty one.
  static const RunView& Current();
  // Not owned; null puts the empty view back.
  static void Install(const RunView* view);
};

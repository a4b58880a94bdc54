#pragma once

// What a weapon asks of the unit that carries it (the player): kept here so
// that the weapons sit below the player that makes and steps them.
class WeaponHolder {
 public:
  // True while the holder stands still.
  virtual bool HolderIsIdle() const = 0;
  // True while the holder faces right.
  virtual bool HolderFacesRight() const = 0;
  // How many weapons the holder carries.
  virtual int HolderWeaponCount() const = 0;

 protected:
  ~WeaponHolder() = default;
};

#pragma once

#include <map>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"

class AppearanceData;
class WeaponBase;
class WeaponCard;

// The set-up page's preview of the chosen character: its look pieces, one per
// body slot, and its starting weapon, now and then with a short flourish.
class ShowPlayer : public engine::Component {
 public:
  // The chance of the flourish when a weapon is shown.
  static constexpr float FlourishChance = 0.3f;

  engine::Ref<WeaponBase> MeleeWeapon;
  engine::Ref<WeaponBase> RangedWeapon;
  engine::Ref<engine::Transform> WeaponContainer;
  engine::Ref<engine::SpriteRenderer> AppeareanceTemplate;
  engine::Ref<engine::Transform> AppeareanceParent;
  engine::Ref<WeaponBase> m_RangedWeapon;
  engine::Ref<WeaponBase> m_MeleeWeapon;
  std::map<std::string, engine::Ref<engine::SpriteRenderer>> m_AppeareanceSprites;

  void Awake() override;

  void ShowAppeareance();
  void ShowWeapon();
  void ClearAppeareances();
  void UpdatePlayerSkin(AppearanceData* data);
  void AddWeapon(WeaponCard* data);

  // How many weapon choices played the flourish (the preview's own count).
  int FlourishesPlayed() const { return m_Flourishes; }

 private:
  int m_Flourishes = 0;
};

/*
 * Draws the chosen character from RunData, using copies of hidden templates. ShowAppeareance
 * empties the body slots and fills them again from the run's looks; ShowWeapon makes one melee and
 * one ranged preview, then lets AddWeapon switch between them. Copies are kept and reused from one
 * choice to the next, and Awake has to hide the templates before any are made.
 */
#include "interface/setup/ShowPlayer.h"

#include "combat/weapons/WeaponBase.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"
#include "engine/io/Log.h"
#include "engine/io/Random.h"
#include "engine/render/Sprite.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TransformTweens.h"
#include "interface/cards/ParentField.h"
#include "run_model/cards/AppearanceData.h"
#include "run_model/cards/WeaponCard.h"
#include "run_model/run/RunData.h"

namespace {
void Hide(engine::Component* c) {
  if (c) c->gameObject()->SetActive(false);
}

// Gives null without a template. With no container, the copy goes beside its template.
WeaponBase* MakePreview(const engine::Ref<WeaponBase>& from, engine::Transform* under) {
  if (!from) return nullptr;
  engine::GameObject* copy = engine::Instantiate(from->gameObject(), under ? under : from->transform()->parent());
  return copy ? copy->GetComponent<WeaponBase>() : nullptr;
}
}  // namespace

void ShowPlayer::Awake() {
  // The templates are copied, never shown themselves.
  Hide(MeleeWeapon.get());
  Hide(RangedWeapon.get());
  Hide(AppeareanceTemplate.get());
}

// Empties the pieces but keeps them, so the next character reuses the slot's object instead of
// making another.
void ShowPlayer::ClearAppeareances() {
  for (auto& [slot, piece] : m_AppeareanceSprites)
    if (piece) piece->SetSprite(nullptr);
}

void ShowPlayer::ShowAppeareance() {
  // Without this, a slot that the new character does not use would go on showing the last one's
  // piece.
  ClearAppeareances();
  // From the last entry to the first, so the first of a slot is written last and wins.
  const std::vector<AppearanceData*> looks = RunData::AppearanceData;
  for (auto it = looks.rbegin(); it != looks.rend(); ++it)
    if (*it) UpdatePlayerSkin(*it);
}

void ShowPlayer::UpdatePlayerSkin(AppearanceData* data) {
  if (!data) return;
  // A slot seen for the first time gets an empty entry here, and the reference lets the code below
  // fill it in place.
  engine::Ref<engine::SpriteRenderer>& piece = m_AppeareanceSprites[data->Position];
  if (!piece) {
    if (!AppeareanceTemplate) {
      engine::Log::Error("ShowPlayer '" + name() + "': AppeareanceTemplate is missing; the preview shows no look");
      // Takes the empty entry out again. It also ends the life of `piece`, so the method has to
      // return at once.
      m_AppeareanceSprites.erase(data->Position);
      return;
    }
    engine::Transform* under = AppeareanceParent ? AppeareanceParent.get() : transform();
    engine::GameObject* copy = engine::Instantiate(AppeareanceTemplate->gameObject(), under);
    if (!copy) return;
    // The template was hidden in Awake and its copy starts hidden too.
    copy->SetActive(true);
    copy->SetName(data->Position);
    piece = copy->GetComponent<engine::SpriteRenderer>();
    if (!piece) return;
  }
  piece->SetSprite(data->Sprite.empty() ? nullptr : engine::Sprite::Load(data->Sprite));
  piece->SetSortingOrder(data->Depth);
}

void ShowPlayer::ShowWeapon() {
  // Both previews are made in one go at the first call. One that could not be made stays null, and
  // AddWeapon checks for that.
  if (!m_MeleeWeapon && !m_RangedWeapon) {
    if (!MeleeWeapon || !RangedWeapon)
      engine::Log::Error("ShowPlayer '" + name() +
                         "': MeleeWeapon or RangedWeapon is missing; the preview shows no such weapon");
    m_MeleeWeapon = MakePreview(MeleeWeapon, WeaponContainer.get());
    m_RangedWeapon = MakePreview(RangedWeapon, WeaponContainer.get());
    Hide(m_MeleeWeapon.get());
    Hide(m_RangedWeapon.get());
  }
  const std::vector<WeaponCard*> held = RunData::Weapons;
  if (held.empty()) {
    Hide(m_MeleeWeapon.get());
    Hide(m_RangedWeapon.get());
  }
  // Back to front, as with the looks: the first weapon held is handled last and is the one left
  // enabled.
  for (auto it = held.rbegin(); it != held.rend(); ++it) AddWeapon(*it);
}

void ShowPlayer::AddWeapon(WeaponCard* data) {
  if (!data) return;
  const bool ranged = data->IsRangedWeapon();
  WeaponBase* other = ranged ? m_MeleeWeapon.get() : m_RangedWeapon.get();
  WeaponBase* used = ranged ? m_RangedWeapon.get() : m_MeleeWeapon.get();
  // Done before `used` is checked, so the old kind goes away even when the new kind has no
  // preview.
  if (other) other->DisableWeapon();
  if (!used) return;
  used->WeaponEnable(data);
  // Drawn from the shared generator even for a sweeping weapon, so every
  // choice takes the same draws.
  if (engine::Random::value() >= FlourishChance) return;
  // Counted for a weapon that is neither ranged nor thrusting too, although no motion follows for
  // it.
  ++m_Flourishes;
  engine::Transform* t = used->transform();
  // A flourish cut short would leave the weapon turned or shifted; the next one has to start from
  // the rest pose.
  t->SetLocalEulerZ(0.0f);
  t->SetLocalPosition({0, 0, 0});
  engine::DOKill(*t);
  if (ranged) {
    // Four added half turns make 720 degrees in 0.32 seconds, so the weapon ends as it began.
    engine::DOLocalRotate(*t, {0, 0, 180}, 0.08f, engine::RotateMode::LocalAxisAdd)
        .SetLoops(4, engine::LoopType::Incremental)
        .SetEase(engine::Ease::InCubic);
  } else if (data->AttackType == ::AttackType::THRUST) {
    // Out and back twice, 0, 80, 0, 80, 0; an odd number of loops would leave the weapon at 80.
    engine::DOLocalMoveX(*t, 80.0f, 0.08f).SetLoops(4, engine::LoopType::Yoyo).SetEase(engine::Ease::Linear);
  }
}

void RegisterShowPlayerTypes() {
  ARENA_REGISTER_TYPE(ShowPlayer, ARENA_FIELD(MeleeWeapon), ARENA_FIELD(RangedWeapon),
                      RegisterParentField(b, "WeaponContainer", &Self::WeaponContainer),
                      ARENA_FIELD(AppeareanceTemplate),
                      RegisterParentField(b, "AppeareanceParent", &Self::AppeareanceParent));
}

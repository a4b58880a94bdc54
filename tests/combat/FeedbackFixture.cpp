/*
 * Builds by hand the small scene pieces that combat feedback tests run against: a TipManager wired
 * to its text templates, icon and sounds, and an EffectPoolManager wired to particle and flash
 * templates. Both builders create game objects, attach components and assign the results to the
 * manager's public fields, with MakeText and MakeParticleTemplate doing the repeated part. Each
 * function returns a component of the object it has just built, so a caller reaches the object
 * through that component.
 */
#include "FeedbackFixture.h"

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace combat_test {
namespace {
engine::Text* MakeText(engine::Transform* parent, const char* name, const char* text) {
  engine::GameObject* go = engine::GameObject::Create(name);
  go->transform()->SetParent(parent, false);
  go->AddComponent<engine::RectTransform>();
  auto* t = go->AddComponent<engine::Text>();
  t->SetText(text);
  return t;
}
}  // namespace

TipManager* MakeTipManager() {
  engine::GameObject* canvas = engine::GameObject::Create("TipCanvas");
  canvas->AddComponent<engine::RectTransform>();
  canvas->AddComponent<engine::Canvas>()->SetRenderMode(engine::Canvas::RenderMode::WorldSpace);
  auto* tips = canvas->AddComponent<TipManager>();
  engine::Transform* under = canvas->transform();
  tips->LevelUp = MakeText(under, "LevelUp", "Level up!");
  tips->Coin = MakeText(under, "Coin", "");
  tips->Promote = MakeText(under, "Promote", "");
  // The promote text needs an Image below it: the stat-gain test searches the popup's children for
  // one and expects the stat's sprite there.
  engine::GameObject* picture = engine::GameObject::Create("Icon");
  picture->transform()->SetParent(tips->Promote->transform(), false);
  picture->AddComponent<engine::RectTransform>();
  picture->AddComponent<engine::Image>();
  tips->DamageText = MakeText(under, "Damage", "");
  tips->DodgeText = MakeText(under, "Dodge", "Missed");
  tips->HealthText = MakeText(under, "Health", "");
  engine::GameObject* icon = engine::GameObject::Create("GoldKill");
  icon->transform()->SetParent(under, false);
  icon->AddComponent<engine::RectTransform>();
  tips->DamageGoldKillIcon = icon->AddComponent<engine::Image>();
  tips->PosSounds = engine::AudioClip::Create("Gain", 0.2f);
  tips->HarvestNegSounds = engine::AudioClip::Create("Loss", 0.2f);
  // One key has a bare sprite that a test recognises by its name, HpIcon; the other is present
  // with a null sprite. Keys such as stat_luck must stay out, because a test relies on their
  // having no entry.
  tips->SetStatIcons(
      {{"stat_max_hp", std::make_shared<engine::Sprite>("HpIcon", nullptr, engine::Rect{}, engine::Vector2{})},
       {"stat_armor", nullptr}});
  return tips;
}

ParticleEvent* MakeParticleTemplate(const char* name, float seconds) {
  engine::GameObject* go = engine::GameObject::Create(name);
  auto* particles = go->AddComponent<engine::ParticleSystem>();
  engine::ParticleMainSettings& main = particles->main();
  // Duration and particle lifetime are both the seconds argument and looping is off, so the system
  // ends by itself; the Callback stop action is what reports that end.
  main.duration = seconds;
  main.loop = false;
  main.startLifetime = seconds;
  main.stopAction = engine::ParticleStopAction::Callback;
  // With the continuous rate at zero, the burst is the only source of particles.
  particles->emission().rateOverTime = 0;
  particles->emission().bursts = {engine::ParticleBurst{0.0f, 4, 4, 1, 0.01f}};
  auto* event = go->AddComponent<ParticleEvent>();
  go->SetActive(false);
  return event;
}

EffectPoolManager* MakeEffectPools() {
  engine::GameObject* go = engine::GameObject::Create("EffectPools");
  auto* pools = go->AddComponent<EffectPoolManager>();
  pools->HitPartycle = MakeParticleTemplate("Sparks");
  pools->SpeedRemoveParticles = MakeParticleTemplate("Slow");
  pools->HealParticles = MakeParticleTemplate("Heal");
  pools->GoldPickUpParticles = MakeParticleTemplate("Gold");
  pools->StatsBoostParticles = MakeParticleTemplate("Boost");
  engine::GameObject* flash = engine::GameObject::Create("HitFlash");
  auto controller = std::make_shared<engine::AnimatorController>();
  controller->AddParameter("Hit", engine::AnimatorParameterType::Trigger);
  controller->AddState("Rest", nullptr);
  controller->AddState("Flash", nullptr);
  controller->SetDefaultState("Rest");
  // The Hit trigger leads to Flash from whichever state is current. No transition leads back to
  // Rest, which is only the starting state.
  controller->AddAnyStateTransition("Flash").conditions.push_back({"Hit"});
  pools->HitEffect = flash->AddComponent<engine::Animator>();
  pools->HitEffect->SetController(controller);
  flash->SetActive(false);
  return pools;
}

}  // namespace combat_test

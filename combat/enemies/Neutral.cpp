/*
 * Counts the hurts a unit takes and kills it when the count or a run effect says so, then lets the
 * skeleton's "Die" animation finish the death. Awake finds the skeleton and mesh and fits the
 * flash material once, while Init resets pose, stats and count for each life. A death ends in
 * DeathAniamtionFinished, reached through a frame event or, without a usable animation, straight
 * from Die.
 */
#include "combat/enemies/Neutral.h"

#include <string>

#include "combat/enemies/SkeletonChecks.h"
#include "engine/anim/ArmatureComponent.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "run_model/content/GameData.h"
#include "run_model/run/RunData.h"
#include "run_model/stats/ExtensionsStatic.h"

namespace {
const std::string kOneShotTrees = "one_shot_trees";
}  // namespace

engine::ArmatureComponent* Neutral::Armature() const { return m_ArmatureComponent.get(); }
engine::MeshRenderer* Neutral::BodyMesh() const { return m_BodyMesh.get(); }

void Neutral::Awake() {
  Unit::Awake();
  m_ArmatureComponent = gameObject()->GetComponentInChildren<engine::ArmatureComponent>();
  engine::ArmatureComponent* armature = m_ArmatureComponent.get();
  if (armature) m_BodyMesh = armature->gameObject()->GetComponentInChildren<engine::MeshRenderer>();
  // The mesh is found only through the armature, so a mesh here means armature is set and its
  // atlas can be read.
  if (engine::MeshRenderer* mesh = m_BodyMesh.get()) {
    GameData* data = GameData::Instance();
    if (data && data->FlashMaterial) {
      mesh->SetMaterial(data->FlashMaterial);
      mesh->material().SetMainTexture(armature->atlasTexture());
    } else {
      SkeletonChecks::ReportOnce(name() + "/FlashMaterial",
                                 "Neutral '" + name() + "': " + GameData::Path() +
                                     ": FlashMaterial did not load; the body keeps its material");
    }
  }
  m_DiesByAnimation = SkeletonChecks::CanDieByAnimation(armature, "Neutral", name());
  if (armature)
    m_ListenerToken = armature->AddEventListener(engine::ArmatureEvent::kFrameEvent, [this](const auto& event) {
      if (!destroyed()) OnFrameEvent(event);
    });
}

void Neutral::OnDestroy() {
  if (engine::ArmatureComponent* armature = m_ArmatureComponent.get()) armature->RemoveEventListener(m_ListenerToken);
  Unit::OnDestroy();
}

void Neutral::Init() {
  Unit::Init();
  // The material stays on the body between lives, so the tint is cleared here.
  if (engine::MeshRenderer* mesh = m_BodyMesh.get()) mesh->material().SetFloat("_hint_range", 0.0f);
  if (engine::ArmatureComponent* armature = m_ArmatureComponent.get()) armature->animation().Play("Idle");
  InitCurrentStats();
  m_CurrentNumberOfHits = 0;
}

void Neutral::OnHurt() {
  Unit::OnHurt();
  // With the default of 8 the eighth hurt kills, whatever health is left; "one_shot_trees" at 1 or
  // more makes it the first.
  ++m_CurrentNumberOfHits;
  // A hit that already killed the tree does not kill it twice.
  if (!IsDead && (m_CurrentNumberOfHits >= NumberOfHitsBeforeDying ||
                  ExtensionsStatic::GetEffect<int>(RunData::Effects, kOneShotTrees) >= 1))
    Die(engine::Vector2::zero(), false);
}

void Neutral::Die(engine::Vector2 knockback_vector, bool isClearUp) {
  // The wave's clean-up also kills trees already falling: once is enough.
  if (IsDead) return;
  Unit::Die(knockback_vector, isClearUp);
  engine::ArmatureComponent* armature = m_ArmatureComponent.get();
  const bool byAnimation = m_DiesByAnimation && armature && armature->isActiveAndEnabled();
  if (byAnimation) {
    armature->animation().SetTimeScale(1.0f);
    armature->animation().Play("Die");
  }
  // Listeners are told before DeathAniamtionFinished in both cases, so they see the tree before it
  // can return to its pool.
  m_UnitDeadList.InvokeFromLast(this);
  // Without a usable "Die" the death ends now, so the tree goes back to its pool.
  if (!byAnimation) DeathAniamtionFinished();
}

void Neutral::OnFrameEvent(const engine::ArmatureEvent& event) {
  if (event.name == "DeathAniamtionFinished")
    DeathAniamtionFinished();
  else if (event.name == "DeactivateBurningSpread")
    DeactivateBurningSpread();
}

void RegisterNeutralTypes() {
  ARENA_REGISTER_TYPE(Neutral, Unit::DescribeUnit(b), ARENA_FIELD(NumberOfHitsBeforeDying));
}

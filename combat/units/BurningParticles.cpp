#include "combat/units/BurningParticles.h"

#include <algorithm>
#include <string>

#include "combat/units/Unit.h"
#include "engine/core/GameObject.h"
#include "engine/core/TestReset.h"
#include "engine/core/TypeRegistry.h"
#include "engine/io/Log.h"
#include "run_model/run/RunData.h"
#include "run_model/stats/ExtensionsStatic.h"

namespace {
// Neighbours touching one unit at a time; enough that contacts do not allocate.
constexpr std::size_t kBodiesReserved = 16;
// Every unit copies the one template; a missing colour is told once.
bool reportedMissingColor = false;
}  // namespace

void BurningParticles::Awake() {
  if (!Particle) Particle = gameObject()->GetComponentInChildren<engine::ParticleSystem>(true);
  if (!SpreadCollider) SpreadCollider = gameObject()->GetComponent<engine::Collider2D>();
  m_Bodies.reserve(kBodiesReserved);
  if ((!RedColor || !BlueColor) && !reportedMissingColor) {
    reportedMissingColor = true;
    engine::Log::Warning("BurningParticles '" + name() + "': field '" + (RedColor ? "BlueColor" : "RedColor") +
                         "' is not set; burns of that kind keep the emitter's colour");
  }
}

void BurningParticles::OnEnable() {
  // A unit placed (new or from its pool) does not burn: the emitter, which
  // starts by itself when enabled, stays off until a burn starts.
  if (Particle) Particle->Stop(true, engine::ParticleStopBehavior::StopEmittingAndClear);
}

Unit* BurningParticles::Owner() {
  if (!m_Owner) {
    engine::Transform* parent = transform()->parent();
    if (parent && parent->gameObject()) m_Owner = parent->gameObject()->GetComponentInParent<Unit>(true);
  }
  return m_Owner.get();
}

void BurningParticles::OnTriggerEnter2D(engine::Collider2D& other) {
  engine::GameObject* go = other.gameObject();
  Unit* unit = go ? go->GetComponentInParent<Unit>(true) : nullptr;
  // The unit's own colliders would make it feed itself.
  if (!unit || unit->IsDead || unit == Owner()) return;
  m_Bodies.emplace_back(unit);
}

void BurningParticles::OnTriggerExit2D(engine::Collider2D& other) {
  // The leaving object may be going inactive on its way back to its pool.
  engine::GameObject* go = other.gameObject();
  Unit* unit = go ? go->GetComponentInParent<Unit>(true) : nullptr;
  if (!unit) return;
  auto it = std::find_if(m_Bodies.begin(), m_Bodies.end(), [unit](const engine::Ref<Unit>& b) { return b == unit; });
  if (it != m_Bodies.end()) m_Bodies.erase(it);
}

void BurningParticles::InitData() {
  // The record and the flames belong to the last life; a record kept would
  // hand an old burn to the neighbours of the new one.
  BurningData.reset();
  if (Particle) Particle->Stop(true, engine::ParticleStopBehavior::StopEmittingAndClear);
  static const std::string kBurningSpread = "burning_spread";
  if (ExtensionsStatic::GetEffect<int>(RunData::Effects, kBurningSpread) <= 0) DeactivateSpread();
}

void BurningParticles::ActivateSpread() {
  if (SpreadCollider) SpreadCollider->SetEnabled(true);
}

void BurningParticles::DeactivateSpread() {
  if (SpreadCollider) SpreadCollider->SetEnabled(false);
}

void BurningParticles::StartEmitting() {
  if (Particle) Particle->Play();
  UpdateColor();
}

void BurningParticles::StopEmitting() {
  if (Particle) Particle->Stop();
}

void BurningParticles::UpdateColor() {
  if (!BurningData || !Particle) return;
  const engine::Gradient* gradient = nullptr;
  switch (BurningData->BurningType) {
    case BurningType::ENGINEERING: gradient = BlueColor.get(); break;
    case BurningType::ELEMENTAL: gradient = RedColor.get(); break;
  }
  if (!gradient) return;
  engine::ParticleColorOverLifetime& color = Particle->colorOverLifetime();
  color.enabled = true;
  color.color = *gradient;
}

bool BurningParticles::SpreadActive() const { return SpreadCollider && SpreadCollider->enabled(); }

void BurningParticles::OnUpdate() {
  if (!SpreadActive() || !BurningData || BurningData->Spread < 1 || m_Bodies.empty()) return;
  // Neighbours destroyed without leaving (their scene went) are dropped.
  std::erase_if(m_Bodies, [](const engine::Ref<Unit>& b) { return !b; });
  for (const engine::Ref<Unit>& ref : m_Bodies) {
    Unit* body = ref.get();
    // Only a burn already there is fed: the spread never starts a fire.
    if (body->IsDead || !body->BurningData) continue;
    BurningData->Spread = std::max(0, BurningData->Spread - 1);
    const ::BurningData handed = *BurningData;
    body->ApplyBurning(handed);
    // One hand-over per record received.
    BurningData->Spread = 0;
    return;
  }
}

void RegisterBurningParticlesTypes() {
  ARENA_REGISTER_TYPE(BurningParticles, BurningParticles::DescribeFields(b));
  engine::RegisterReset([] { reportedMissingColor = false; });
}

/*
 * Turns the state of the match into touch input, one step per frame. Update gives the level-up and
 * shop policies their turn first, and only when both decline does it ask Choose for a direction
 * and drag pointer 0 that way. m_Down remembers whether pointer 0 is pressed, so presses and
 * releases stay paired across frames.
 */
#include "game/HeadlessPilot.h"

#include <algorithm>
#include <vector>

#include "combat/loot/PickupBase.h"
#include "combat/match/GameManager.h"
#include "combat/match/MainService.h"
#include "combat/match/MapMananger.h"
#include "combat/player/FirstPlayerController.h"
#include "combat/player/PlayerReferences.h"
#include "combat/spawn/EntitySpawnerManager.h"
#include "combat/units/Unit.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/input/ScriptedInput.h"
#include "engine/render/Screen.h"
#include "interface/levelup/UILevelUP.h"
#include "interface/shop/UIInGameShop.h"

namespace {

FirstPlayerController* ThePlayer() {
  GameManager* match = GameManager::Instance();
  PlayerReferences* references = match ? match->LocalPlayerReferences() : nullptr;
  return references ? references->FirstPlayer.get() : nullptr;
}

engine::Vector2 Flat(const engine::Vector3& v) { return {v.x, v.y}; }

}  // namespace

engine::Vector2 HeadlessPilot::Choose() const {
  FirstPlayerController* player = ThePlayer();
  GameManager* match = GameManager::Instance();
  // Standing still also makes Update lift the pointer, so a dead player's stick is let go.
  if (!player || !match || player->IsDead) return engine::Vector2::zero();
  const engine::Vector2 at = Flat(player->transform()->position());

  // Away from near enemies, the nearer the stronger; lists walked in their own order.
  engine::Vector2 away = engine::Vector2::zero();
  if (EntitySpawnerManager* spawner = match->EntitySpawnerManager.get())
    for (Entity* entity : spawner->GetllAllEnemies()) {
      auto* enemy = dynamic_cast<Unit*>(entity);
      if (!enemy || enemy->IsDead) continue;
      const engine::Vector2 off = at - Flat(enemy->transform()->position());
      const float d2 = off.sqrMagnitude();
      // An enemy on the player's own spot gives no direction, and dividing by its distance would
      // blow up.
      if (d2 > DangerRadius * DangerRadius || d2 < 1e-4f) continue;
      // Dividing by the squared distance leaves a push of length 1/distance: 0.01 from 100 units
      // away, 0.005 from 200.
      away = away + off * (1.0f / d2);
    }

  engine::Vector2 want = away;
  // Also reached when pushes from opposite sides cancel out.
  if (want.sqrMagnitude() < 1e-12f) {
    // Else the nearest lying pickup.
    if (MainService* services = MainService::Instance()) {
      // Negative means nothing found yet. Both lists share it, so the nearest of either kind wins
      // and a tie stays with m_Golds.
      float best = -1.0f;
      auto consider = [&](const std::vector<engine::Ref<PickupBase>>& list) {
        for (const auto& held : list) {
          PickupBase* pickup = held.get();
          if (!pickup || pickup->Collected()) continue;
          const engine::Vector2 off = Flat(pickup->transform()->position()) - at;
          const float d2 = off.sqrMagnitude();
          if (best < 0.0f || d2 < best) {
            best = d2;
            want = off;
          }
        }
      };
      consider(services->m_Golds);
      consider(services->m_Consumables);
    }
  }
  // Inside the arena: near an edge the way back in wins.
  if (MapMananger* map = MapMananger::Instance()) {
    // The arena is taken as centred on the origin: a width of 1000 turns the player back beyond x
    // = 400 or -400.
    const engine::Vector2 half = map->CurMapSize() * 0.4f;
    engine::Vector2 inward = engine::Vector2::zero();
    if (at.x > half.x) inward.x = -1.0f;
    if (at.x < -half.x) inward.x = 1.0f;
    if (at.y > half.y) inward.y = -1.0f;
    if (at.y < -half.y) inward.y = 1.0f;
    // Weight 2 beats the unit-length wish: fleeing (1, 0) at the right edge becomes (-1, 0).
    if (inward.sqrMagnitude() > 0.0f) want = want.normalized() + inward * 2.0f;
  }
  return want.sqrMagnitude() < 1e-12f ? engine::Vector2::zero() : want.normalized();
}

void HeadlessPilot::Update() {
  if (!m_Input) m_Input = engine::ScriptedInput::Install();
  if (!m_Clicker) m_Clicker = std::make_unique<UiClicker>(m_Input, 1);
  UIInGameShop* shop = UIInGameShop::Instance();
  UILevelUP* levelUp = UILevelUP::Instance();
  if (m_Down && ((shop && shop->IsOpen()) || (levelUp && levelUp->IsOpen()))) {
    // The stick lets go before the finger starts pressing the page's buttons.
    m_Input->PointerUp(0);
    m_Down = false;
    // The release gets a frame to itself; the policies start on the next one.
    return;
  }
  if (m_LevelUp.Step(*m_Clicker)) return;
  if (m_Shop.Step(*m_Clicker)) return;
  const engine::Vector2 centre{static_cast<float>(engine::Screen::width()) * 0.5f,
                               static_cast<float>(engine::Screen::height()) * 0.5f};
  const engine::Vector2 direction = Choose();
  // An exact test is enough, since Choose returns either true zero or a unit vector.
  if (direction.sqrMagnitude() == 0.0f) {
    if (m_Down) m_Input->PointerUp(0);
    m_Down = false;
    return;
  }
  if (!m_Down) m_Input->PointerDown(0, centre);
  m_Down = true;
  // On a 1920x1080 screen the reach is 270 pixels, so a full push right goes from (960, 540) to
  // (1230, 540).
  const float reach = 0.25f * static_cast<float>(std::min(engine::Screen::width(), engine::Screen::height()));
  m_Input->PointerMove(0, centre + direction * reach);
}

void RegisterHeadlessPilotTypes() { ARENA_REGISTER_TYPE(HeadlessPilot); }

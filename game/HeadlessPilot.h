#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/math/Vector2.h"
#include "game/LevelUpPolicy.h"
#include "game/ShopPolicy.h"
#include "game/UiClicker.h"

namespace engine {
class ScriptedInput;
}

// The built-in player of the whole-run harness. It steers as a finger would,
// holding pointer 0 on the scene's stick and dragging it each frame: away from
// near enemies, else towards the nearest lying pickup, always back inside the
// arena. Between waves it lets go and a second finger takes the level-up
// page's boxes and upgrades, then shops, each by its policy.
class HeadlessPilot : public engine::Component {
 public:
  // Enemies nearer than this are fled from.
  float DangerRadius = 220.0f;

  void Update() override;
  // The direction chosen this frame, (0, 0) for standing still.
  engine::Vector2 Choose() const;
  LevelUpPolicy& LevelUp() { return m_LevelUp; }
  ShopPolicy& Shop() { return m_Shop; }

 private:
  std::shared_ptr<engine::ScriptedInput> m_Input;
  std::unique_ptr<UiClicker> m_Clicker;
  LevelUpPolicy m_LevelUp;
  ShopPolicy m_Shop;
  bool m_Down = false;
};

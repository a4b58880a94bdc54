#pragma once

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/render/Sprite.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/MeshEffect.h"
#include "engine/ui/Text.h"

// One marker of the elite strip: the wave number and the wave's icon.
class UIEliteItem : public engine::Component {
 public:
  engine::Ref<engine::Text> Labe;
  engine::Ref<engine::Image> Icon;
  engine::Ref<engine::CanvasGroup> CanvasGroup;

  void SetShowData(std::shared_ptr<engine::Sprite> icon, int wave);
  void SetShowState(bool show);
  void UpdateBackGroundColor(engine::Color color);
};

// The strip of upcoming elite and horde waves beside the shop's offers.
class UIEliteContainer : public engine::Component {
 public:
  std::shared_ptr<engine::Sprite> EliteIcon;
  std::shared_ptr<engine::Sprite> HordeIcon;
  engine::Ref<engine::Text> EliteInfoText;
  engine::Ref<engine::Outline> EliteInfoOutLine;
  std::vector<engine::Ref<UIEliteItem>> EliteElemts;
  engine::Color m_DangerColor{255 / 255.0f, 99 / 255.0f, 71 / 255.0f, 1.0f};

  // Refreshes the strip for the wave that has just ended (`RunData::GameWave`).
  void InitShowData();
};

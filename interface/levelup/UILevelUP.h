#pragma once

#include <array>
#include <deque>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "interface/cards/UICardBase.h"
#include "interface/stats/UIPlayerAttributes.h"
#include "run_model/base/PickupType.h"

class LevelUpCard;
class PropCard;

// The page between the end of a wave and the shop: it opens the boxes
// picked up during the wave one by one (take or recycle each), then offers
// four upgrades per level gained (rerollable for materials), then opens the
// shop. During the wave it keeps two marker strips, one marker per pending
// box and per pending level-up.
class UILevelUP : public engine::Component {
 public:
  static constexpr int CardCount = 4;
  static constexpr float ClosedTipAlpha = 0.4f;

  engine::Ref<engine::GameObject> Content;
  engine::Ref<engine::CanvasGroup> BoxCanvas;
  engine::Ref<engine::CanvasGroup> LevelCanvas;
  engine::Ref<UICardBase> BoxCard;
  engine::Ref<engine::Text> SellText;
  engine::Ref<engine::Button> SellButton;
  std::array<engine::Ref<UICardBase>, CardCount> LevelCards;
  engine::Ref<engine::Button> RefeshBtn;
  engine::Ref<engine::Text> RefreshCoinsTxt;
  engine::Ref<engine::CanvasGroup> TipCanvas;
  engine::Ref<engine::RectTransform> LevelUpTipParent;
  std::vector<engine::Ref<engine::Image>> LevelUpTips;
  engine::Ref<engine::RectTransform> GetBoxTipParent;
  std::vector<engine::Ref<engine::Image>> GetBoxTips;
  engine::Ref<engine::HorizontalLayoutGroup> HorizontalLayoutGroup;
  engine::Ref<engine::RectTransform> PlayerInforPage;

  engine::Ref<UIPlayerAttributes> m_AttributesPage;
  std::array<LevelUpCard*, CardCount> m_OldUpgrades{};
  int m_RerollPrice = 0;
  bool m_CanRefresh = false;
  std::deque<PickupType>* m_ItemBoxProcess = nullptr;
  std::deque<int>* m_UpgradesProcess = nullptr;

  static UILevelUP* Instance();
  static void ClearInstance();

  void Awake() override;
  void OnDestroy() override;

  void SetPageActive(bool active);
  void UpdateGetBoxTip(int count, bool isLegendaryBox);
  void UpdateLevelUpTip(int count);
  void SelectBoxCard(UICardBase* uicard);
  void RecycleBoxCard();
  void SelectLevelCard(UICardBase* uicard);
  void RefreshLevelUpCard();

  void ShowGetBoxs();
  void UpdateBoxPage(PropCard* card);
  void ShowLevelupPage();
  std::array<LevelUpCard*, CardCount> UpdateUpgradeOptions(int level);
  void UpdateLevelUpPage(const std::array<LevelUpCard*, CardCount>& cards);
  void GetBoxTipDisable(int index);
  void LevelupTipDisable(int index);
  static void SetCanvasGroupState(engine::CanvasGroup* canvas, bool open);
  void SetAttributePagePos(bool showBox);

  bool IsOpen() const { return m_Open; }
  // How many times the page has opened (once per end of wave).
  int Openings() const { return m_Openings; }

 private:
  // Shows marker `count` - 1 of a strip, growing it by copies of its first;
  // a strip without one says so once (`reported`).
  engine::Image* ShowTip(std::vector<engine::Ref<engine::Image>>& tips, engine::RectTransform* parent, int count,
                         const char* strip, bool& reported);
  static int Length(const std::deque<PickupType>* queue) { return queue ? static_cast<int>(queue->size()) : 0; }
  static int Length(const std::deque<int>* queue) { return queue ? static_cast<int>(queue->size()) : 0; }

  bool m_Open = false;
  int m_Openings = 0;
  bool m_ReportedNoBoxTip = false;
  bool m_ReportedNoLevelTip = false;
};

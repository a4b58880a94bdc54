/*
 * Plays the shop one click at a time: each Step either lets a click finish, judges the last
 * purchase, or presses the next offer or the continue button. A visit begins on the first free
 * frame that finds the page open and is reported through OnVisit once it has closed.
 */
#include "game/ShopPolicy.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/io/Log.h"
#include "engine/ui/Button.h"
#include "game/UiClicker.h"
#include "interface/cards/UICardBase.h"
#include "interface/shop/UIInGameShop.h"
#include "run_model/cards/CardBase.h"
#include "run_model/run/RunData.h"

namespace {
// The page's continue button, by its place in the page's template.
engine::Button* ContinueButton(UIInGameShop& shop) {
  engine::Transform* found = shop.transform()->Find("Content/Continue");
  return found ? found->gameObject()->GetComponent<engine::Button>() : nullptr;
}
}  // namespace

bool ShopPolicy::Step(UiClicker& clicker) {
  UIInGameShop* shop = UIInGameShop::Instance();
  const bool open = shop && shop->IsOpen();
  if (clicker.Busy()) {
    clicker.Tick();
    return true;
  }
  // Judged before the open check, so a purchase is in the report even if the page has closed
  // since. A card that went inactive was bought; otherwise its slot is refused and the loop below
  // cannot retry it for ever.
  if (m_PendingSlot >= 0) {
    UICardBase* card = m_Pending.get();
    if (card && !card->IsActive)
      m_Visit.bought.push_back(m_PendingName);
    else
      m_Refused.push_back(m_PendingSlot);
    m_PendingSlot = -1;
    m_Pending = nullptr;
  }
  if (!open) {
    if (m_InVisit) {
      m_InVisit = false;
      m_Visit.materialsLeft = RunData::Gold;
      if (OnVisit) OnVisit(m_Visit);
    }
    return false;
  }
  if (!m_InVisit) {
    m_InVisit = true;
    m_Visit = ShopVisit{};
    // GameWave 0 is reported as wave 1.
    m_Visit.wave = RunData::GameWave + 1;
    m_Refused.clear();
    m_ContinueTries = 0;
  }
  for (int i = 0; i < UIInGameShop::SlotCount; ++i) {
    UICardBase* card = shop->UICardBases[static_cast<size_t>(i)].get();
    if (!card || !card->IsActive || !card->Card || !shop->CanBuy(card)) continue;
    if (std::find(m_Refused.begin(), m_Refused.end(), i) != m_Refused.end()) continue;
    if (!clicker.Click(card->SelectBtn.get())) {
      m_Refused.push_back(i);
      continue;
    }
    m_Pending = card;
    m_PendingName = card->Card->ItemName;
    m_PendingSlot = i;
    return true;
  }
  // Three presses are tried; the fourth attempt skips the click and leaves directly.
  if (++m_ContinueTries > 3 || !clicker.Click(ContinueButton(*shop))) {
    // Without a button on screen the run would wait for ever: leave as the button would.
    engine::Log::Error("ShopPolicy: the shop page has no continue button on screen; leaving without it");
    shop->StartOff();
  }
  return true;
}

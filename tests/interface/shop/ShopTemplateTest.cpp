/*
 * Checks how a page template written as JSON turns into live components whose reference fields
 * point at other objects of the same page. Each test builds the template with Page, instantiates
 * its root and compares the wired fields with what a lookup by child name returns. Only the
 * lock-button list varies: one test passes a valid list, the other passes unusable ones and also
 * reads the log.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/io/Log.h"
#include "interface/cards/UIItemBase.h"
#include "interface/shop/UIEliteContainer.h"
#include "interface/shop/UIInGameShop.h"

namespace {
using namespace engine;

// A page template's lists of references: the offer slots, the lock buttons,
// the elite markers and the inventory's parents, all wired by path.
std::shared_ptr<Template> Page(const char* lockButtons) {
  std::string text = R"({"name": "Page", "components": [
      {"type": "UIInGameShop", "fields": {
         "UICardBases": [{"ref": "A", "component": "UICardBase"}, {"ref": "B", "component": "UICardBase"}],
         "CardLockBtns": LOCKS}},
      {"type": "UIEliteContainer", "fields": {
         "EliteElemts": [{"ref": "M0", "component": "UIEliteItem"}, {"ref": "M1", "component": "UIEliteItem"},
                         {"ref": "M2", "component": "UIEliteItem"}]}},
      {"type": "UICardList", "fields": {"WeaponItemParent": {"ref": "A"}, "PropItemParent": {"ref": "B"}}}],
    "children": [
      {"name": "A", "components": [{"type": "UICardBase"}, {"type": "Button"}]},
      {"name": "B", "components": [{"type": "UICardBase"}]},
      {"name": "M0", "components": [{"type": "UIEliteItem"}]},
      {"name": "M1", "components": [{"type": "UIEliteItem"}]},
      {"name": "M2", "components": [{"type": "UIEliteItem"}]}]})";
  // LOCKS stands unquoted in the text, so lockButtons must itself be valid JSON; it may be an
  // object as well as a list. The 5 is the length of the placeholder.
  text.replace(text.find("LOCKS"), 5, lockButtons);
  return Template::FromJson(nlohmann::json::parse(text), "page");
}

TEST(ShopTemplate, ListsOfReferencesFillTheSlotsInOrderAndLeaveTheRestEmpty) {
  const auto page = Page(R"([{"ref": "A", "component": "Button"}])");
  ASSERT_TRUE(page);
  GameObject* root = Instantiate(page->root());
  auto* shop = root->GetComponent<UIInGameShop>();
  ASSERT_NE(shop, nullptr);
  EXPECT_EQ(shop->UICardBases[0].get(), root->transform()->Find("A")->gameObject()->GetComponent<UICardBase>());
  EXPECT_EQ(shop->UICardBases[1].get(), root->transform()->Find("B")->gameObject()->GetComponent<UICardBase>());
  // Two references were given, so the third slot keeps its null value.
  EXPECT_EQ(shop->UICardBases[2].get(), nullptr);
  EXPECT_EQ(shop->CardLockBtns[0].get(), root->transform()->Find("A")->gameObject()->GetComponent<Button>());
  auto* strip = root->GetComponent<UIEliteContainer>();
  // This list takes its size from the template, unlike the fixed slots above: three references
  // give three elements.
  ASSERT_EQ(strip->EliteElemts.size(), 3u);
  EXPECT_EQ(strip->EliteElemts[2].get(), root->transform()->Find("M2")->gameObject()->GetComponent<UIEliteItem>());
  auto* list = root->GetComponent<UICardList>();
  // A reference without a component name resolves to the Transform of the object.
  EXPECT_EQ(list->WeaponItemParent.get(), root->transform()->Find("A"));
  EXPECT_EQ(list->PropItemParent.get(), root->transform()->Find("B"));
}

TEST(ShopTemplate, AListWithAnEntryThatFindsNothingOrTooManyEntriesIsLoggedAndLeftOut) {
  // In turn: B carries no Button, five entries are more than the slots can hold, and a bare object
  // is no list. The first two also contain entries that would resolve alone, yet every slot must
  // stay null: a list is taken whole or not at all.
  for (const char* locks : {R"([{"ref": "A", "component": "Button"}, {"ref": "B", "component": "Button"}])",
                            R"([{"ref": "A", "component": "Button"}, {"ref": "A", "component": "Button"},
                                {"ref": "A", "component": "Button"}, {"ref": "A", "component": "Button"},
                                {"ref": "A", "component": "Button"}])",
                            R"({"ref": "A", "component": "Button"})"}) {
    // Capturing starts before the template is parsed, so a message counts whether parsing or
    // instantiating writes it.
    LogCapture log;
    const auto page = Page(locks);
    ASSERT_TRUE(page);
    GameObject* root = Instantiate(page->root());
    auto* shop = root->GetComponent<UIInGameShop>();
    for (const auto& lock : shop->CardLockBtns) EXPECT_EQ(lock.get(), nullptr) << locks;
    EXPECT_TRUE(log.Contains("CardLockBtns")) << locks;
  }
}

}  // namespace

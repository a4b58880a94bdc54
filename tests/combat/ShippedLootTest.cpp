/*
 * Loads the pickup template that the item service names, instantiates it once and checks its
 * clips, its trigger collider and which layers it may meet. The fixture sets the resource root
 * before it loads the scene settings, since layer names and ignored layer pairs are global engine
 * state that the test then reads back.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CombatTestSupport.h"
#include "combat/loot/PickupBase.h"
#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/core/Template.h"
#include "engine/core/World.h"
#include "engine/io/Log.h"
#include "engine/io/Resources.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneSettings.h"
#include "run_model/run/ItemService.h"

// The shipped pickup template and loot pictures, read with the game scene's layers.
namespace combat_test {
namespace {

class ShippedLootTest : public CombatTest {
 protected:
  void SetUp() override {
    CombatTest::SetUp();
    engine::Resources::SetRoot(engine::Resources::DefaultRoot());
    engine::SceneSettings::Load("Scenes/GameLevel").Apply();
  }
};

TEST_F(ShippedLootTest, ThePickupTemplateIsDressedWithSoundsAndMeetsOnlyThePlayersAreas) {
  // Capturing starts before the template loads and is read last, so a warning or error logged
  // while loading the template or the box sprites fails the test too.
  engine::LogCapture log;
  ItemService* items = ItemService::Instance();
  ASSERT_NE(items, nullptr);
  auto source = engine::Template::Load(items->PickupTemplate);
  ASSERT_TRUE(source && source->root());
  PickupBase* pickup = engine::Instantiate(source->root())->GetComponent<PickupBase>();
  ASSERT_NE(pickup, nullptr);
  EXPECT_NE(pickup->BoxPickClip, nullptr);
  EXPECT_EQ(pickup->FruitPickClips.size(), 1u);
  EXPECT_EQ(pickup->GoldPickClip.size(), 1u);
  ASSERT_TRUE(pickup->spriteRenderer && pickup->BodyCollider);
  EXPECT_TRUE(pickup->BodyCollider->isTrigger());
  const int layer = pickup->gameObject()->layer();
  EXPECT_EQ(layer, engine::Layers::NameToLayer("Pickup"));
  // True here means the pair is ignored. The pickup must ignore these five layers and keep contact
  // with "PlayerArea", otherwise it could no longer be collected through that area.
  for (const char* other : {"PlayerBody", "PlayerHurtBox", "EnemyHitBox", "EnemyHurtBox", "TreeBody"})
    EXPECT_TRUE(engine::Physics2D::GetIgnoreLayerCollision(layer, engine::Layers::NameToLayer(other))) << other;
  EXPECT_FALSE(engine::Physics2D::GetIgnoreLayerCollision(layer, engine::Layers::NameToLayer("PlayerArea")));
  for (const std::string& path : {items->BoxSprite, items->LegendaryBoxSprite})
    EXPECT_NE(engine::Sprite::Load(path), nullptr) << path;
  for (const auto& line : log.Lines()) EXPECT_EQ(line.level, engine::LogLevel::Info) << line.text;
}

}  // namespace
}  // namespace combat_test

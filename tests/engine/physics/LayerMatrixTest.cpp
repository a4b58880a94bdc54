/*
 * Checks that layer names, the layer-pair tables and the sorting layers read from a scene document
 * take effect in running physics. Tests load the settings, usually apply them, then place
 * overlapping circles on named layers and step the engine. Trigger entries on either object add to
 * one shared counter, which is compared with what the pair should give. The last test applies
 * nothing and inspects the loaded settings and the captured log instead.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/core/Template.h"
#include "engine/core/World.h"
#include "engine/io/Log.h"
#include "engine/io/Resources.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SortingLayers.h"
#include "engine/scene/SceneSettings.h"
#include "engine/time/Engine.h"
#include "support/Fixtures.h"

namespace {
using namespace engine;

// The function-local static is one tally for the whole process, so it carries over between tests
// and cases unless it is reset.
int& Reports() {
  static int n = 0;
  return n;
}

class Counter : public Component {
 public:
  void OnTriggerEnter2D(Collider2D&) override { ++Reports(); }
};

class LayerMatrix : public ::testing::Test {
 protected:
  // The root has to be set before a test loads anything, since the scene paths are relative.
  void SetUp() override {
    Reports() = 0;
    Resources::SetRoot(TestFixtureDir() + "/assets");
  }
  // Long enough for a few physics steps.
  static void Step() {
    for (int i = 0; i < 6; ++i) Engine::Step(1.0f / 60);
  }
  // Apply the scene settings first: the layer is looked up by name, and a negative index fails the
  // expectation but does not stop the function. Radius 10 means two circles overlap while their
  // centres are less than 20 apart.
  static GameObject* Circle(const std::string& layer, bool trigger, float x) {
    GameObject* go = GameObject::Create(layer);
    int index = Layers::NameToLayer(layer);
    EXPECT_GE(index, 0) << layer;
    go->SetLayer(index);
    go->transform()->SetPosition({x, 0, 0});
    auto* c = go->AddComponent<CircleCollider2D>();
    c->SetRadius(10);
    c->SetIsTrigger(trigger);
    go->AddComponent<Counter>();
    return go;
  }
};

TEST_F(LayerMatrix, TheSceneDocumentDecidesWhichTriggerPairsReport) {
  SceneSettings::Load("scenes/Arena").Apply();
  struct Case {
    const char* a;
    bool aTrigger;
    const char* b;
    bool bTrigger;
    // Whether the pair should meet; it covers both sides at once, not one direction.
    bool reports;
  };
  // clang-format off
  const std::vector<Case> cases = {
      {"EnemyHitBox",  true,  "PlayerHurtBox", true,  true},
      {"EnemyHitBox",  true,  "EnemyHurtBox",  true,  false},
      {"EnemyHitBox",  true,  "TreeHurtBox",   true,  false},
      {"PlayerHitBox", true,  "EnemyHurtBox",  true,  true},
      {"PlayerHitBox", true,  "TreeHurtBox",   true,  true},
      {"PlayerHitBox", true,  "PlayerHurtBox", true,  false},
      {"WeaponRange",  true,  "EnemyBody",     false, true},
      {"WeaponRange",  true,  "TreeBody",      false, true},
      {"WeaponRange",  true,  "PlayerBody",    false, false},
      {"BurnSpread",   true,  "EnemyBody",     false, true},
      {"BurnSpread",   true,  "TreeBody",      false, false},
      {"BurnSpread",   true,  "PlayerBody",    false, false},
      {"BirthMarker",  true,  "PlayerBody",    false, true},
      {"BirthMarker",  true,  "EnemyBody",     false, false},
      {"Pickup",       true,  "PlayerArea",    true,  true},
      {"Pickup",       true,  "PlayerBody",    false, false},
      {"Wall",         true,  "PlayerBody",    false, true},
      {"Wall",         true,  "EnemyBody",     false, true},
      {"Wall",         true,  "TreeBody",      false, false},
      {"EnemyBody",    true,  "EnemyBody",     false, true},
      {"Default",      true,  "Default",       true,  false},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.a) + " / " + c.b);
    // Reset before the new pair exists, which also discards anything counted while the previous
    // pair was being removed.
    Reports() = 0;
    GameObject* a = Circle(c.a, c.aTrigger, 0);
    // Centres 5 apart with radii adding up to 20, so only the layers and trigger flags can keep
    // the pair silent.
    GameObject* b = Circle(c.b, c.bTrigger, 5);
    Step();
    EXPECT_EQ(Reports(), c.reports ? 2 : 0);  // one on each side
    Destroy(a);
    Destroy(b);
    // The next pair is placed on the same spots, so these steps run before it is created.
    Step();
  }
  // Pushing is asked for separately from meeting: the cases above count trigger reports, which say
  // nothing about push.
  EXPECT_TRUE(Physics2D::GetLayerPush(Layers::NameToLayer("EnemyBody"), Layers::NameToLayer("EnemyBody")));
  EXPECT_FALSE(Physics2D::GetLayerPush(Layers::NameToLayer("EnemyBody"), Layers::NameToLayer("PlayerBody")));
}

TEST_F(LayerMatrix, EnemyBodiesPushEachOtherApart) {
  SceneSettings::Load("scenes/Arena").Apply();
  GameObject* a = Circle("EnemyBody", false, 0);
  GameObject* b = Circle("EnemyBody", false, 5);
  a->AddComponent<Rigidbody2D>();
  b->AddComponent<Rigidbody2D>();
  Step();
  // Full separation is 20, so 19 leaves one unit of slack. The difference is signed, so b must
  // also stay on the right of a.
  EXPECT_GE(b->transform()->position().x - a->transform()->position().x, 19.0f);
}

TEST_F(LayerMatrix, SceneTemplatesNameLayersOnceTheSettingsAreApplied) {
  SceneSettings::Load("scenes/Arena").Apply();
  auto scene = Template::Load("scenes/Arena");
  // An assertion rather than an expectation, because the next statement dereferences the template.
  ASSERT_NE(scene, nullptr);
  EXPECT_EQ(scene->root()->transform()->Find("Marker")->gameObject()->layer(), 9);
  EXPECT_EQ(Layers::LayerToName(9), "BirthMarker");
  // Outside the table the name is empty (it once viewed a destroyed temporary).
  for (int layer : {-1, 32, 1000}) {
    std::string_view name = Layers::LayerToName(layer);
    EXPECT_EQ(std::string(name), "") << layer;
  }
  EXPECT_EQ(SortingLayers::IndexOf("Background"), 0);
  EXPECT_EQ(SortingLayers::IndexOf("Units"), 4);
  EXPECT_EQ(SortingLayers::IndexOf("Nowhere"), -1);
}

TEST_F(LayerMatrix, BadSettingsAreLoggedNamingTheFieldAndLeftOut) {
  // Must exist before Load, whose errors it is there to capture.
  LogCapture log;
  SceneSettings s = SceneSettings::Load("scenes/BadSettings");
  const std::vector<std::string> expected = {
      "Scene 'scenes/BadSettings': field 'settings.layers.Air': is not a layer number from 0 to 31",
      "field 'settings.layers.Sea': is not a layer number",
      "field 'settings.layerMatrix.meet[0]': unknown layer 'Lava'",
      "field 'settings.layerMatrix.meet[1]': is not a pair of layer names",
      "field 'settings.layerMatrix.push': is not a list of layer pairs",
      "field 'settings.sortingLayers[1]': is not a name",
      "field 'settings.sortingLayers[2]': 'Back' is listed twice",
  };
  for (const auto& line : expected) EXPECT_TRUE(log.Contains(LogLevel::Error, line)) << line;
  // "Ground" and "Sky" both claim layer 0: one keeps it and the other is logged.
  EXPECT_TRUE(log.Contains(LogLevel::Error, "layer 0 is already named"));
  // Seven listed messages plus the layer 0 clash make eight; a further, unexpected line would fail
  // here.
  EXPECT_EQ(log.Lines().size(), expected.size() + 1);
  // Gives 0 only if "Ground" kept the slot, so the test also fixes which of the two names wins.
  int ground = s.layerNames[0] == "Ground" ? 0 : -1;
  EXPECT_EQ(ground, 0);
  // Layer 0 meets 5 but not itself, so the rejected entries left the table neither all on nor all
  // off.
  EXPECT_TRUE(s.Meet(0, 5));
  EXPECT_FALSE(s.Meet(0, 0));
  // Entries 1 and 2 were refused and leave no gap, so "Front" directly follows "Back".
  EXPECT_EQ(s.sortingLayers, (std::vector<std::string>{"Back", "Front"}));
}

}  // namespace

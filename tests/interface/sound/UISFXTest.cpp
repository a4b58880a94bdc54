/*
 * Checks that interface sounds use the right clip, pitch and way of playing, and that clicked
 * buttons set them off. A test either calls PlayrAudio directly or invokes a button's click event,
 * and the ButtonClickSound beside that button has its kind played by the fixture's UISFX, to which
 * it is given no reference. Results are read from the one AudioSource, where playCount counts
 * plays of the set clip and oneShotCount the sounds laid over it.
 */
#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/core/World.h"
#include "engine/io/Log.h"
#include "engine/io/Random.h"
#include "engine/time/Engine.h"
#include "engine/ui/Button.h"
#include "interface/sound/ButtonClickSound.h"
#include "interface/sound/UISFX.h"

namespace {
using engine::AudioClip;
using engine::AudioSource;
using engine::GameObject;

struct InterfaceSounds : ::testing::Test {
  void SetUp() override {
    GameObject* go = GameObject::Create("InterfaceSounds");
    sfx = go->AddComponent<UISFX>();
    source = go->AddComponent<AudioSource>();
    source->SetPlayOnAwake(false);
    sfx->audioSource = source;
    sfx->click = AudioClip::Create("click", 0.05f);
    sfx->close = AudioClip::Create("close", 0.05f);
  }
  UISFX* sfx = nullptr;
  AudioSource* source = nullptr;
};

TEST_F(InterfaceSounds, EachKindPlaysItsClipAtAPitchWithinATenth) {
  struct Case {
    UISFXType kind;
    double drawn;
    float pitch;
  };
  auto chime = AudioClip::Create("chime", 0.2f);
  const Case cases[] = {{UISFXType::Click, 0.1, 1.1f}, {UISFXType::Close, -0.1, 0.9f}, {UISFXType::Other, 0.0, 1.0f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(EnumName(c.kind));
    // Feeds the next draw, which is added to a pitch of 1: -0.1 gives 0.9.
    engine::Random::Script({c.drawn});
    // The source carries over from case to case, so counts are compared with those before the
    // call. The order of the cases matters as well: Other comes after Close and expects the close
    // clip to be still set.
    const int plays = source->playCount(), shots = source->oneShotCount();
    sfx->PlayrAudio(c.kind, chime);
    EXPECT_FLOAT_EQ(source->pitch(), c.pitch);
    if (c.kind == UISFXType::Other) {
      EXPECT_EQ(source->oneShotCount(), shots + 1);
      EXPECT_EQ(source->lastOneShot(), chime);
      EXPECT_EQ(source->playCount(), plays);
      EXPECT_EQ(source->clip(), sfx->close);  // what it played goes on under the clip
    } else {
      EXPECT_EQ(source->clip(), c.kind == UISFXType::Click ? sfx->click : sfx->close);
      EXPECT_EQ(source->playCount(), plays + 1);
      EXPECT_EQ(source->oneShotCount(), shots);
    }
  }
}

TEST_F(InterfaceSounds, AClickedButtonSoundsItsKindAndANewClickCutsTheLast) {
  GameObject* go = GameObject::Create("Button");
  auto* button = go->AddComponent<engine::Button>();
  go->AddComponent<ButtonClickSound>();
  GameObject* quiet = GameObject::Create("Quiet");
  auto* other = quiet->AddComponent<engine::Button>();
  quiet->AddComponent<ButtonClickSound>()->iSFXType = UISFXType::Other;
  engine::Engine::Step(1.0f / 60.0f);  // first run: the listeners are added
  // This button's kind was never set, so hearing the click clip shows that Click is the default.
  button->onClick().Invoke();
  EXPECT_EQ(source->clip(), sfx->click);
  EXPECT_EQ(source->playCount(), 1);
  EXPECT_TRUE(source->isPlaying());
  button->onClick().Invoke();  // restarted from the start
  EXPECT_EQ(source->playCount(), 2);
  other->onClick().Invoke();  // Other with no clip: nothing heard
  EXPECT_EQ(source->playCount(), 2);
  EXPECT_EQ(source->oneShotCount(), 0);
}

// Scene data names the kind; a name that is none is logged and clicks.
TEST_F(InterfaceSounds, AButtonsKindIsReadByNameFromItsTemplate) {
  engine::LogCapture log;
  const auto made = [](const char* kind) {
    // The kind is pasted in as raw JSON, so callers pass it with its own quotes.
    const std::string doc = std::string(R"({"name": "Back", "components": [{"type": "Button"},
        {"type": "ButtonClickSound", "fields": {"iSFXType": )") +
                            kind + "}}]}";
    auto t = engine::Template::FromJson(nlohmann::json::parse(doc), "back");
    // The component belongs to the instantiated object, so it can be read after t has gone out of
    // scope.
    return engine::Instantiate(t->root())->GetComponent<ButtonClickSound>();
  };
  EXPECT_EQ(made(R"("Close")")->iSFXType, UISFXType::Close);
  EXPECT_EQ(made(R"("Other")")->iSFXType, UISFXType::Other);
  // Checked before the bad name, so that the message found below can come from that name alone.
  EXPECT_TRUE(log.Lines().empty());
  EXPECT_EQ(made(R"("Shout")")->iSFXType, UISFXType::Click);
  EXPECT_TRUE(log.Contains("iSFXType"));
}

}  // namespace

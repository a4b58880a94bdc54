/*
 * Checks that interface components and the audio source hold the values they are given, and what
 * they do with values out of range. Each test builds one object, sets values through the
 * components' setters and reads them back. No frame is stepped, so the results are there as soon
 * as a setter returns.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/io/Log.h"
#include "engine/render/Material.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"

namespace {
using namespace engine;

// Fill amount and alpha are limited to 0 to 1, and a fill amount that is not a number becomes 0.
TEST(InterfaceHolders, ValuesAreKeptAndClampedWhereTheyHaveARange) {
  GameObject* hud = GameObject::Create("HUD");
  auto* label = hud->AddComponent<Text>();
  label->SetText("12/20");
  label->SetColor(Color::red());
  label->SetAlignment(TextAnchor::MiddleCenter);
  EXPECT_EQ(label->text(), "12/20");
  EXPECT_EQ(label->alignment(), TextAnchor::MiddleCenter);
  EXPECT_EQ(label->color(), Color::red());

  auto* bar = hud->AddComponent<Image>();
  struct Case {
    float in, out;
  } fills[] = {{0.6f, 0.6f}, {-1.0f, 0.0f}, {2.0f, 1.0f}, {std::nanf(""), 0.0f}};
  // The input is printed on failure, since all four cases share these lines.
  for (const auto& c : fills) {
    bar->SetFillAmount(c.in);
    EXPECT_EQ(bar->fillAmount(), c.out) << c.in;
  }

  auto* group = hud->AddComponent<CanvasGroup>();
  // A new group is opaque, interactable and blocks raycasts, so adding one changes nothing until a
  // value is set.
  EXPECT_EQ(group->alpha(), 1.0f);
  EXPECT_TRUE(group->interactable());
  EXPECT_TRUE(group->blocksRaycasts());
  group->SetAlpha(1.5f);
  EXPECT_EQ(group->alpha(), 1.0f);
  group->SetAlpha(-0.5f);
  EXPECT_EQ(group->alpha(), 0.0f);
  group->SetBlocksRaycasts(false);
  EXPECT_FALSE(group->blocksRaycasts());

  // The vignette's shader value lives on its own material instance.
  auto shared = Material::Create("Vignette");
  auto* vignette = hud->AddComponent<RawImage>();
  vignette->SetMaterial(shared);
  // Going through material() writes to the image's own instance, so the shared material never
  // gains the value and other users of it keep their look.
  vignette->material().SetFloat("_multiplier", 0.3f);
  EXPECT_EQ(vignette->material().GetFloat("_multiplier"), 0.3f);
  EXPECT_FALSE(shared->HasFloat("_multiplier"));
}

TEST(AudioSourceHolder, PlayStopAndOneShots) {
  GameObject* go = GameObject::Create("Mixer");
  auto* source = go->AddComponent<AudioSource>();
  EXPECT_FALSE(source->isPlaying());
  source->Play();  // no clip: nothing plays
  EXPECT_FALSE(source->isPlaying());
  auto click = AudioClip::Create("click", 0.25f);
  source->SetClip(click);
  source->SetVolume(1.3f);
  source->SetPitch(1.1f);
  source->Play();
  EXPECT_TRUE(source->isPlaying());
  // Volume is cut from 1.3 to 1, while the pitch of 1.1 is kept as given.
  EXPECT_EQ(source->volume(), 1.0f);
  EXPECT_EQ(source->pitch(), 1.1f);
  // A one-shot is counted apart and leaves the source's own clip in place.
  source->PlayOneShot(AudioClip::Create("close", 0.5f));
  EXPECT_EQ(source->oneShotCount(), 1);
  EXPECT_EQ(source->lastOneShot()->name(), "close");
  EXPECT_EQ(source->clip(), click);
  source->Stop();
  EXPECT_FALSE(source->isPlaying());

  LogCapture log;
  // A negative length is replaced by 0 and logged with the clip's name; a clip is still returned,
  // so its length can be read at once.
  EXPECT_EQ(AudioClip::Create("bad", -1.0f)->length(), 0.0f);
  EXPECT_TRUE(log.Contains("\"bad\""));
}

}  // namespace

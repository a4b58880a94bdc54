/*
 * Loads one fixture template and checks that the sound paths in it become the very clip objects
 * that AudioClip::Load returns, and that a field of the wrong kind is logged and left empty.
 */
#include <gtest/gtest.h>

#include "combat/audio/AudioManager.h"
#include "combat/match/UIMatchInfor.h"
#include "combat/spawn/EntityBirth.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Template.h"
#include "engine/io/Log.h"
#include "engine/io/Resources.h"
#include "support/Fixtures.h"

namespace {
using engine::AudioClip;

TEST(SoundFields, TheGamesClipFieldsNameSharedSoundsByPath) {
  engine::Resources::SetRoot(TestFixtureDir() + "/assets");
  engine::LogCapture log;
  auto t = engine::Template::Load("templates/Sounds");
  ASSERT_TRUE(t);
  auto zap = AudioClip::Load("sounds/Zap");
  auto beep = AudioClip::Load("sounds/Beep");
  ASSERT_TRUE(zap && beep);

  // Comparing raw pointers checks identity: a second copy of the same sound would fail.
  EXPECT_EQ(t->GetComponent<UIMatchInfor>()->TickSounds.get(), zap.get());
  auto* mixer = t->GetComponent<AudioManager>();
  // The size is asserted first because indexing a shorter list would be undefined; the order must
  // follow the template.
  ASSERT_EQ(mixer->crit_sounds.size(), 2u);
  EXPECT_EQ(mixer->crit_sounds[0].get(), beep.get());
  EXPECT_EQ(mixer->crit_sounds[1].get(), zap.get());
  // A single path where a list belongs is the wrong kind: logged, left empty.
  EXPECT_TRUE(mixer->burn_sounds.empty());
  EXPECT_TRUE(log.Contains("AudioManager.burn_sounds"));
  auto* birth = t->GetComponent<EntityBirth>();
  EXPECT_EQ(birth->BirthBeiginSound.get(), AudioClip::Load("sounds/Stereo").get());
  EXPECT_FALSE(birth->BirthEndSound);
}

}  // namespace

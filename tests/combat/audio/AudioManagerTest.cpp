/*
 * Steps the engine by hand at a fixed frame length and checks how an AudioManager queues sounds,
 * starts them on pooled sources and takes those sources back. The fixture builds one mixer with
 * its own source and an inactive template, then runs a frame so that the pool exists before a test
 * body begins. Tests queue sounds through the play calls, advance frames, and read the queue, the
 * counters and the last started source. Timing is exact to the frame, so the number of frames
 * stepped between a call and its check matters.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>

#include "combat/audio/AudioManager.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/io/Log.h"
#include "engine/io/Random.h"
#include "engine/time/Engine.h"
#include "engine/time/Time.h"
#include "run_model/tick/UpdateManager.h"

namespace {
using engine::AudioClip;
using engine::AudioSource;
using engine::GameObject;
using engine::Random;

// At this step a one-second clip played at pitch 1 holds its source for 60 frames, which is the
// basis of the frame counts below.
constexpr float kFrame = 1.0f / 60.0f;

class AudioManagerTest : public ::testing::Test {
 protected:
  // The sources must be assigned before the first frame, because the pool is built then from
  // whatever template is set. The template is a child of the mixer's object, just as the pooled
  // copies are, but stays inactive and is not itself part of the pool.
  void SetUp() override {
    GameObject::Create("UpdateManager")->AddComponent<UpdateManager>();
    GameObject* go = GameObject::Create("Mixer");
    own = go->AddComponent<AudioSource>();
    GameObject* model = GameObject::Create("SourceTemplate", go->transform());
    model->SetActive(false);
    source = model->AddComponent<AudioSource>();
    source->SetSpatialBlend(1.0f);
    mixer = go->AddComponent<AudioManager>();
    mixer->audioSource = own;
    mixer->audioSourceTemplate = source;
    Frames(1);  // the mixer's first run builds its pool
  }
  static void Frames(int n) {
    for (int i = 0; i < n; ++i) engine::Engine::Step(kFrame);
  }
  // Adding 0.5 before truncating rounds to the nearest frame, so a quotient that lands just under
  // a whole number does not lose one: 0.2 s gives 12 frames, not 11.
  static void Seconds(float s) { Frames(static_cast<int>(s / kFrame + 0.5f)); }
  // Counts sources that are audibly playing, which is a separate question from whether the mixer
  // still holds them; FreeSourceCount answers that one.
  int Playing() const {
    int n = 0;
    for (const auto& s : mixer->PooledSources()) n += s->isPlaying();
    return n;
  }

  // Raw pointers to components that live on engine objects; the fixture does not delete them. Once
  // a test destroys the mixer's object, mixer must not be dereferenced.
  AudioSource* own = nullptr;
  AudioSource* source = nullptr;
  AudioManager* mixer = nullptr;
  std::shared_ptr<AudioClip> second = AudioClip::Create("second", 1.0f);
};

TEST_F(AudioManagerTest, ThePoolIsFifteenCopiesOfTheTemplateUnderTheMixer) {
  ASSERT_EQ(mixer->PooledSources().size(), 15u);
  EXPECT_EQ(mixer->FreeSourceCount(), 15);
  std::set<AudioSource*> distinct;
  for (const auto& s : mixer->PooledSources()) {
    // Collecting the pointers in a set shows that the 15 entries are separate sources, since a
    // repeated one would shrink the set.
    distinct.insert(s.get());
    EXPECT_NE(s.get(), source);
    EXPECT_EQ(s->transform()->parent(), mixer->transform());
    EXPECT_FLOAT_EQ(s->spatialBlend(), 1.0f);  // the template's settings
    EXPECT_FALSE(s->isPlaying());
  }
  EXPECT_EQ(distinct.size(), 15u);
  EXPECT_FALSE(own->playOnAwake());
  EXPECT_FALSE(own->loop());
}

// 40 in one frame: 32 wait, 8 are refused; one starts a frame until the pool
// is taken, the rest wait for the holds to end.
TEST_F(AudioManagerTest, FortySoundsInOneFrameQueueThirtyTwoAndStartOneAFrame) {
  for (int i = 0; i < 40; ++i) mixer->Play2D(second, -0.25f, 0.0f, false);
  EXPECT_EQ(mixer->QueuedSounds().size(), 32u);
  EXPECT_EQ(mixer->SoundsDropped(), 8);
  Frames(1);
  EXPECT_EQ(mixer->SoundsStarted(), 1);
  AudioSource* first = mixer->LastStartedSource();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->clip(), second);
  // The volume argument is an offset from full volume: 1 - 0.25 = 0.75.
  EXPECT_FLOAT_EQ(first->volume(), 0.75f);
  EXPECT_FLOAT_EQ(first->pitch(), 1.0f);
  EXPECT_FLOAT_EQ(first->spatialBlend(), 0.0f);
  Frames(14);
  EXPECT_EQ(mixer->SoundsStarted(), 15);
  EXPECT_EQ(Playing(), 15);
  EXPECT_EQ(mixer->FreeSourceCount(), 0);
  EXPECT_EQ(mixer->QueuedSounds().size(), 17u);
  Frames(30);  // every source still held
  EXPECT_EQ(mixer->SoundsStarted(), 15);
  EXPECT_EQ(mixer->QueuedSounds().size(), 17u);
  // The first hold (1 s from the first start) ends: its source takes the next sound.
  Seconds(1.0f - 44 * kFrame);
  // This is frame 61 after queuing: 1 + 14 + 30 + 16. The first sound started in frame 1 and held
  // its source for 60 frames, so that source is free again exactly now.
  EXPECT_EQ(mixer->SoundsStarted(), 16);
  EXPECT_EQ(mixer->LastStartedSource(), first);
  // Sources 2 to 15 come free in frames 62 to 75, giving 14 more starts and 30 in total. The
  // remaining frames start nothing, because the sixteenth sound keeps its source until frame 121.
  Frames(20);  // one a frame as the holds end, until the pool is taken again
  EXPECT_EQ(mixer->SoundsStarted(), 30);
  EXPECT_EQ(mixer->QueuedSounds().size(), 2u);
  Seconds(1.0f);
  EXPECT_EQ(mixer->SoundsStarted(), 32);
  EXPECT_TRUE(mixer->QueuedSounds().empty());
}

TEST_F(AudioManagerTest, AlwaysPlayLiftsTheCapAndASoundWithoutAClipIsRefused) {
  for (int i = 0; i < 32; ++i) mixer->Play2D(second, 0, 0, false);
  // The last argument lets a sound in past the limit of 32, while the positional call after it,
  // without the flag, is refused. The flag does not help a null clip, so the two refusals make the
  // dropped count 2.
  mixer->Play2D(second, 0, 0, true);
  EXPECT_EQ(mixer->QueuedSounds().size(), 33u);
  mixer->Play(second, {1, 2}, 0, 0, false);
  EXPECT_EQ(mixer->QueuedSounds().size(), 33u);
  mixer->Play2D(nullptr, 0, 0, true);
  EXPECT_EQ(mixer->QueuedSounds().size(), 33u);
  EXPECT_EQ(mixer->SoundsDropped(), 2);
}

// The hold is pitch x length: longer than the sound when raised, shorter when lowered.
TEST_F(AudioManagerTest, ASourceIsHeldForPitchTimesTheClipsLength) {
  struct Case {
    double drawn;  // the pitch spread's draw
    float pitch;
    int heldFrames;  // 0.5 s x pitch
  };
  for (const Case c : {Case{0.2, 1.2f, 36}, Case{-0.2, 0.8f, 24}}) {
    SCOPED_TRACE(c.pitch);
    Seconds(2.0f);  // every earlier hold is over
    ASSERT_EQ(mixer->FreeSourceCount(), 15);
    // The value is scripted before the frame runs because the pitch is drawn at the start, not on
    // queuing. A draw of 0.2 gives pitch 1.2 and a hold of 0.5 x 1.2 = 0.6 s, or 36 frames.
    Random::Script({c.drawn});
    mixer->Play2D(AudioClip::Create("half", 0.5f), 0.0f, 0.2f, false);
    Frames(1);
    ASSERT_NE(mixer->LastStartedSource(), nullptr);
    EXPECT_FLOAT_EQ(mixer->LastStartedSource()->pitch(), c.pitch);
    // Together with the starting frame this makes heldFrames - 1, one short of the release; two
    // more frames step just past it. For pitch 0.8 the source is still held at frame 23 and free
    // by frame 25.
    Frames(c.heldFrames - 2);
    EXPECT_EQ(mixer->FreeSourceCount(), 14);
    Frames(2);
    EXPECT_EQ(mixer->FreeSourceCount(), 15);
  }
}

TEST_F(AudioManagerTest, EachStartDrawsItsPitchFromTheSharedGenerator) {
  const long long before = Random::drawCount();
  mixer->Play2D(second, 0, 0.3f, false);
  mixer->Play2D(second, 0, 0.0f, false);
  EXPECT_EQ(Random::drawCount(), before);  // queuing draws nothing
  Frames(2);
  // Two starts make two draws, although the second sound has a spread of zero. Skipping the draw
  // for a zero spread would shift the sequence for other users of the shared generator.
  EXPECT_EQ(Random::drawCount(), before + 2);
  EXPECT_FLOAT_EQ(mixer->LastStartedSource()->pitch(), 1.0f);
}

TEST_F(AudioManagerTest, APositionalSoundMovesItsSourceAndA2DSoundIsHeardEverywhere) {
  mixer->Play(second, {30, -4}, 0, 0, false);
  Frames(1);
  AudioSource* placed = mixer->LastStartedSource();
  EXPECT_FLOAT_EQ(placed->spatialBlend(), 1.0f);
  EXPECT_EQ(placed->transform()->position(), (engine::Vector3{30, -4, 0}));
  mixer->Play2D(second, 0, 0, false);
  Frames(1);
  EXPECT_FLOAT_EQ(mixer->LastStartedSource()->spatialBlend(), 0.0f);
}

TEST_F(AudioManagerTest, WhileTheTimeScaleIsZeroNoSourceComesBack) {
  mixer->Play2D(AudioClip::Create("short", 0.1f), 0, 0, false);
  Frames(1);
  // Holds run on scaled time, so 120 frames at scale zero do not use up even a 0.1 s hold. The
  // scale is global state and has to go back to 1 before the hold can finish.
  engine::Time::SetTimeScale(0.0f);
  Seconds(2.0f);
  EXPECT_EQ(mixer->FreeSourceCount(), 14);
  engine::Time::SetTimeScale(1.0f);
  Seconds(0.2f);
  EXPECT_EQ(mixer->FreeSourceCount(), 15);
}

TEST_F(AudioManagerTest, TheBuySoundPlaysAtOnceWithEveryPooledSourceHeld) {
  mixer->BuySound = AudioClip::Create("till", 0.3f);
  for (int i = 0; i < 15; ++i) mixer->Play2D(second, 0, 0, false);
  Frames(15);
  ASSERT_EQ(mixer->FreeSourceCount(), 0);
  // No frame is stepped after this call, so the one-shot has to reach the mixer's own source
  // directly rather than through the queue.
  mixer->PlayBuyOnShot(1.0f);
  EXPECT_EQ(own->oneShotCount(), 1);
  EXPECT_EQ(own->lastOneShot(), mixer->BuySound);
  EXPECT_EQ(mixer->SoundsStarted(), 15);  // outside the pool and its count
}

TEST_F(AudioManagerTest, HitSoundsComeFromTheirKindsSet) {
  auto crit = AudioClip::Create("crit", 0.1f), hurt = AudioClip::Create("hurt", 0.1f),
       ouch = AudioClip::Create("ouch", 0.1f), burn = AudioClip::Create("burn", 0.1f),
       dodge = AudioClip::Create("dodge", 0.1f), custom = AudioClip::Create("custom", 0.1f);
  mixer->crit_sounds = {crit};
  mixer->hurt_sounds = {hurt};
  mixer->player_hurt_sounds = {ouch};
  mixer->burn_sounds = {burn};
  mixer->dodge_sounds = {AudioClip::Create("other dodge", 0.1f), dodge};
  struct Case {
    UnitHitSoundType kind;
    bool player;
    std::shared_ptr<AudioClip> expected;
  };
  const Case cases[] = {
      {UnitHitSoundType::CRIT, false, crit},   {UnitHitSoundType::HURT, false, hurt},
      {UnitHitSoundType::HURT, true, ouch},    {UnitHitSoundType::BURN, false, burn},
      {UnitHitSoundType::DODGE, false, dodge}, {UnitHitSoundType::CUSTOM, true, custom},
  };
  mixer->SetEnabled(false);  // held: the queue shows each choice
  for (const Case& c : cases) {
    SCOPED_TRACE(EnumName(c.kind));
    Random::Script({1});  // the second element where there are two
    // The custom clip is passed for each kind, so the other cases also show that it is ignored
    // unless the kind is CUSTOM. The player flag switches HURT to the player's set.
    mixer->PlayUnitHitSound(c.kind, {3, 4}, -0.1f, 0.2f, false, custom, c.player);
    // Clearing the script keeps a value that a case did not draw from reaching the next one.
    Random::ClearScript();
    ASSERT_FALSE(mixer->QueuedSounds().empty());
    const AudioManager::SoundsToPlay& queued = mixer->QueuedSounds().back();
    EXPECT_EQ(queued.Clip, c.expected);
    EXPECT_EQ(queued.Pos, (engine::Vector2{3, 4}));
    EXPECT_FALSE(queued.Is2DSound);
    EXPECT_FLOAT_EQ(queued.VolumeMod, -0.1f);
    EXPECT_FLOAT_EQ(queued.PitchRand, 0.2f);
  }
  EXPECT_EQ(mixer->QueuedSounds().size(), 6u);
}

TEST_F(AudioManagerTest, AnEmptyClipSetPlaysNothingAndIsLoggedOnce) {
  engine::LogCapture log;
  const long long draws = Random::drawCount();
  for (int i = 0; i < 3; ++i) {
    // The always-play flag is set, so a full queue cannot be the reason nothing is queued. Nine
    // calls over three empty sets leave three log lines, one for each set, and no index is drawn.
    mixer->PlayUnitHitSound(UnitHitSoundType::HURT, {}, 0, 0, true, nullptr, false);
    mixer->PlayUnitHitSound(UnitHitSoundType::HURT, {}, 0, 0, true, nullptr, true);
    mixer->PlayUnitHitSound(UnitHitSoundType::BURN, {}, 0, 0, true, nullptr, false);
  }
  EXPECT_TRUE(mixer->QueuedSounds().empty());
  EXPECT_EQ(Random::drawCount(), draws);
  ASSERT_EQ(log.Lines().size(), 3u);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "\"Mixer\": hurt_sounds is empty"));
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "\"Mixer\": player_hurt_sounds is empty"));
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "\"Mixer\": burn_sounds is empty"));
}

TEST_F(AudioManagerTest, WithoutATemplateThePoolIsPlainSourcesAndSaysSo) {
  // The capture has to be in place before the new mixer's first frame, when the missing template
  // is reported.
  engine::LogCapture log;
  auto* bare = GameObject::Create("Bare")->AddComponent<AudioManager>();
  Frames(1);
  EXPECT_EQ(bare->PooledSources().size(), 15u);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "\"Bare\": audioSourceTemplate is not set"));
  bare->Play2D(second, 0, 0, false);
  Frames(1);
  EXPECT_TRUE(bare->LastStartedSource()->isPlaying());
}

TEST_F(AudioManagerTest, TheCachedMixerIsSearchedAgainOnceCleared) {
  EXPECT_EQ(AudioManager::Instance(), mixer);
  engine::Destroy(mixer->gameObject());
  // The frame lets the destruction take effect before the instance is asked for again.
  Frames(1);
  EXPECT_EQ(AudioManager::Instance(), nullptr);
  auto* next = GameObject::Create("Next")->AddComponent<AudioManager>();
  // Clearing drops the cached result, so the next Instance call searches and finds the new mixer,
  // even though no frame has run since it was added.
  AudioManager::ClearInstance();
  EXPECT_EQ(AudioManager::Instance(), next);
}

}  // namespace

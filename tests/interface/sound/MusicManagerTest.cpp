/*
 * Checks how a music manager chooses, schedules, fades and silences tracks on an audio source.
 * Make builds one object holding both and runs a frame; after that the tests act from outside:
 * they step frames, dispatch match states through EventHelper or call OnTrackFinished directly,
 * then read the clip, volume and play count from the source. Game time, the time scale and the
 * random seed are shared engine state, so a seed is set before Make, and the test that stops time
 * starts it again before it resumes the music.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/io/Random.h"
#include "engine/task/DelayedCalls.h"
#include "engine/time/Engine.h"
#include "engine/time/Time.h"
#include "interface/sound/MusicManager.h"
#include "run_model/events/EventHelper.h"

namespace {
using engine::AudioClip;
using engine::AudioSource;
using engine::GameObject;

constexpr float kFrame = 1.0f / 60.0f;

struct Music : ::testing::Test {
  void Make(std::vector<std::shared_ptr<AudioClip>> tracks) {
    GameObject* go = GameObject::Create("Music");
    source = go->AddComponent<AudioSource>();
    // With play on awake off, playCount counts just the plays the manager starts.
    source->SetPlayOnAwake(false);
    music = go->AddComponent<MusicManager>();
    // The fields must be set before the first frame, in which the manager picks and plays a track.
    music->audioSource = source;
    music->MusicTracks = std::move(tracks);
    Frames(1);  // first run: listens, plays the first track
  }
  static void Frames(int n) {
    for (int i = 0; i < n; ++i) engine::Engine::Step(kFrame);
  }
  // Rounds to whole frames: 1.4 s gives 84. Without the added 0.5, a quotient just below a whole
  // number would lose a frame in the cast.
  static void Seconds(float s) { Frames(static_cast<int>(s / kFrame + 0.5f)); }
  std::string Track() const { return source->clip() ? source->clip()->name() : std::string(); }
  // Each track to its end and the half second after: the order played.
  std::vector<std::string> PlayThrough(int tracks) {
    std::vector<std::string> order{Track()};
    for (int i = 1; i < tracks; ++i) {
      // Calls the scheduled method itself, so no game time passes. The first track is already
      // playing, hence one call fewer than tracks: 30 tracks take 29 calls.
      music->OnTrackFinished();
      order.push_back(Track());
    }
    return order;
  }

  std::shared_ptr<AudioClip> a = AudioClip::Create("A", 2.0f), b = AudioClip::Create("B", 2.0f),
                             c = AudioClip::Create("C", 2.0f);
  AudioSource* source = nullptr;
  MusicManager* music = nullptr;
};

TEST_F(Music, EveryCycleEndsWithTheFirstTrackAndNeverRestartsWithTheOneJustEnded) {
  // Read before Make, so that a draw made while the manager starts would count too.
  const long long draws = engine::Random::drawCount();
  Make({a, b, c});
  const std::vector<std::string> order = PlayThrough(30);
  for (std::size_t i = 0; i < order.size(); ++i) {
    // Three tracks make a cycle, so places 2, 5, 8 and so on hold A, the first in the list. The
    // check on neighbours also spans the cycles: place 3 must not be A again.
    if (i % 3 == 2) {
      EXPECT_EQ(order[i], "A") << i;
    }
    if (i > 0) {
      EXPECT_NE(order[i], order[i - 1]) << i;
    }
  }
  // Both orders of B and C come up over ten cycles.
  int bFirst = 0;
  // Places 0, 3, 6 up to 27 open the ten cycles; as A closes each cycle, they hold B or C.
  for (std::size_t i = 0; i < order.size(); i += 3) bFirst += order[i] == "B";
  EXPECT_GT(bFirst, 0);
  EXPECT_LT(bFirst, 10);
  EXPECT_EQ(engine::Random::drawCount(), draws);  // the shuffle has a generator of its own
}

TEST_F(Music, TheShuffleStartsFromTheRunsSeed) {
  const auto orderFor = [this](int seed) {
    // The seed has to come before Make, whose frame already starts the manager.
    engine::Random::InitState(seed);
    Make({a, b, c});
    std::vector<std::string> order = PlayThrough(24);
    // Removes this manager before the next run, so that two of them do not listen at once; the
    // frame lets the destruction take effect.
    engine::Destroy(music->gameObject());
    Frames(1);
    return order;
  };
  EXPECT_EQ(orderFor(11), orderFor(11));
  EXPECT_NE(orderFor(11), orderFor(12345));
}

TEST_F(Music, ATrackEndsHalfASecondAfterItsLengthOnGameTime) {
  Make({a, b, c});
  const std::string first = Track();
  EXPECT_EQ(source->playCount(), 1);
  EXPECT_NEAR(source->volume(), 0.35f, 0.01f);  // a frame into its fade
  Seconds(1.0f);
  EXPECT_NEAR(source->volume(), 0.7f, 1e-4f);
  // 2.4 s in, still short of the 2.5 s that a 2 s track and its half second take; the next 0.2 s
  // pass that point.
  Seconds(1.4f);
  EXPECT_EQ(source->playCount(), 1);
  Seconds(0.2f);
  EXPECT_EQ(source->playCount(), 2);
  EXPECT_NE(Track(), first);
  // Fading in again, from 0.35 a tenth of a second ago.
  EXPECT_GE(source->volume(), 0.35f);
  EXPECT_LT(source->volume(), 0.45f);
}

TEST_F(Music, NoTrackPlaysNothingAndOneTrackRepeats) {
  Make({});
  EXPECT_FALSE(source->isPlaying());
  EXPECT_FALSE(engine::DelayedCalls::Has(music, "OnTrackFinished"));
  // With Playing, false asks for a new track and true for a resume; with an empty list there is
  // none to start.
  EventHelper::DispatchMatchStateChange(MatchState::Playing, false);
  EXPECT_FALSE(source->isPlaying());
  engine::Destroy(music->gameObject());
  Frames(1);

  Make({a});
  EXPECT_EQ(PlayThrough(3), (std::vector<std::string>{"A", "A", "A"}));
  EXPECT_EQ(source->playCount(), 3);
}

// The pause fade runs on real time, so it ends even at time scale 0; the
// resume picks the same track up where it was.
TEST_F(Music, PauseFadesOutAtTimeScaleZeroAndResumeFadesBackInOnTheSameTrack) {
  Make({a, b, c});
  Seconds(1.0f);
  const std::string playing = Track();
  engine::Time::SetTimeScale(0.0f);
  EventHelper::DispatchMatchStateChange(MatchState::Pause, false);
  // 0.25 s falls inside the fade, 0.55 s after its end.
  Seconds(0.25f);
  EXPECT_GT(source->volume(), 0.0f);
  EXPECT_LT(source->volume(), 0.7f);
  Seconds(0.3f);
  EXPECT_FLOAT_EQ(source->volume(), 0.0f);
  EXPECT_TRUE(source->isPaused());
  EXPECT_TRUE(engine::DelayedCalls::Has(music, "OnTrackFinished"));
  Seconds(5.0f);  // game time stands still: the track does not end
  EXPECT_EQ(source->playCount(), 1);

  engine::Time::SetTimeScale(1.0f);
  EventHelper::DispatchMatchStateChange(MatchState::Playing, true);
  EXPECT_TRUE(source->isPlaying());
  EXPECT_EQ(Track(), playing);
  EXPECT_EQ(source->playCount(), 1);  // unpaused, not restarted
  Frames(1);
  EXPECT_NEAR(source->volume(), 0.35f, 0.01f);
  Seconds(1.0f);
  EXPECT_NEAR(source->volume(), 0.7f, 1e-4f);
}

TEST_F(Music, AResumeSoonAfterAPauseIsNotSilencedByThePauseFade) {
  Make({a, b, c});
  Seconds(1.0f);
  EventHelper::DispatchMatchStateChange(MatchState::Pause, false);
  // Leaves the fade-out unfinished. The 1.2 s after the resume run past the point where it would
  // have ended and paused the source.
  Seconds(0.2f);
  EventHelper::DispatchMatchStateChange(MatchState::Playing, true);
  Seconds(1.2f);
  EXPECT_FALSE(source->isPaused());
  EXPECT_TRUE(source->isPlaying());
  EXPECT_NEAR(source->volume(), 0.7f, 1e-4f);
}

TEST_F(Music, TheShopFadesOutAndStopsAndTheNextWavePlaysANewTrack) {
  Make({a, b, c});
  Seconds(1.0f);
  const std::string before = Track();
  EventHelper::DispatchMatchStateChange(MatchState::Shoping, false);
  // Read before another frame runs: the pending end of the track is dropped at the dispatch, while
  // the fade still has to play out.
  EXPECT_FALSE(engine::DelayedCalls::Has(music, "OnTrackFinished"));
  Seconds(0.25f);
  // Halfway through a half-second fade: 0.7 x (1 - 0.25 / 0.5) = 0.35.
  EXPECT_NEAR(source->volume(), 0.35f, 0.02f);  // linear from 0.7
  Seconds(0.3f);
  EXPECT_FLOAT_EQ(source->volume(), 0.0f);
  EXPECT_FALSE(source->isPlaying());
  EXPECT_FALSE(source->isPaused());
  Seconds(10.0f);
  EXPECT_EQ(source->playCount(), 1);

  EventHelper::DispatchMatchStateChange(MatchState::Playing, false);
  // No frame in between: the new track starts inside the dispatch.
  EXPECT_EQ(source->playCount(), 2);
  EXPECT_NE(Track(), before);
  EXPECT_TRUE(engine::DelayedCalls::Has(music, "OnTrackFinished"));
}

TEST_F(Music, TheEndOfTheRunStopsAtOnceAndWaitingChangesNothing) {
  Make({a, b, c});
  EventHelper::DispatchMatchStateChange(MatchState::Wait, false);
  EXPECT_TRUE(source->isPlaying());
  EventHelper::DispatchMatchStateChange(MatchState::Finish, false);
  // No frame has run since the dispatch, so there is no fade here.
  EXPECT_FALSE(source->isPlaying());
  EXPECT_FALSE(engine::DelayedCalls::Has(music, "OnTrackFinished"));
}

TEST_F(Music, ADestroyedManagerNoLongerListens) {
  Make({a, b, c});
  // Compared as a difference, since the event may have other listeners.
  const int listeners = EventHelper::onMatchStateChange.Count();
  engine::Destroy(music->gameObject());
  Frames(1);
  EXPECT_EQ(EventHelper::onMatchStateChange.Count(), listeners - 1);
}

}  // namespace

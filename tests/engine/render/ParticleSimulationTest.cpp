/*
 * Drives the bare particle simulation with fixed time steps, without game objects or an engine.
 * Each test adjusts the settings of a shared one-shot puff, calls Play and then Simulate, whose
 * result is true on the step that reports the stop. The first step after Play emits the burst at
 * age 0, and later steps age and move it, so frame counts below start from that step.
 */
#include <gtest/gtest.h>

#include "engine/io/Log.h"
#include "engine/render/ParticleSimulation.h"

namespace {
using namespace engine;

constexpr float kFrame = 1.0f / 60.0f;

// A one-shot smoke puff: one burst of 40 at the start, lifetime 0.5 s.
ParticleSimulation Smoke() {
  ParticleSimulation s;
  auto& main = s.settings().main;
  main.duration = 1.0f;
  main.loop = false;
  main.startLifetime = 0.5f;
  main.startSpeed = 100.0f;
  s.settings().emission.rateOverTime = 0.0f;
  // The equal lower and upper count of 40 leaves nothing to chance, and with the steady rate at 0
  // the particle counts below are exact.
  s.settings().emission.bursts.push_back({0.0f, 40, 40, 1, 0.01f});
  return s;
}

// Returns the number of the step, counted from 1, that reported the stop, or -1 if none did within
// the limit. It adds to the caller's counter, which must be initialised, and ends at the first
// report, so a second one has to be looked for separately.
int StepUntilStopped(ParticleSimulation& s, int maxFrames, int* reports) {
  for (int i = 1; i <= maxFrames; ++i)
    if (s.Simulate(kFrame)) {
      ++*reports;
      return i;
    }
  return -1;
}

TEST(ParticleSimulation, OneShotBurstFliesAgesAndReportsItsStopOnce) {
  ParticleSimulation s = Smoke();
  s.Play();
  EXPECT_FALSE(s.Simulate(kFrame));
  ASSERT_EQ(s.particleCount(), 40);
  // Particles born in a step are not aged by it. The next step brings them to 1/60 s and moves
  // them 100 / 60, about 1.67 units.
  EXPECT_EQ(s.particles()[0].age, 0.0f);
  EXPECT_FALSE(s.Simulate(kFrame));
  EXPECT_FLOAT_EQ(s.particles()[0].age, kFrame);
  EXPECT_NEAR(s.particles()[0].position.magnitude(), 100.0f * kFrame, 1e-3f);
  int reports = 0;
  int frame = StepUntilStopped(s, 200, &reports);
  // Emission ends at 1 s (the particles died at 0.5 s): about 58 frames after
  // the second, give or take one for the float sum of the frame times.
  EXPECT_GE(frame, 58);
  EXPECT_LE(frame, 59);
  EXPECT_EQ(reports, 1);
  EXPECT_TRUE(s.isStopped());
  // A stopped simulation stays silent: another second of steps must not report again.
  for (int i = 0; i < 60; ++i) EXPECT_FALSE(s.Simulate(kFrame));
}

TEST(ParticleSimulation, FirstBurstCountCanBeSetAndLoopsRepeatBursts) {
  ParticleSimulation s = Smoke();
  s.settings().emission.SetBurstCount(0, 60);
  s.settings().main.loop = true;
  // A lifetime of 10 s keeps the first burst alive. 70 frames are about 1.17 s, so the 1 s cycle
  // starts twice and 2 * 60 = 120 particles are alive at the end.
  s.settings().main.startLifetime = 10.0f;
  s.Play();
  for (int i = 0; i < 70; ++i) s.Simulate(kFrame);  // a little over one cycle
  EXPECT_EQ(s.particleCount(), 120);
  EXPECT_TRUE(s.isPlaying());

  LogCapture log;
  // There is only one burst, so index 3 is out of range; it is logged and does not grow the list.
  s.settings().emission.SetBurstCount(3, 5);
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "burst 3"));
}

TEST(ParticleSimulation, StopLetsParticlesDieWhileClearingStopsAtOnce) {
  ParticleSimulation s = Smoke();
  s.Play();
  s.Simulate(kFrame);
  s.Stop();
  EXPECT_FALSE(s.isPlaying());
  EXPECT_TRUE(s.isAlive());
  int reports = 0;
  // Stopping ends emission early, so the 1 s duration no longer counts. The particles are at age 0
  // and reach 0.5 s after 30 steps of 1/60 s.
  EXPECT_EQ(StepUntilStopped(s, 100, &reports), 30);  // lifetime 0.5 s

  s.Play();
  s.Simulate(kFrame);
  s.Stop(ParticleStopBehavior::StopEmittingAndClear);
  EXPECT_TRUE(s.isStopped());
  EXPECT_TRUE(s.Simulate(kFrame));  // the report comes with the next step
  EXPECT_FALSE(s.Simulate(kFrame));
}

TEST(ParticleSimulation, NothingMovesAtZeroTime) {
  ParticleSimulation s = Smoke();
  s.Play();
  s.Simulate(kFrame);
  auto before = s.particles()[5];
  // A step of zero time changes neither age, position nor clock, and must not report a stop
  // either.
  for (int i = 0; i < 100; ++i) EXPECT_FALSE(s.Simulate(0.0f));
  EXPECT_EQ(s.particles()[5].age, before.age);
  EXPECT_EQ(s.particles()[5].position, before.position);
  EXPECT_EQ(s.time(), kFrame);
}

TEST(ParticleSimulation, ColourIsStartColourTimesTheGradientAtTheParticlesAge) {
  ParticleSimulation s = Smoke();
  s.settings().main.startColor = Color{1.0f, 0.5f, 0.5f, 1.0f};
  s.settings().colorOverLifetime.enabled = true;
  s.settings().colorOverLifetime.color =
      Gradient({{Color::white(), 0.0f}, {Color::blue(), 1.0f}}, {{1.0f, 0.0f}, {0.0f, 1.0f}});
  s.Play();
  s.Simulate(kFrame);
  EXPECT_EQ(s.ColorOf(s.particles()[0]), (Color{1.0f, 0.5f, 0.5f, 1.0f}));
  for (int i = 0; i < 15; ++i) s.Simulate(kFrame);  // age 0.25 s of 0.5
  // Halfway through its life the gradient gives (0.5, 0.5, 1) with alpha 0.5. Multiplied by the
  // start colour (1, 0.5, 0.5, 1) that is (0.5, 0.25, 0.5, 0.5).
  EXPECT_EQ(s.ColorOf(s.particles()[0]), (Color{0.5f, 0.25f, 0.5f, 0.5f}));
}

TEST(ParticleSimulation, WorldSpaceParticlesStartAtTheEmitterAndStayBehind) {
  ParticleSimulation s = Smoke();
  s.settings().main.simulationSpace = ParticleSimulationSpace::World;
  s.settings().main.startSpeed = 0.0f;
  s.Play();
  s.Simulate(kFrame, {100, 50, 0});
  // The emitter moves 200 units on, but with a start speed of 0 the particles must stay where they
  // were born.
  s.Simulate(kFrame, {300, 50, 0});
  EXPECT_EQ(s.particles()[0].position, (Vector3{100, 50, 0}));
}

}  // namespace

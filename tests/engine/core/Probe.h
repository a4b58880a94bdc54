/*
 * Provides a component that makes engine calls visible to tests. One-off hooks and the methods
 * called by name write lines to the shared journal, while the per-frame hooks only count, so the
 * journal stays short enough to compare as a whole.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace enginetest {

// Records every hook it receives as "<object>.<Hook>" in one shared journal.
std::vector<std::string>& Journal();

class Probe : public engine::Component {
 public:
  void Awake() override { Note("Awake"); }
  void OnEnable() override { Note("OnEnable"); }
  void Start() override { Note("Start"); }
  void Update() override { ++updates; }
  void FixedUpdate() override { ++fixedUpdates; }
  void LateUpdate() override { ++lateUpdates; }
  void OnDisable() override { Note("OnDisable"); }
  void OnDestroy() override { Note("OnDestroy"); }

  // This and the methods below are called by name with loosely typed arguments. Each notes the
  // value it received after conversion, so a test can see the result of the conversion itself.
  void Ping() { Note("Ping"); }
  void Say(std::string text) { Note("Say:" + text); }
  void Count(int n) { Note("Count:" + std::to_string(n)); }
  void Flag(bool on) { Note(on ? "Flag:on" : "Flag:off"); }
  // Stored rather than noted, so tests can compare the exact float instead of its text.
  void Scale(float f) { scaled = f; }
  engine::Task Tick();
  bool Ready() const { return true; }

  int updates = 0;
  int fixedUpdates = 0;
  int lateUpdates = 0;
  float scaled = 0;

  // The object's name goes first, so lines from several Probes can be told apart, as in "A.Start".
  void Note(const std::string& what) { Journal().push_back(name() + "." + what); }
};

}  // namespace enginetest

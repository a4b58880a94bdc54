/*
 * Pins down what a GameEvent does when its handlers change it in the middle of a raise: they add,
 * remove, raise again, throw, or destroy a listener or the event itself. The handlers append to a
 * `heard` list in call order, and the tests compare that list with the calls expected.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "run_model/events/GameEvent.h"

namespace {

class Ear : public engine::Component {
 public:
  std::vector<std::string>* heard = nullptr;
  // Writes through `heard` without a null check, so a test must set it before the first raise.
  void Hear(int value) { heard->push_back(name() + ":" + std::to_string(value)); }
};

TEST(GameEvent, RaisesWorkOnTheSubscriptionsPresentWhenTheyStart) {
  GameEvent<int> event;
  std::vector<std::string> heard;
  // Captured by reference, because the handler that removes it is added before this token gets its
  // value.
  GameEvent<int>::Token second;
  event.Add([&](int v) {
    heard.push_back("first:" + std::to_string(v));
    event.Remove(second);                                                     // not called any more
    event.Add([&](int w) { heard.push_back("late:" + std::to_string(w)); });  // called from the next raise
  });
  second = event.Add([&](int v) { heard.push_back("second:" + std::to_string(v)); });
  event.Invoke(1);
  EXPECT_EQ(heard, (std::vector<std::string>{"first:1"}));
  heard.clear();
  // The list now holds first and late, and the walk starts at late. Running first adds another
  // late, which this raise does not reach.
  event.InvokeFromLast(2);
  EXPECT_EQ(heard, (std::vector<std::string>{"late:2", "first:2"}));
}

TEST(GameEvent, ARaiseInsideARaiseKeepsBothListsAndAThrowEndsOnlyItsOwn) {
  GameEvent<int> outer;
  GameEvent<int> inner;
  std::vector<std::string> heard;
  inner.Add([&](int v) { heard.push_back("inner:" + std::to_string(v)); });
  inner.Add([&](int v) {
    if (v < 0) throw std::runtime_error("refused");
  });
  outer.Add([&](int v) {
    heard.push_back("outer-a:" + std::to_string(v));
    // The nested raise runs to its end before outer-b is called.
    inner.Invoke(v * 10);
    outer.Add([&](int) { heard.push_back("outer-late"); });
  });
  outer.Add([&](int v) { heard.push_back("outer-b:" + std::to_string(v)); });
  outer.Invoke(1);
  EXPECT_EQ(heard, (std::vector<std::string>{"outer-a:1", "inner:10", "outer-b:1"}));

  heard.clear();
  // The first handler has already recorded -1 when the second one throws.
  EXPECT_THROW(inner.Invoke(-1), std::runtime_error);
  inner.Invoke(3);  // a thrown raise leaves the event usable
  EXPECT_EQ(heard, (std::vector<std::string>{"inner:-1", "inner:3"}));
}

TEST(GameEvent, ADestroyedListenerIsSkippedAndAnEventMayGoWithItsOwnHandler) {
  std::vector<std::string> heard;
  auto* a = engine::GameObject::Create("a")->AddComponent<Ear>();
  auto* b = engine::GameObject::Create("b")->AddComponent<Ear>();
  a->heard = b->heard = &heard;
  GameEvent<int> event;
  event.Add(a, &Ear::Hear);
  event.Add(b, &Ear::Hear);
  engine::Destroy(a->gameObject());  // reads absent at once
  event.Invoke(4);
  EXPECT_EQ(heard, (std::vector<std::string>{"b:4"}));

  auto* owned = new GameEvent<int>();
  owned->Add([&](int) { delete owned; });
  owned->Add([&](int v) { heard.push_back("after:" + std::to_string(v)); });
  owned->Invoke(5);  // the raise goes on from its own copy
  EXPECT_EQ(heard.back(), "after:5");
}

}  // namespace

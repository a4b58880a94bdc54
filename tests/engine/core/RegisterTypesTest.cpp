/*
 * Checks that the engine's component classes can be found in the type registry by name, and that
 * running the registration again changes nothing and logs nothing.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/RegisterTypes.h"
#include "engine/core/TypeRegistry.h"
#include "engine/io/Log.h"

namespace enginetest {
namespace {
using namespace engine;

// The engine is a static library: a class only templates name is present
// because the layer's registration reaches its file.
TEST(RegisterTypes, EveryEngineComponentClassIsKnownByName) {
  // Written out by hand: a class added to the engine is covered only once its name is added here.
  for (const char* name : {"Animator",         "ArmatureComponent",
                           "AudioSource",      "BoxCollider2D",
                           "CircleCollider2D", "Rigidbody2D",
                           "Camera",           "FollowCamera",
                           "MeshRenderer",     "ParticleSystem",
                           "SpriteRenderer",   "Joystick",
                           "CanvasGroup",      "Image",
                           "RawImage",         "Text",
                           "Button",           "Toggle",
                           "ToggleGroup",      "Dropdown",
                           "EventTrigger"}) {
    // Adds the class name to any failure message, since the assert below does not mention it.
    SCOPED_TRACE(name);
    const TypeInfo* info = TypeRegistry::Find(std::string(name));
    // Fatal because info is dereferenced next; the first unknown name therefore ends the test, and
    // later names are not tried.
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->name, name);
  }
}

TEST(RegisterTypes, CallingAgainRegistersNothingTwice) {
  LogCapture log;
  // Called twice in a row, so at least the second call meets classes that are already registered.
  // A complaint about a duplicate would show up in the captured log.
  RegisterTypes();
  RegisterTypes();
  EXPECT_TRUE(log.Lines().empty());
  EXPECT_NE(TypeRegistry::Find(std::string("Camera")), nullptr);
}

}  // namespace
}  // namespace enginetest

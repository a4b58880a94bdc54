/*
 * Keeps one shared list of enabled cameras and converts points between world, viewport and screen
 * space. OnEnable and OnDisable add and remove a camera, and main() reads the list in that order.
 * Every conversion goes through viewport space: the world side scales by halfExtents(), the screen
 * side by pixelRect(). Since halfExtents() takes its width from aspect(), and so from pixelRect(),
 * a change of screen size or viewport rectangle alters the results at once, with nothing cached.
 */
#include "engine/render/Camera.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/TestReset.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/io/Log.h"
#include "engine/render/Screen.h"

namespace engine {

namespace {
constexpr float kDegToRad = 3.14159265358979323846f / 180.0f;

// Holds plain pointers and owns none, so a camera must leave before it dies. Being a local static,
// the list is built on first use, whatever the order of static initialisation.
std::vector<Camera*>& Cameras() {
  static std::vector<Camera*> cameras;
  return cameras;
}

std::string Number(float v) {
  char text[32];
  std::snprintf(text, sizeof text, "%g", static_cast<double>(v));
  return text;
}

std::string OwnerName(const Component& c) {
  return c.gameObject() ? "\"" + c.gameObject()->name() + "\"" : std::string("(no object)");
}
}  // namespace

// listed_ is left at false: a copy that took over true would return early from OnEnable and never
// enter the list.
Camera::Camera(const Camera& other)
    : Component(other), orthographicSize_(other.orthographicSize_), rect_(other.rect_) {}

// Covers a camera destroyed while still enabled, which would otherwise leave a dangling pointer
// for main() to read.
Camera::~Camera() {
  if (listed_) std::erase(Cameras(), this);
}

Camera* Camera::main() {
  for (Camera* c : Cameras())
    if (c->gameObject() && c->gameObject()->CompareTag("MainCamera")) return c;
  return Cameras().empty() ? nullptr : Cameras().front();
}

const std::vector<Camera*>& Camera::allCameras() { return Cameras(); }

void Camera::OnEnable() {
  if (listed_) return;
  // Checked here because DescribeFields exposes the field directly, bypassing SetOrthographicSize.
  // The negated comparison also catches NaN.
  if (!(orthographicSize_ > 0) || !std::isfinite(orthographicSize_)) {
    float bad = orthographicSize_;
    orthographicSize_ = 5.0f;
    Log::Warning("Camera on " + OwnerName(*this) + ": orthographic size " + Number(bad) + " is not usable; 5 is used");
  }
  Cameras().push_back(this);
  listed_ = true;
}

void Camera::OnDisable() {
  if (!listed_) return;
  std::erase(Cameras(), this);
  listed_ = false;
}

void Camera::SetOrthographicSize(float size) {
  if (!(size > 0) || !std::isfinite(size)) {
    Log::Warning("Camera on " + OwnerName(*this) + ": orthographic size " + Number(size) + " is not usable; keeping " +
                 Number(orthographicSize_));
    return;
  }
  orthographicSize_ = size;
}

void Camera::SetRect(Rect r) {
  // Kept inside the screen, as a camera cannot draw outside it.
  float x0 = std::clamp(r.xMin(), 0.0f, 1.0f), y0 = std::clamp(r.yMin(), 0.0f, 1.0f);
  // The far edges are clamped no lower than the near ones, so a rectangle wholly off screen
  // collapses to nothing: x from 1.2 to 1.5 becomes 1 to 1 and is refused below.
  float x1 = std::clamp(r.xMax(), x0, 1.0f), y1 = std::clamp(r.yMax(), y0, 1.0f);
  if (!(x1 > x0) || !(y1 > y0)) {
    Log::Warning("Camera on " + OwnerName(*this) + ": empty viewport rectangle ignored");
    return;
  }
  rect_ = Rect::MinMaxRect(x0, y0, x1, y1);
}

Rect Camera::pixelRect() const {
  float w = static_cast<float>(Screen::width()), h = static_cast<float>(Screen::height());
  return {rect_.x * w, rect_.y * h, rect_.width * w, rect_.height * h};
}

int Camera::pixelWidth() const { return static_cast<int>(std::lround(pixelRect().width)); }
int Camera::pixelHeight() const { return static_cast<int>(std::lround(pixelRect().height)); }

float Camera::aspect() const {
  Rect p = pixelRect();
  return p.height > 0 ? p.width / p.height : 1.0f;
}

Vector3 Camera::halfExtents() const { return {orthographicSize_ * aspect(), orthographicSize_, 0}; }

Vector3 Camera::WorldToViewportPoint(Vector3 world) const {
  Vector3 eye = transform()->position();
  // Turning by the opposite angle undoes the camera's rotation. With the camera at 90 degrees,
  // size 5 and aspect 1, a point one unit above it gives lx = 1, ly = 0, hence viewport (0.6,
  // 0.5).
  float turn = -transform()->rotation() * kDegToRad;
  float dx = world.x - eye.x, dy = world.y - eye.y;
  float lx = dx * std::cos(turn) - dy * std::sin(turn);
  float ly = dx * std::sin(turn) + dy * std::cos(turn);
  Vector3 half = halfExtents();
  return {lx / (2 * half.x) + 0.5f, ly / (2 * half.y) + 0.5f, world.z - eye.z};
}

Vector3 Camera::ViewportToWorldPoint(Vector3 viewport) const {
  Vector3 eye = transform()->position();
  // The inverse of WorldToViewportPoint: scale first, then turn by the positive angle, so (0.6,
  // 0.5) in the same setup returns to one unit above the camera.
  float turn = transform()->rotation() * kDegToRad;
  Vector3 half = halfExtents();
  float lx = (viewport.x - 0.5f) * 2 * half.x, ly = (viewport.y - 0.5f) * 2 * half.y;
  return {eye.x + lx * std::cos(turn) - ly * std::sin(turn), eye.y + lx * std::sin(turn) + ly * std::cos(turn),
          eye.z + viewport.z};
}

Vector3 Camera::ViewportToScreenPoint(Vector3 viewport) const {
  Rect p = pixelRect();
  return {p.x + viewport.x * p.width, p.y + viewport.y * p.height, viewport.z};
}

// Screen points count from the whole screen's corner, so the rectangle's offset comes off first:
// with a view spanning pixels 400 to 800, x = 600 gives 0.5.
Vector3 Camera::ScreenToViewportPoint(Vector3 screen) const {
  Rect p = pixelRect();
  return {(screen.x - p.x) / p.width, (screen.y - p.y) / p.height, screen.z};
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const { return ViewportToScreenPoint(WorldToViewportPoint(world)); }

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const { return ViewportToWorldPoint(ScreenToViewportPoint(screen)); }

void RegisterCameraTypes() {
  ARENA_REGISTER_TYPE(Camera, Camera::DescribeFields(b));
  RegisterReset([] { Cameras().clear(); });
}

}  // namespace engine

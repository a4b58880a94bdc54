#include "engine/physics/Collider2D.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/io/Log.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"

namespace engine {

Collider2D::Collider2D(const Collider2D& other)
    : Component(other), offsetX_(other.offsetX_), offsetY_(other.offsetY_), isTrigger_(other.isTrigger_) {}

Collider2D::~Collider2D() {
  // Freed without its disable hook (a torn-down world): nobody is told.
  if (handle_) {
    Physics2D::Remove(this);
    Physics2D::DestroySilently(handle_);
    handle_ = {};
  }
}

void Collider2D::OnEnable() {
  if (handle_) return;
  CheckSizes();
  handle_ = Physics2D::world().CreateCollider(WorldShape{}, this);
  chainLength_ = -1;
  shapeMark_ = 0;
  leftOut_ = false;
  Physics2D::Add(this);
  Sync();
}

void Collider2D::OnDisable() {
  if (!handle_) return;
  PhysicsHandle h = handle_;
  handle_ = {};
  Physics2D::Remove(this);
  // Exits go out now, to both sides.
  Physics2D::world().DestroyCollider(h);
  body_ = nullptr;
}

Rigidbody2D* Collider2D::attachedRigidbody() const {
  if (handle_ && BodyCacheValid()) return body_;
  for (const Transform* t = transform(); t; t = t->parent())
    if (auto* rb = t->gameObject()->GetComponent<Rigidbody2D>(); rb && rb->handle_) return rb;
  return nullptr;
}

WorldShape Collider2D::worldShape() const {
  if (handle_) return Physics2D::world().GetShape(handle_);
  WorldShape s;
  if (transform()) BuildShape(transform()->localToWorldMatrix(), s);
  return s;
}

bool Collider2D::IsTouching(const Collider2D& other) const {
  return handle_ && other.handle_ && Physics2D::world().AreTouching(handle_, other.handle_);
}

bool Collider2D::BodyCacheValid() const { return BodyCacheValid(Physics2D::bodyEpoch()); }

bool Collider2D::BodyCacheValid(unsigned now) const {
  if (chainLength_ < 0) return false;
  const Transform* p = transform()->parent();
  for (int i = 0; i < chainLength_; ++i, p = p->parent())
    if (p != chain_[i]) return false;
  if (p != nullptr) return false;
  if (bodyEpoch_ == now) return true;
  // Only a body added on this object or a parent, or the loss of our own
  // body, can change the answer.
  for (unsigned e = bodyEpoch_ + 1; e != now + 1; ++e) {
    const Rigidbody2D* removed = nullptr;
    const Transform* added = nullptr;
    if (!Physics2D::BodyChangeAt(e, removed, added)) return false;
    if (removed && removed == body_) return false;
    if (added) {
      if (added == transform()) return false;
      for (int i = 0; i < chainLength_; ++i)
        if (added == chain_[i]) return false;
    }
  }
  bodyEpoch_ = now;
  return true;
}

void Collider2D::ResolveBody() {
  body_ = nullptr;
  for (const Transform* t = transform(); t && !body_; t = t->parent())
    if (auto* rb = t->gameObject()->GetComponent<Rigidbody2D>(); rb && rb->handle_) body_ = rb;
  // Remember the parents up to the root; deeper trees look the body up each step.
  chainLength_ = 0;
  for (const Transform* p = transform()->parent(); p; p = p->parent()) {
    if (chainLength_ == kChain) {
      chainLength_ = -1;
      break;
    }
    chain_[chainLength_++] = p;
  }
  bodyEpoch_ = Physics2D::bodyEpoch();
}

void Collider2D::Sync() { Sync(Physics2D::world(), Physics2D::bodyEpoch()); }

void Collider2D::Sync(PhysicsWorld& w, unsigned bodyEpoch) {
  if (!BodyCacheValid(bodyEpoch)) ResolveBody();
  const Transform* t = transform();
  const PhysicsHandle body = body_ ? body_->handle_ : PhysicsHandle{};
  const int layer = gameObject()->layer();
  const auto group = reinterpret_cast<std::uintptr_t>(gameObject());
  // Unmoved since the world got its shape: nothing to build.
  const bool dynamic = body_ && body_->bodyType() == RigidbodyType2D::Dynamic;
  if (shapeMark_ != 0 && !dynamic && t->changeMark() <= shapeMark_) {
    if (!leftOut_) w.SyncCollider(handle_, body, !body_, group, isTrigger_, layer, nullptr);
    return;
  }
  const std::uint64_t now = Transform::changeClock();
  WorldShape s;
  BuildShape(t->localToWorldMatrix(), s);
  const bool sized = HasSize();
  shapeMark_ = dynamic ? 0 : now;
  // One sum is not finite when any bound is not (or all are beyond reach).
  if (!sized || !std::isfinite(s.minX + s.minY + s.maxX + s.maxY)) {
    LeaveOut(sized);
    return;
  }
  if (leftOut_) {
    leftOut_ = false;
    w.SetColliderActive(handle_, true);
  }
  // Without a body, colliders of one object still never touch each other.
  w.SyncCollider(handle_, body, !body_, group, isTrigger_, layer, &s);
}

void Collider2D::LeaveOut(bool sized) {
  Physics2D::world().SetColliderActive(handle_, false);  // its contacts end
  leftOut_ = true;
  // A body on the same object that could not be placed has said so already.
  const bool told = body_ && body_->warned_ && body_->gameObject() == gameObject();
  if (!warned_ && !told)
    Log::Warning(std::string(ShapeName()) + " on \"" + gameObject()->name() +
                 "\": " + (sized ? "position is not a number" : "has no size") + "; left out of physics");
  warned_ = true;
}

float Collider2D::CheckedSize(const char* className, const char* field, float value) const {
  if (value >= 0) return value;  // false for NaN too
  char number[32];
  std::snprintf(number, sizeof number, "%g", static_cast<double>(value));
  std::string owner = gameObject() ? "\"" + gameObject()->name() + "\"" : std::string("(no object)");
  warned_ = true;
  Log::Warning(std::string(className) + " on " + owner + ": " + field + " " + number +
               " is not a usable size; 0 is used");
  return 0;
}

}  // namespace engine

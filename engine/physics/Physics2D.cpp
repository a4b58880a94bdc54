#include "engine/physics/Physics2D.h"

#include <array>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "engine/core/FrameHooks.h"
#include "engine/core/GameObject.h"
#include "engine/core/Guard.h"
#include "engine/core/TestReset.h"
#include "engine/io/Log.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"

namespace engine {
namespace {

// Hands the world's contact reports to the components of both colliders'
// objects: the first collider's object hears first.
class TriggerDispatch : public ContactListener {
 public:
  explicit TriggerDispatch(PhysicsWorld& world) : world_(world) { delivering_.reserve(8); }

  bool silent = false;  // colliders freed without hooks report nothing

  void OnContactEnter(PhysicsHandle a, PhysicsHandle b) override {
    Collider2D* ca = Lookup(a);
    Collider2D* cb = Lookup(b);
    if (silent || !ca || !cb) return;
    delivering_.push_back({a, b, 0, 0, false});
    std::size_t mine = delivering_.size() - 1;
    Deliver(*ca, *cb, true, mine);
    if (!delivering_[mine].ended && (cb = Lookup(b)) && (ca = Lookup(a))) {
      delivering_[mine].side = 1;
      delivering_[mine].heard = 0;
      Deliver(*cb, *ca, true, mine);
    }
    delivering_.resize(mine);
  }

  void OnContactExit(PhysicsHandle a, PhysicsHandle b) override {
    Collider2D* ca = Lookup(a);
    Collider2D* cb = Lookup(b);
    if (silent || !ca || !cb) return;
    // Ended by a handler while its enter is still going out: only the
    // components that heard the enter hear the exit.
    std::size_t limitA = SIZE_MAX, limitB = SIZE_MAX;
    for (Delivering& d : delivering_)
      if (d.a == a && d.b == b) {
        limitA = d.side == 0 ? d.heard : SIZE_MAX;
        limitB = d.side == 0 ? 0 : d.heard;
        d.ended = true;
      }
    Deliver(*ca, *cb, false, SIZE_MAX, limitA);
    if ((cb = Lookup(b)) && (ca = Lookup(a))) Deliver(*cb, *ca, false, SIZE_MAX, limitB);
  }

 private:
  struct Delivering {
    PhysicsHandle a, b;
    int side;           // 0: the first collider's object hears, 1: the second's
    std::size_t heard;  // components of that side that heard the enter so far
    bool ended;         // a handler ended the contact meanwhile
  };

  Collider2D* Lookup(PhysicsHandle h) const { return static_cast<Collider2D*>(world_.UserData(h)); }

  // `entering` indexes delivering_ for an enter; `limit` caps the components told.
  void Deliver(Collider2D& self, Collider2D& other, bool enter, std::size_t entering, std::size_t limit = SIZE_MAX) {
    GameObject* go = self.gameObject();
    if (!go) return;
    // Components added by a handler hear from the next report on.
    std::size_t count = std::min(go->components().size(), limit);
    for (std::size_t i = 0; i < count && i < go->components().size(); ++i) {
      Component* c = go->components()[i].get();
      if (enter) {
        // A handler that ended the contact spares the rest an enter that is over.
        if (delivering_[entering].ended) return;
        delivering_[entering].heard = i + 1;
      }
      if (!c || c->destroyed() || !(enter ? c->hearsTriggerEnter() : c->hearsTriggerExit())) continue;
      if (enter)
        detail::RunGuarded("OnTriggerEnter2D", go->name(), [c, &other] { c->OnTriggerEnter2D(other); });
      else
        detail::RunGuarded("OnTriggerExit2D", go->name(), [c, &other] { c->OnTriggerExit2D(other); });
    }
  }

  PhysicsWorld& world_;
  std::vector<Delivering> delivering_;
};

struct State {
  PhysicsWorld world;
  TriggerDispatch dispatch{world};
  std::vector<Collider2D*> colliders;
  std::vector<Rigidbody2D*> bodies;
  std::vector<PhysicsHandle> ending;  // scratch: colliders of destroyed objects
  std::vector<Vector2> bodyStart;     // scratch: body positions before the move
  unsigned bodyEpoch = 1;
  // Recent body changes by epoch, so that a spawn elsewhere does not send
  // every collider to look its body up again.
  struct BodyChange {
    const Rigidbody2D* removed = nullptr;
    const Transform* added = nullptr;
  };
  static constexpr unsigned kChanges = 64;
  std::array<BodyChange, kChanges> changes{};
  unsigned oldestChange = 1;  // first epoch still in `changes`
  void NoteChange(const Rigidbody2D* removed, const Transform* added) {
    ++bodyEpoch;
    changes[bodyEpoch % kChanges] = {removed, added};
    if (bodyEpoch - oldestChange >= kChanges) oldestChange = bodyEpoch - kChanges + 1;
  }
  bool simulating = false;

  State() {
    world.SetListener(&dispatch);
    AddFrameHook(FramePhase::PhysicsStep, [](const FrameTimes& t) { Physics2D::Simulate(t.deltaTime); });
  }
  void Reset() {
    world.Clear();
    colliders.clear();
    bodies.clear();
    ++bodyEpoch;
    oldestChange = bodyEpoch + 1;  // nothing before the reset can be replayed
    simulating = false;
    dispatch.silent = false;
  }
};

State& S() {
  static State state;
  return state;
}

bool Gone(const Component* c) { return c->destroyed() || !c->gameObject() || c->gameObject()->destroyed(); }

}  // namespace

void Physics2D::IgnoreLayerCollision(int layerA, int layerB, bool ignore) {
  S().world.SetLayersMeet(layerA, layerB, !ignore);
}

bool Physics2D::GetIgnoreLayerCollision(int layerA, int layerB) { return !S().world.LayersMeet(layerA, layerB); }

void Physics2D::SetLayerPush(int layerA, int layerB, bool push) { S().world.SetLayersPush(layerA, layerB, push); }

bool Physics2D::GetLayerPush(int layerA, int layerB) { return S().world.LayersPush(layerA, layerB); }

std::size_t Physics2D::colliderCount() { return S().colliders.size(); }

std::size_t Physics2D::contactCount() { return S().world.PairCount(); }

PhysicsWorld& Physics2D::world() { return S().world; }

unsigned Physics2D::bodyEpoch() { return S().bodyEpoch; }

bool Physics2D::BodyChangeAt(unsigned epoch, const Rigidbody2D*& removed, const Transform*& added) {
  const State& s = S();
  if (epoch < s.oldestChange || epoch > s.bodyEpoch) return false;
  const auto& c = s.changes[epoch % State::kChanges];
  removed = c.removed;
  added = c.added;
  return true;
}

void Physics2D::Add(Collider2D* collider) {
  State& s = S();
  collider->listIndex_ = static_cast<int>(s.colliders.size());
  s.colliders.push_back(collider);
}

void Physics2D::Remove(Collider2D* collider) {
  State& s = S();
  int i = collider->listIndex_;
  if (i >= 0 && i < static_cast<int>(s.colliders.size()) && s.colliders[i] == collider) {
    s.colliders[i] = s.colliders.back();
    s.colliders[i]->listIndex_ = i;
    s.colliders.pop_back();
  }
  collider->listIndex_ = -1;
}

void Physics2D::Add(Rigidbody2D* body) {
  State& s = S();
  body->listIndex_ = static_cast<int>(s.bodies.size());
  s.bodies.push_back(body);
  s.NoteChange(nullptr, body->transform());
}

void Physics2D::Remove(Rigidbody2D* body) {
  State& s = S();
  int i = body->listIndex_;
  if (i >= 0 && i < static_cast<int>(s.bodies.size()) && s.bodies[i] == body) {
    s.bodies[i] = s.bodies.back();
    s.bodies[i]->listIndex_ = i;
    s.bodies.pop_back();
  }
  body->listIndex_ = -1;
  s.NoteChange(body, nullptr);
}

void Physics2D::Simulate(float dt) {
  State& s = S();
  if (s.simulating) {
    Log::Warning("Physics2D: a physics step was asked for inside a trigger report; ignored");
    return;
  }
  s.simulating = true;
  struct Done {
    State& s;
    ~Done() { s.simulating = false; }
  } done{s};
  PhysicsWorld& w = s.world;

  // Objects destroyed since the last step leave their contacts now, while
  // they are still in memory (their disable hooks come with the destruction).
  s.ending.clear();
  for (Collider2D* c : s.colliders)
    if (Gone(c) && w.IsColliderActive(c->handle_)) s.ending.push_back(c->handle_);
  for (PhysicsHandle h : s.ending) w.SetColliderActive(h, false);

  s.bodyStart.resize(s.bodies.size());
  for (std::size_t i = 0; i < s.bodies.size(); ++i) {
    Rigidbody2D* b = s.bodies[i];
    Vector3 p = b->transform()->position();
    s.bodyStart[i] = {p.x, p.y};
    const bool dynamic = b->type_ == RigidbodyType2D::Dynamic;
    if (!std::isfinite(p.x) || !std::isfinite(p.y) ||
        (dynamic && (!std::isfinite(b->velocity_.x) || !std::isfinite(b->velocity_.y)))) {
      // Left out of this step: it stands still, and nothing is written back.
      if (!b->warned_)
        Log::Warning("Rigidbody2D on \"" + b->gameObject()->name() +
                     "\": position or velocity is not a number; left out of physics");
      b->warned_ = true;
      s.bodyStart[i] = {std::nanf(""), std::nanf("")};
      w.SetBodyType(b->handle_, BodyType::Static);
      w.SetVelocity(b->handle_, 0, 0);
      continue;
    }
    w.SetBodyType(b->handle_, dynamic                                  ? BodyType::Dynamic
                              : b->type_ == RigidbodyType2D::Kinematic ? BodyType::Kinematic
                                                                       : BodyType::Static);
    w.SetBodyPosition(b->handle_, p.x, p.y);
    if (dynamic)
      w.SetVelocity(b->handle_, b->velocity_.x, b->velocity_.y);
    else
      w.SetVelocity(b->handle_, 0, 0);
  }
  for (Collider2D* c : s.colliders)
    if (!Gone(c)) c->Sync(w, s.bodyEpoch);

  w.Move(dt);

  // Positions go back to the transforms before any report, so that handlers
  // see where the bodies are and may move them on.
  for (std::size_t i = 0; i < s.bodies.size(); ++i) {
    Rigidbody2D* b = s.bodies[i];
    if (b->type_ != RigidbodyType2D::Dynamic || std::isnan(s.bodyStart[i].x)) continue;
    float x, y, vx, vy;
    w.GetBodyPosition(b->handle_, x, y);
    w.GetVelocity(b->handle_, vx, vy);
    b->velocity_ = {vx, vy};
    if (x == s.bodyStart[i].x && y == s.bodyStart[i].y) continue;
    Transform* t = b->transform();
    t->SetPosition({x, y, t->position().z});
  }

  w.UpdateContacts();
}

void Physics2D::DestroySilently(PhysicsHandle collider) {
  State& s = S();
  s.dispatch.silent = true;
  s.world.DestroyCollider(collider);
  s.dispatch.silent = false;
}

void RegisterPhysics2DTypes() {
  RegisterReset([] { S().Reset(); });
}

}  // namespace engine

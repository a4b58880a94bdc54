#pragma once

#include <cstdint>
#include <vector>

#include "engine/physics/Shape.h"
#include "engine/physics/SweepAndPrune.h"
#include "engine/physics/UniformGrid.h"

namespace engine {

enum class BodyType : std::uint8_t { Static, Kinematic, Dynamic };

// Slot index plus generation: a handle to a removed body or collider reads as dead.
struct PhysicsHandle {
  std::uint32_t index = UINT32_MAX;
  std::uint32_t generation = 0;
  explicit operator bool() const { return index != UINT32_MAX; }
  friend bool operator==(PhysicsHandle, PhysicsHandle) = default;
};

// Told of contact starts and ends. A pair is reported in a stable order: `a`
// is the collider added to the world first.
class ContactListener {
 public:
  virtual ~ContactListener() = default;
  virtual void OnContactEnter(PhysicsHandle a, PhysicsHandle b) = 0;
  virtual void OnContactExit(PhysicsHandle a, PhysicsHandle b) = 0;
};

// The arena's physics, free of the object model: shapes given in world space,
// bodies moved by velocity, dynamic bodies pushed out of solid shapes, and
// sets of overlapping pairs (where at least one side is a trigger) diffed at
// each step into enter and exit reports. A trigger that moved farther than
// its own size since the last step also meets what its path crossed, when
// the two were not touching: an enter in that step, the exit at the next.
class PhysicsWorld {
 public:
  static constexpr int kLayers = 32;
  // Group bit of colliders without a body; groups set by callers stay below it.
  static constexpr std::uint64_t kOwnGroup = 1ull << 62;

  PhysicsWorld();

  PhysicsHandle CreateBody(BodyType type, float x, float y);
  void DestroyBody(PhysicsHandle body);
  bool IsAlive(PhysicsHandle body) const;
  void SetBodyType(PhysicsHandle body, BodyType type);
  BodyType GetBodyType(PhysicsHandle body) const;
  // Moves the body without sweeping; its colliders are expected to be set again.
  void SetBodyPosition(PhysicsHandle body, float x, float y);
  void GetBodyPosition(PhysicsHandle body, float& x, float& y) const;
  void SetVelocity(PhysicsHandle body, float vx, float vy);
  void GetVelocity(PhysicsHandle body, float& vx, float& vy) const;

  // A new collider is active at once and seen from the next step on.
  PhysicsHandle CreateCollider(const WorldShape& shape, void* user = nullptr);
  // Ends the collider's contacts (exits to the listener) and frees it.
  void DestroyCollider(PhysicsHandle collider);
  bool IsColliderAlive(PhysicsHandle collider) const;
  // Inline, as SyncCollider: called for every collider or report in a step.
  void* UserData(PhysicsHandle collider) const {
    // Still readable while a destroyed collider's last exits are heard.
    if (collider.index >= colliders_.size()) return nullptr;
    const Collider& c = colliders_[collider.index];
    return c.alive && c.generation == collider.generation ? c.user : nullptr;
  }
  void SetShape(PhysicsHandle collider, const WorldShape& shape);
  const WorldShape& GetShape(PhysicsHandle collider) const;
  void SetTrigger(PhysicsHandle collider, bool trigger);
  void SetLayer(PhysicsHandle collider, int layer);
  // Colliders under one body never touch; without a body, colliders with the
  // same non-zero group never touch either.
  void SetColliderBody(PhysicsHandle collider, PhysicsHandle body);
  PhysicsHandle ColliderBody(PhysicsHandle collider) const;
  void SetGroup(PhysicsHandle collider, std::uint64_t group);
  // SetColliderBody, SetGroup (when `setGroup`), SetTrigger, SetLayer and
  // SetShape at once (a null `shape` keeps the one it has): what an
  // object-bound collider refreshes every step.
  void SyncCollider(PhysicsHandle collider, PhysicsHandle body, bool setGroup, std::uint64_t group, bool trigger,
                    int layer, const WorldShape* shape) {
    Collider* c = GetCollider(collider);
    if (!c) return;
    const std::uint32_t target = GetBody(body) ? body.index : UINT32_MAX;
    if (c->body != target) SetColliderBody(collider, body);
    if (setGroup) c->group = group & (kOwnGroup - 1);
    c->trigger = trigger;
    c->layer = static_cast<std::uint8_t>(layer & (kLayers - 1));
    if (shape) c->shape = *shape;
  }
  // Inactive colliders take no part; deactivating ends contacts with exits,
  // and activating again inside another reports a new enter at the next step.
  void SetColliderActive(PhysicsHandle collider, bool active);
  bool IsColliderActive(PhysicsHandle collider) const;

  // Which layers meet (triggers and solid contacts); all pairs by default.
  void SetLayersMeet(int a, int b, bool meet);
  bool LayersMeet(int a, int b) const;
  // Whether two dynamic bodies on these layers push each other; off by default.
  void SetLayersPush(int a, int b, bool push);
  bool LayersPush(int a, int b) const;

  // Move, then UpdateContacts.
  void Step(float dt);
  // Integrate velocities and push dynamic bodies out of solid shapes.
  void Move(float dt);
  // Rebuild the overlap pairs and report exits then enters to the listener.
  void UpdateContacts();

  void SetListener(ContactListener* listener) { listener_ = listener; }
  // True while the pair's enter has been reported and no exit since.
  bool AreTouching(PhysicsHandle a, PhysicsHandle b) const;
  std::size_t PairCount() const { return pairs_.size(); }
  std::size_t ColliderCount() const { return colliderCount_; }

  // Drops everything (bodies, colliders, pairs, layer settings) without reports.
  void Clear();

 private:
  struct Body {
    std::uint32_t generation = 0;
    bool alive = false;
    BodyType type = BodyType::Static;
    float x = 0, y = 0, vx = 0, vy = 0;
    std::uint32_t firstCollider = UINT32_MAX;  // a list through Collider::nextInBody
  };
  struct Collider {
    std::uint32_t generation = 0;
    bool alive = false;
    bool active = false;
    bool trigger = false;
    bool doomed = false;         // destroyed while its exits are being heard
    int ending = 0;              // EndContacts calls in progress for it
    std::uint32_t contacts = 0;  // live pairs it is in
    std::uint8_t layer = 0;
    std::uint32_t serial = 0;  // order of creation; orders the reports
    bool hasLast = false;      // lastX, lastY hold where the last step saw it
    std::uint32_t body = UINT32_MAX;
    std::uint32_t nextInBody = UINT32_MAX, prevInBody = UINT32_MAX;
    std::uint64_t group = 0;
    void* user = nullptr;
    float lastX = 0, lastY = 0;
    float sweepX = 0, sweepY = 0;  // this step's path, when it is swept
    WorldShape shape;
  };
  struct Pair {
    std::uint64_t key;   // low serial << 32 | high serial
    std::uint32_t a, b;  // collider slots, a has the lower serial
    bool reported;       // its enter has been delivered
  };
  struct Event {
    Pair pair;
    bool enter;
    bool done;
  };

  // Inline: looked up several times per body and collider in every step.
  Body* GetBody(PhysicsHandle h) {
    if (h.index >= bodies_.size()) return nullptr;
    Body& b = bodies_[h.index];
    return b.alive && b.generation == h.generation ? &b : nullptr;
  }
  const Body* GetBody(PhysicsHandle h) const { return const_cast<PhysicsWorld*>(this)->GetBody(h); }
  Collider* GetCollider(PhysicsHandle h) {
    if (h.index >= colliders_.size()) return nullptr;
    Collider& c = colliders_[h.index];
    return c.alive && !c.doomed && c.generation == h.generation ? &c : nullptr;
  }
  const Collider* GetCollider(PhysicsHandle h) const { return const_cast<PhysicsWorld*>(this)->GetCollider(h); }
  std::uint64_t GroupOf(std::uint32_t collider) const;
  bool Solid(const Collider& c) const { return c.active && !c.trigger; }
  bool DynamicBody(std::uint32_t body) const { return body != UINT32_MAX && bodies_[body].type == BodyType::Dynamic; }
  void MoveBody(std::uint32_t body, float dx, float dy);
  void Attach(std::uint32_t collider, std::uint32_t body);
  void Detach(std::uint32_t collider);
  void Integrate(float dt);
  void PushOut();
  void BuildPushPairs(std::uint32_t dynamicLayers, std::uint32_t fixedLayers);
  // The candidates when bodies push no bodies and few fixed solids are
  // about; false (nothing built) when there are more.
  bool FewFixedPushPairs(std::uint32_t fixedLayers);
  void BuildPairs();
  void Dispatch();
  void EndContacts(std::uint32_t collider);
  void Free(std::uint32_t collider);
  bool PairAlive(const Pair& p) const;
  // The live pairs: a dense array, found by key through an open-addressing
  // table of indices into it (0: empty slot).
  struct LivePair {
    Pair pair;
    std::uint32_t seen;  // its place in seen_, when the last step met it
    // A pair of circles deep inside each other stays so until the two have
    // drifted (moved, grown or shrunk) by `budget` between them: until then
    // the walk skips it and it needs no stamp. Its mark's owner holds its bit.
    double budget;
  };
  // Beside each live pair, what the end of a step reads of every pair: kept
  // apart, that scan streams through a sixth of the bytes.
  struct Mark {
    std::uint32_t stamp;
    std::uint32_t owner;  // UINT32_MAX: not sure
  };
  Pair* FindPair(std::uint64_t key);
  const Pair* FindPair(std::uint64_t key) const;
  std::size_t SlotOf(std::uint64_t key) const;
  std::size_t Home(std::uint64_t key) const;
  // `slot` is SlotOf(pair.key), found empty.
  LivePair& InsertPair(const Pair& pair, std::size_t slot);
  void ErasePair(std::uint64_t key);
  PhysicsHandle HandleOf(std::uint32_t collider) const { return {collider, colliders_[collider].generation}; }

  std::vector<Body> bodies_;
  std::vector<std::uint32_t> freeBodies_;
  std::vector<Collider> colliders_;
  std::vector<std::uint32_t> freeColliders_;
  std::size_t colliderCount_ = 0;
  std::uint32_t nextSerial_ = 1;
  std::uint32_t generationBase_ = 0;  // stale handles from before a Clear stay dead
  std::uint32_t meet_[kLayers];
  std::uint32_t push_[kLayers];

  SweepAndPrune pushPhase_;  // solid shapes, for push-out
  UniformGrid grid_;         // all active shapes, for contacts
  std::vector<LivePair> pairs_;
  std::vector<Mark> marks_;               // side by side with pairs_
  std::vector<std::uint32_t> pairTable_;  // size a power of two, at most half full
  std::uint32_t stamp_ = 0;
  // The pairs the broad phase met in the last step, in its order, with their
  // place in pairs_ then (checked by key: erasing moves pairs).
  struct Seen {
    std::uint64_t key;
    std::uint32_t index;
  };
  // How far ahead of the expected pair a lookup searches: a pair gone since
  // the last step is skipped over.
  static constexpr std::size_t kSeenLookahead = 3;
  std::vector<Seen> seen_, seenNext_;
  std::size_t seenAt_ = 0;
  // What the pair test reads of each active collider, set at each step
  // before the pairs are found; indexed by collider slot.
  struct Hot {
    float cx, cy, radius, minX, minY, maxX, maxY, sweepX, sweepY;
    std::uint64_t group;
    std::uint32_t serial;
    bool trigger, circle;
    std::uint8_t layer;
  };
  std::vector<Hot> hot_;
  // Sure pairs: per collider slot, how far it has drifted while in any (a bound
  // on how much any overlap margin of it can have shrunk), the stamp of a
  // step in which something else about it changed, and its set of sure
  // partners (an index into sureBits_, each set sureWords_ words long).
  std::vector<double> drift_;
  std::vector<std::uint32_t> reset_;
  std::vector<std::uint32_t> held_;  // how many sure pairs it is in
  std::vector<std::uint32_t> sureSet_;
  std::vector<std::uint64_t> sureBits_;
  std::size_t sureWords_ = 0;
  std::uint32_t sureSets_ = 0;
  bool meetChanged_ = false;
  double sureFloor_ = 0;  // at most the least slack of any sure pair
  // How deep two circles are inside each other, bounds included; not
  // positive when they may not overlap.
  static float SureDepth(const Hot& a, const Hot& b);
  void SetSure(LivePair& live, std::uint32_t owner, double budget);
  void ClearSure(LivePair& live);
  void FitSureSets();
  std::vector<Pair> enters_;
  std::vector<std::uint32_t> solids_;
  // Push-out candidates: `a` is on a dynamic body; `bodyB` only when both are.
  struct PushPair {
    std::uint32_t a, b;
    std::uint32_t bodyA, bodyB;
    bool bothDynamic;
  };
  std::vector<PushPair> pushPairs_;
  struct PushItem {
    float minX, maxX, minY, maxY;
    std::uint32_t rank;  // place among the solids, as inserted into the sweep
    std::uint32_t collider;
  };
  struct FoundPush {
    PushItem first, second;  // in the sweep's order
    std::uint32_t dynamic, fixed;
  };
  std::vector<PushItem> fewFixed_, fewDynamic_;
  std::vector<FoundPush> fewFound_;
  // What the push-out passes read of a candidate's two shapes, side by side.
  struct PushShapes {
    float aMinX, aMaxX, aMinY, aMaxY, bMinX, bMaxX, bMinY, bMaxY;
    float acx, acy, bcx, bcy, reach;
    bool circles;
  };
  std::vector<PushShapes> pushShapes_;
  std::vector<float> shiftX_, shiftY_;  // per body: how far push-out moved it this step
  std::vector<Event> events_;
  std::size_t dispatchAt_ = 0;
  bool dispatching_ = false;
  std::vector<std::vector<Pair>> endScratch_;  // one per nesting level of EndContacts
  int endDepth_ = 0;
  ContactListener* listener_ = nullptr;
};

}  // namespace engine

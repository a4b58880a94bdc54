#include "engine/physics/PhysicsWorld.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <limits>
#include <utility>

namespace engine {
namespace {
constexpr std::uint32_t kNone = UINT32_MAX;
constexpr std::uint64_t kBodyGroup = 1ull << 63;
constexpr int kPushPasses = 4;
// How far push-out candidates reach beyond a dynamic collider's bounds. They
// are found once a step; a contact made during the passes beyond this reach
// is resolved at the next step.
constexpr float kPushMargin = 2.0f;

bool ByKey(const auto& x, const auto& y) { return x.key < y.key; }
}  // namespace

PhysicsWorld::PhysicsWorld() { Clear(); }

void PhysicsWorld::Clear() {
  generationBase_ += 1u << 16;
  bodies_.clear();
  freeBodies_.clear();
  colliders_.clear();
  freeColliders_.clear();
  colliderCount_ = 0;
  nextSerial_ = 1;
  for (int i = 0; i < kLayers; ++i) {
    meet_[i] = UINT32_MAX;
    push_[i] = 0;
  }
  pairs_.clear();
  marks_.clear();
  pairTable_.assign(64, 0);
  seen_.clear();
  seenNext_.clear();
  enters_.clear();
  events_.clear();
  dispatching_ = false;
  dispatchAt_ = 0;
  endDepth_ = 0;
  pushPhase_.Clear();
  grid_.Clear();
  hot_.clear();
  drift_.clear();
  reset_.clear();
  held_.clear();
  sureSet_.clear();
  sureBits_.clear();
  sureWords_ = 0;
  sureSets_ = 0;
  meetChanged_ = false;
  sureFloor_ = std::numeric_limits<double>::infinity();
}

// ---- bodies -----------------------------------------------------------------

PhysicsHandle PhysicsWorld::CreateBody(BodyType type, float x, float y) {
  std::uint32_t index;
  if (!freeBodies_.empty()) {
    index = freeBodies_.back();
    freeBodies_.pop_back();
  } else {
    index = static_cast<std::uint32_t>(bodies_.size());
    bodies_.emplace_back();
    bodies_.back().generation = generationBase_;
  }
  Body& b = bodies_[index];
  b.alive = true;
  b.type = type;
  b.x = x;
  b.y = y;
  b.vx = b.vy = 0;
  b.firstCollider = kNone;
  return {index, b.generation};
}

void PhysicsWorld::DestroyBody(PhysicsHandle body) {
  Body* b = GetBody(body);
  if (!b) return;
  for (std::uint32_t c = b->firstCollider; c != kNone;) {
    Collider& col = colliders_[c];
    c = col.nextInBody;
    col.body = col.nextInBody = col.prevInBody = kNone;
  }
  b->firstCollider = kNone;
  b->alive = false;
  ++b->generation;
  freeBodies_.push_back(body.index);
}

bool PhysicsWorld::IsAlive(PhysicsHandle body) const { return GetBody(body) != nullptr; }

void PhysicsWorld::SetBodyType(PhysicsHandle body, BodyType type) {
  if (Body* b = GetBody(body)) b->type = type;
}

BodyType PhysicsWorld::GetBodyType(PhysicsHandle body) const {
  const Body* b = GetBody(body);
  return b ? b->type : BodyType::Static;
}

void PhysicsWorld::SetBodyPosition(PhysicsHandle body, float x, float y) {
  if (Body* b = GetBody(body)) {
    b->x = x;
    b->y = y;
  }
}

void PhysicsWorld::GetBodyPosition(PhysicsHandle body, float& x, float& y) const {
  const Body* b = GetBody(body);
  x = b ? b->x : 0;
  y = b ? b->y : 0;
}

void PhysicsWorld::SetVelocity(PhysicsHandle body, float vx, float vy) {
  if (Body* b = GetBody(body)) {
    b->vx = vx;
    b->vy = vy;
  }
}

void PhysicsWorld::GetVelocity(PhysicsHandle body, float& vx, float& vy) const {
  const Body* b = GetBody(body);
  vx = b ? b->vx : 0;
  vy = b ? b->vy : 0;
}

void PhysicsWorld::MoveBody(std::uint32_t body, float dx, float dy) {
  Body& b = bodies_[body];
  b.x += dx;
  b.y += dy;
  for (std::uint32_t c = b.firstCollider; c != kNone; c = colliders_[c].nextInBody)
    colliders_[c].shape.Translate(dx, dy);
}

// ---- colliders --------------------------------------------------------------

PhysicsHandle PhysicsWorld::CreateCollider(const WorldShape& shape, void* user) {
  std::uint32_t index;
  if (!freeColliders_.empty()) {
    index = freeColliders_.back();
    freeColliders_.pop_back();
  } else {
    index = static_cast<std::uint32_t>(colliders_.size());
    colliders_.emplace_back();
    colliders_.back().generation = generationBase_;
  }
  Collider& c = colliders_[index];
  std::uint32_t generation = c.generation;
  c = Collider{};
  c.generation = generation;
  c.alive = true;
  c.active = true;
  c.serial = nextSerial_++;
  c.user = user;
  c.shape = shape;
  ++colliderCount_;
  return {index, generation};
}

void PhysicsWorld::DestroyCollider(PhysicsHandle collider) {
  Collider* c = GetCollider(collider);
  if (!c) return;
  c->doomed = true;
  if (c->active) {
    // Frees it once its exits are out (EndContacts sees it doomed).
    c->active = false;
    EndContacts(collider.index);
  } else if (c->ending == 0) {
    Free(collider.index);
  }
  // Otherwise its exits are being delivered right now; that call frees it.
}

void PhysicsWorld::Free(std::uint32_t index) {
  Collider& c = colliders_[index];
  Detach(index);
  c.alive = false;
  c.doomed = false;
  c.user = nullptr;
  ++c.generation;
  --colliderCount_;
  freeColliders_.push_back(index);
}

bool PhysicsWorld::IsColliderAlive(PhysicsHandle collider) const { return GetCollider(collider) != nullptr; }

void PhysicsWorld::SetShape(PhysicsHandle collider, const WorldShape& shape) {
  if (Collider* c = GetCollider(collider)) c->shape = shape;
}

const WorldShape& PhysicsWorld::GetShape(PhysicsHandle collider) const {
  static const WorldShape none;
  const Collider* c = GetCollider(collider);
  return c ? c->shape : none;
}

void PhysicsWorld::SetTrigger(PhysicsHandle collider, bool trigger) {
  if (Collider* c = GetCollider(collider)) c->trigger = trigger;
}

void PhysicsWorld::SetLayer(PhysicsHandle collider, int layer) {
  if (Collider* c = GetCollider(collider)) c->layer = static_cast<std::uint8_t>(layer & (kLayers - 1));
}

void PhysicsWorld::Detach(std::uint32_t collider) {
  Collider& c = colliders_[collider];
  if (c.body == kNone) return;
  if (c.prevInBody != kNone)
    colliders_[c.prevInBody].nextInBody = c.nextInBody;
  else
    bodies_[c.body].firstCollider = c.nextInBody;
  if (c.nextInBody != kNone) colliders_[c.nextInBody].prevInBody = c.prevInBody;
  c.body = c.nextInBody = c.prevInBody = kNone;
}

void PhysicsWorld::Attach(std::uint32_t collider, std::uint32_t body) {
  // Linked through the colliders: no allocation when a pooled object comes back.
  Collider& c = colliders_[collider];
  Body& b = bodies_[body];
  c.body = body;
  c.prevInBody = kNone;
  c.nextInBody = b.firstCollider;
  if (b.firstCollider != kNone) colliders_[b.firstCollider].prevInBody = collider;
  b.firstCollider = collider;
}

void PhysicsWorld::SetColliderBody(PhysicsHandle collider, PhysicsHandle body) {
  Collider* c = GetCollider(collider);
  if (!c) return;
  Body* b = GetBody(body);
  std::uint32_t target = b ? body.index : kNone;
  if (c->body == target) return;
  Detach(collider.index);
  if (b) Attach(collider.index, target);
}

PhysicsHandle PhysicsWorld::ColliderBody(PhysicsHandle collider) const {
  const Collider* c = GetCollider(collider);
  if (!c || c->body == kNone) return {};
  return {c->body, bodies_[c->body].generation};
}

void PhysicsWorld::SetGroup(PhysicsHandle collider, std::uint64_t group) {
  if (Collider* c = GetCollider(collider)) c->group = group & (kOwnGroup - 1);
}

void PhysicsWorld::SetColliderActive(PhysicsHandle collider, bool active) {
  Collider* c = GetCollider(collider);
  if (!c || c->active == active) return;
  c->active = active;
  c->hasLast = false;  // back elsewhere: no path from where it left
  if (!active) EndContacts(collider.index);
}

bool PhysicsWorld::IsColliderActive(PhysicsHandle collider) const {
  const Collider* c = GetCollider(collider);
  return c && c->active;
}

std::uint64_t PhysicsWorld::GroupOf(std::uint32_t collider) const {
  const Collider& c = colliders_[collider];
  if (c.body != kNone) return kBodyGroup | c.body;
  if (c.group != 0) return c.group;
  return kOwnGroup | collider;
}

// ---- layers -----------------------------------------------------------------

void PhysicsWorld::SetLayersMeet(int a, int b, bool meet) {
  a &= kLayers - 1;
  b &= kLayers - 1;
  meetChanged_ = true;  // pairs held sure may no longer meet
  if (meet) {
    meet_[a] |= 1u << b;
    meet_[b] |= 1u << a;
  } else {
    meet_[a] &= ~(1u << b);
    meet_[b] &= ~(1u << a);
  }
}

bool PhysicsWorld::LayersMeet(int a, int b) const { return (meet_[a & (kLayers - 1)] >> (b & (kLayers - 1))) & 1u; }

void PhysicsWorld::SetLayersPush(int a, int b, bool push) {
  a &= kLayers - 1;
  b &= kLayers - 1;
  if (push) {
    push_[a] |= 1u << b;
    push_[b] |= 1u << a;
  } else {
    push_[a] &= ~(1u << b);
    push_[b] &= ~(1u << a);
  }
}

bool PhysicsWorld::LayersPush(int a, int b) const { return (push_[a & (kLayers - 1)] >> (b & (kLayers - 1))) & 1u; }

// ---- the step ---------------------------------------------------------------

void PhysicsWorld::Step(float dt) {
  Move(dt);
  UpdateContacts();
}

void PhysicsWorld::Move(float dt) {
  if (dispatching_) return;  // a listener cannot step the world it is hearing from
  // The solid shapes for push-out; a collider new to the steps starts its
  // path where it stands now.
  solids_.clear();
  for (std::uint32_t i = 0; i < colliders_.size(); ++i) {
    Collider& c = colliders_[i];
    if (!c.alive || !c.active) continue;
    if (!c.hasLast) {
      c.lastX = c.shape.cx;
      c.lastY = c.shape.cy;
      c.hasLast = true;
    }
    if (!c.trigger) solids_.push_back(i);
  }
  Integrate(dt);
  PushOut();
}

void PhysicsWorld::UpdateContacts() {
  if (dispatching_) return;
  BuildPairs();
  Dispatch();
}

void PhysicsWorld::Integrate(float dt) {
  for (std::uint32_t i = 0; i < bodies_.size(); ++i) {
    const Body& b = bodies_[i];
    if (!b.alive || b.type != BodyType::Dynamic || (b.vx == 0 && b.vy == 0)) continue;
    MoveBody(i, b.vx * dt, b.vy * dt);
  }
}

void PhysicsWorld::PushOut() {
  // Nothing to search when no dynamic solid meets a fixed solid's layer or
  // pushes another dynamic one.
  std::uint32_t dynamicLayers = 0, fixedLayers = 0;
  for (std::uint32_t i : solids_) {
    const Collider& c = colliders_[i];
    (DynamicBody(c.body) ? dynamicLayers : fixedLayers) |= 1u << c.layer;
  }
  bool any = false;
  for (std::uint32_t m = dynamicLayers; m && !any; m &= m - 1) {
    const int layer = std::countr_zero(m);
    any = (meet_[layer] & fixedLayers) || (meet_[layer] & push_[layer] & dynamicLayers);
  }
  if (!any) return;
  BuildPushPairs(dynamicLayers, fixedLayers);
  if (pushPairs_.empty()) return;

  // Contacts are resolved one after another; a few passes settle a body
  // wedged between two walls (an arena corner). The shifts stay on the
  // bodies and reach their colliders once, after the passes.
  shiftX_.assign(bodies_.size(), 0.0f);
  shiftY_.assign(bodies_.size(), 0.0f);
  // The passes read both shapes of every candidate up to four times: packed
  // side by side once, they stream instead of hopping across the colliders.
  pushShapes_.resize(pushPairs_.size());
  for (std::size_t i = 0; i < pushPairs_.size(); ++i) {
    const WorldShape& sa = colliders_[pushPairs_[i].a].shape;
    const WorldShape& sb = colliders_[pushPairs_[i].b].shape;
    pushShapes_[i] = {sa.minX,
                      sa.maxX,
                      sa.minY,
                      sa.maxY,
                      sb.minX,
                      sb.maxX,
                      sb.minY,
                      sb.maxY,
                      sa.cx,
                      sa.cy,
                      sb.cx,
                      sb.cy,
                      sa.radius + sb.radius,
                      sa.kind == ShapeKind::Circle && sb.kind == ShapeKind::Circle};
  }
  for (int pass = 0; pass < kPushPasses; ++pass) {
    bool moved = false;
    for (std::size_t i = 0; i < pushPairs_.size(); ++i) {
      const PushPair& pp = pushPairs_[i];
      const PushShapes& s = pushShapes_[i];
      float ox = shiftX_[pp.bodyA], oy = shiftY_[pp.bodyA];
      if (pp.bothDynamic) {
        ox -= shiftX_[pp.bodyB];
        oy -= shiftY_[pp.bodyB];
      }
      // Most candidates are apart: their bounds say so without a call.
      if (s.aMaxX + ox < s.bMinX || s.bMaxX < s.aMinX + ox || s.aMaxY + oy < s.bMinY || s.bMaxY < s.aMinY + oy)
        continue;
      Penetration p;
      if (s.circles) {
        // A crowd is mostly circles: tested here, without copying the shape.
        const float dx = s.acx + ox - s.bcx, dy = s.acy + oy - s.bcy;
        const float reach = s.reach;
        const float d2 = dx * dx + dy * dy;
        if (!(d2 < reach * reach)) continue;
        const float d = std::sqrt(d2);
        if (d > 1e-6f) {
          p.nx = dx / d;
          p.ny = dy / d;
        } else {
          p.nx = 0;
          p.ny = 1;
        }
        p.depth = reach - d;
      } else {
        WorldShape at = colliders_[pp.a].shape;
        at.Translate(ox, oy);
        if (!ShapesPenetrate(at, colliders_[pp.b].shape, p)) continue;
      }
      float share = pp.bothDynamic ? 0.5f : 1.0f;
      // The other body moves by exactly the opposite amount: a negated
      // factor rounds to the negated product.
      const float mx = p.nx * p.depth * share, my = p.ny * p.depth * share;
      auto shift = [&](std::uint32_t body, float nx, float ny, float dx, float dy) {
        shiftX_[body] += dx;
        shiftY_[body] += dy;
        // Keep the sliding part of the velocity, drop the part into the wall.
        Body& bd = bodies_[body];
        float into = bd.vx * nx + bd.vy * ny;
        if (into < 0) {
          bd.vx -= into * nx;
          bd.vy -= into * ny;
        }
      };
      shift(pp.bodyA, p.nx, p.ny, mx, my);
      if (pp.bothDynamic) shift(pp.bodyB, -p.nx, -p.ny, -mx, -my);
      moved = true;
    }
    if (!moved) break;
  }
  for (std::uint32_t i = 0; i < bodies_.size(); ++i)
    if (shiftX_[i] != 0 || shiftY_[i] != 0) MoveBody(i, shiftX_[i], shiftY_[i]);
}

void PhysicsWorld::BuildPushPairs(std::uint32_t dynamicLayers, std::uint32_t fixedLayers) {
  bool bodiesPush = false;
  for (std::uint32_t m = dynamicLayers; m && !bodiesPush; m &= m - 1) {
    const int layer = std::countr_zero(m);
    bodiesPush = (meet_[layer] & push_[layer] & dynamicLayers) != 0;
  }
  if (!bodiesPush && FewFixedPushPairs(fixedLayers)) return;
  // Dynamic bodies get categories 32 … 63, so that two of them pair only
  // where their layers push, and two others never pair. Their bounds are
  // widened so that pairs they come into during the passes are among the
  // candidates.
  pushPhase_.Clear();
  for (std::uint32_t i : solids_) {
    const Collider& c = colliders_[i];
    const WorldShape& s = c.shape;
    std::uint64_t meet = meet_[c.layer];
    if (DynamicBody(c.body)) {
      pushPhase_.Insert(i, s.minX - kPushMargin, s.minY - kPushMargin, s.maxX + kPushMargin, s.maxY + kPushMargin,
                        32 + c.layer, meet | (std::uint64_t{meet & push_[c.layer]} << 32), GroupOf(i));
    } else {
      pushPhase_.Insert(i, s.minX, s.minY, s.maxX, s.maxY, c.layer, meet << 32, GroupOf(i));
    }
  }
  pushPairs_.clear();
  // The categories already keep out pairs whose layers do not meet (or
  // push) and pairs without a dynamic body; the groups, colliders of one body.
  pushPhase_.ForEachPair([&](std::uint32_t a, std::uint32_t b) {
    bool da = DynamicBody(colliders_[a].body), db = DynamicBody(colliders_[b].body);
    if (!da) {
      std::swap(a, b);
      std::swap(da, db);
    }
    pushPairs_.push_back({a, b, colliders_[a].body, db ? colliders_[b].body : kNone, db});
  });
}

bool PhysicsWorld::FewFixedPushPairs(std::uint32_t fixedLayers) {
  // Bodies that do not push each other meet only the fixed solids (the
  // arena's walls): when those are few, each body is tested against each of
  // them, instead of sorting every solid. The pairs come out in the order
  // the sweep would give: by the lower (left edge, insert) of the two, then
  // by the other.
  constexpr std::size_t kFew = 8;
  pushPairs_.clear();
  fewFixed_.clear();
  fewDynamic_.clear();
  std::uint32_t rank = 0;
  for (std::uint32_t i : solids_) {
    const Collider& c = colliders_[i];
    const WorldShape& s = c.shape;
    const bool dynamic = DynamicBody(c.body);
    PushItem item{dynamic ? s.minX - kPushMargin : s.minX,
                  dynamic ? s.maxX + kPushMargin : s.maxX,
                  dynamic ? s.minY - kPushMargin : s.minY,
                  dynamic ? s.maxY + kPushMargin : s.maxY,
                  rank,
                  i};
    // As the sweep: a solid whose bounds are not numbers takes no part.
    if (!std::isfinite(item.minX) || !std::isfinite(item.minY) || !std::isfinite(item.maxX) ||
        !std::isfinite(item.maxY))
      continue;
    ++rank;
    if (!dynamic) {
      if (fewFixed_.size() == kFew) return false;
      fewFixed_.push_back(item);
    } else if (meet_[c.layer] & fixedLayers) {
      fewDynamic_.push_back(item);
    }
  }
  auto before = [](const PushItem& x, const PushItem& y) {
    return x.minX < y.minX || (x.minX == y.minX && x.rank < y.rank);
  };
  fewFound_.clear();
  for (const PushItem& d : fewDynamic_) {
    const Collider& cd = colliders_[d.collider];
    const std::uint32_t meets = meet_[cd.layer];
    for (const PushItem& f : fewFixed_) {
      const Collider& cf = colliders_[f.collider];
      if (!((meets >> cf.layer) & 1u)) continue;
      if (d.maxX < f.minX || f.maxX < d.minX || d.maxY < f.minY || f.maxY < d.minY) continue;
      if (GroupOf(d.collider) == GroupOf(f.collider)) continue;
      fewFound_.push_back(before(d, f) ? FoundPush{d, f, d.collider, f.collider}
                                       : FoundPush{f, d, d.collider, f.collider});
    }
  }
  std::sort(fewFound_.begin(), fewFound_.end(), [&](const FoundPush& x, const FoundPush& y) {
    if (x.first.rank != y.first.rank) return before(x.first, y.first);
    return before(x.second, y.second);
  });
  for (const FoundPush& p : fewFound_)
    pushPairs_.push_back({p.dynamic, p.fixed, colliders_[p.dynamic].body, kNone, false});
  return true;
}

void PhysicsWorld::BuildPairs() {
  grid_.Clear();
  // Sized by every collider, active or not: shots coming out of a pool in
  // greater numbers than before need no more room.
  grid_.Reserve(colliders_.size());
  if (hot_.size() < colliders_.size()) hot_.resize(colliders_.size());
  FitSureSets();
  // Pairs seen this step get this step's stamp; new ones are entered.
  ++stamp_;
  // Pairs are held sure only with a circle wider than a grid cell (those
  // that meet crowds), and only at least a cell deep.
  const float sureRadius = grid_.cellSize();
  float mostDrift = 0;  // the most any collider in a sure pair drifted
  bool anyReset = false;
  for (std::uint32_t i = 0; i < colliders_.size(); ++i) {
    Collider& c = colliders_[i];
    if (!c.alive || !c.active) continue;
    const WorldShape& s = c.shape;
    const std::uint64_t group = GroupOf(i);
    const bool circle = s.kind == ShapeKind::Circle;
    // A set for each slot a circle wide enough to hold pairs has had, made
    // here: the walk reads the sets in place and must not move them.
    if (circle && s.radius >= sureRadius && sureSet_[i] == kNone) {
      sureSet_[i] = sureSets_++;
      sureBits_.resize(std::size_t{sureSets_} * sureWords_, 0);
    }
    // How far its shape drifted since the last step saw it: centre, radius
    // and each edge of the bounds. Anything else changed (another collider
    // in the slot, its layer, group, kind or trigger) ends its sure pairs.
    // Without sure pairs, neither counts.
    const Hot& was = hot_[i];
    if (held_[i] != 0) {
      if (was.serial != c.serial || was.group != group || was.trigger != c.trigger || was.circle != circle ||
          was.layer != c.layer) {
        reset_[i] = stamp_;
        anyReset = true;
      } else {
        const float dcx = s.cx - was.cx, dcy = s.cy - was.cy;
        // |dx| + |dy| bounds the distance without a root.
        const float moved = std::fabs(dcx) + std::fabs(dcy) + std::fabs(s.radius - was.radius);
        const float edges = std::max(std::max(std::fabs(s.minX - was.minX), std::fabs(s.maxX - was.maxX)),
                                     std::max(std::fabs(s.minY - was.minY), std::fabs(s.maxY - was.maxY)));
        if (std::isfinite(moved) && std::isfinite(edges)) {
          const float step = std::max(moved, edges);
          drift_[i] += static_cast<double>(step) * (1.0 + 1e-4);
          mostDrift = std::max(mostDrift, step);
        } else {
          reset_[i] = stamp_;
          anyReset = true;
        }
      }
    }
    float minX = s.minX, minY = s.minY, maxX = s.maxX, maxY = s.maxY;
    // A trigger that moved farther than its own size since the last step is
    // tested along its path, so that a fast shot cannot skip a thin target.
    c.sweepX = c.sweepY = 0;
    if (c.trigger && c.hasLast) {
      const float dx = s.cx - c.lastX, dy = s.cy - c.lastY;
      const float size = std::min(maxX - minX, maxY - minY);
      if (dx * dx + dy * dy > size * size) {
        c.sweepX = dx;
        c.sweepY = dy;
        (dx > 0 ? minX : maxX) -= dx;
        (dy > 0 ? minY : maxY) -= dy;
      }
    }
    c.lastX = s.cx;
    c.lastY = s.cy;
    c.hasLast = true;
    hot_[i] = {s.cx,     s.cy,     s.radius, s.minX,   s.minY,    s.maxX, s.maxY,
               c.sweepX, c.sweepY, group,    c.serial, c.trigger, circle, c.layer};
    // Triggers get categories 32 … 63: two solid shapes never pair here.
    std::uint64_t meet = meet_[c.layer];
    if (c.trigger)
      grid_.Insert(i, minX, minY, maxX, maxY, 32 + c.layer, meet | (meet << 32));
    else
      grid_.Insert(i, minX, minY, maxX, maxY, c.layer, meet << 32);
  }
  // Sure pairs whose shapes may have drifted out of each other, or whose
  // colliders changed otherwise, go back to the exact test. A pair's slack
  // (budget less drift) shrinks by at most twice the most drift in a step:
  // while the least slack left cannot have run out, nothing is looked at.
  // Held pairs are at least `sureDepth` deep: the look comes every few steps.
  const float sureDepth = grid_.cellSize();
  const bool allChanged = std::exchange(meetChanged_, false);
  sureFloor_ -= 2.0 * static_cast<double>(mostDrift) * (1.0 + 1e-4);
  if (allChanged || anyReset || !(sureFloor_ > 1e-3)) {
    double floor = std::numeric_limits<double>::infinity();
    for (std::size_t k = 0; k < pairs_.size(); ++k) {
      if (marks_[k].owner == kNone) continue;
      LivePair& live = pairs_[k];
      const std::uint32_t a = live.pair.a, b = live.pair.b;
      if (!allChanged && reset_[a] != stamp_ && reset_[b] != stamp_) {
        const double slack = live.budget - (drift_[a] + drift_[b]);
        if (slack >= sureDepth) {
          floor = std::min(floor, slack);
          continue;
        }
        // Still inside each other: held again from where they are now,
        // when that is deep enough.
        const float depth = slack > 0 ? SureDepth(hot_[a], hot_[b]) : 0.0f;
        if (depth >= sureDepth) {
          live.budget = drift_[a] + drift_[b] + depth;
          floor = std::min(floor, static_cast<double>(depth));
          continue;
        }
      }
      ClearSure(live);
    }
    sureFloor_ = floor;
  }
  enters_.clear();
  seenNext_.clear();
  seenAt_ = 0;
  // Inlined into the walk: a call per candidate pair was a tenth of the step.
  grid_.ForEachPair(
      [&](std::uint32_t a, std::uint32_t b) __attribute__((always_inline)) {
        // Read from the compact copies: a crowd under many range circles meets
        // each of its members once per circle.
        const Hot& ha = hot_[a];
        const Hot& hb = hot_[b];
        if (!ha.trigger && !hb.trigger) return;
        if (ha.group == hb.group) return;
        bool now;
        // How deep the two are inside each other, when one could hold the pair.
        float depth = 0;
        if (ha.circle && hb.circle) {
          // Most pairs are two circles: ShapesOverlap's own test, without the call.
          const float dx = ha.cx - hb.cx, dy = ha.cy - hb.cy, reach = ha.radius + hb.radius;
          const float d2 = dx * dx + dy * dy;
          now =
              !(ha.maxX < hb.minX || hb.maxX < ha.minX || ha.maxY < hb.minY || hb.maxY < ha.minY) && d2 < reach * reach;
          if (now && std::max(ha.radius, hb.radius) >= sureRadius) depth = SureDepth(ha, hb);
        } else {
          now = ShapesOverlap(colliders_[a].shape, colliders_[b].shape);
        }
        if (!now) {
          const float rx = ha.sweepX - hb.sweepX, ry = ha.sweepY - hb.sweepY;
          if ((rx == 0 && ry == 0) || !ShapesOverlapAlong(colliders_[a].shape, rx, ry, colliders_[b].shape)) return;
        }
        Pair p = ha.serial < hb.serial ? Pair{(std::uint64_t{ha.serial} << 32) | hb.serial, a, b, false}
                                       : Pair{(std::uint64_t{hb.serial} << 32) | ha.serial, b, a, false};
        // A steady scene meets its pairs in the same order step after step: the
        // last step's order is tried first, the table only when it misses.
        std::uint32_t live = 0;
        for (std::size_t k = seenAt_, end = std::min(seenAt_ + kSeenLookahead, seen_.size()); k < end; ++k) {
          const Seen& was = seen_[k];
          if (was.key != p.key) continue;
          if (was.index < pairs_.size() && pairs_[was.index].pair.key == p.key) live = was.index + 1;
          seenAt_ = k + 1;
          break;
        }
        std::size_t slot = 0;
        if (!live) {
          slot = SlotOf(p.key);
          live = pairTable_[slot];
          // Found all the same: the order picks up again after it, past a run
          // of pairs gone since the last step.
          if (live) {
            const std::uint32_t at = pairs_[live - 1].seen;
            if (at < seen_.size() && seen_[at].key == p.key && at >= seenAt_) seenAt_ = at + 1;
          }
        }
        std::uint32_t index;
        if (live) {
          index = live - 1;
          // Only where the shapes are now keeps a contact: a path through the
          // other starts one, to end at the next step.
          if (now) marks_[index].stamp = stamp_;
        } else {
          InsertPair(p, slot);
          index = static_cast<std::uint32_t>(pairs_.size() - 1);
          marks_[index].stamp = stamp_;
          enters_.push_back(p);
        }
        LivePair& met = pairs_[index];
        met.seen = static_cast<std::uint32_t>(seenNext_.size());
        seenNext_.push_back({p.key, index});
        if (depth >= sureDepth) SetSure(met, ha.radius >= hb.radius ? a : b, drift_[a] + drift_[b] + depth);
      },
      [&](std::uint32_t id) __attribute__((always_inline))->const std::uint64_t* {
        // Sure pairs are still touching: nothing to test, nothing to stamp.
        // The sets never move during the walk: room for one per slot is kept.
        const std::uint32_t set = sureSet_[id];
        return set == kNone ? nullptr : &sureBits_[set * sureWords_];
      });
  seen_.swap(seenNext_);
  // Pairs not seen again have ended: exits first, then enters, each by key.
  events_.clear();
  // Held locally: the pushes could otherwise alias the marks and the stamp.
  const Mark* marks = marks_.data();
  const std::uint32_t stamp = stamp_;
  for (std::size_t k = 0, n = marks_.size(); k < n; ++k)
    if (marks[k].stamp != stamp && marks[k].owner == kNone) events_.push_back({pairs_[k].pair, false, false});
  for (const Event& ev : events_) ErasePair(ev.pair.key);
  std::size_t exits = events_.size();
  for (std::size_t i = 0; i < exits; ++i) events_[i].done = !events_[i].pair.reported;
  std::sort(events_.begin(), events_.end(), [](const Event& x, const Event& y) { return x.pair.key < y.pair.key; });
  std::sort(enters_.begin(), enters_.end(), ByKey<Pair, Pair>);
  for (const Pair& p : enters_) events_.push_back({p, true, false});
}

void PhysicsWorld::FitSureSets() {
  const std::size_t n = colliders_.size();
  if (drift_.size() < n) {
    drift_.resize(n, 0.0);
    reset_.resize(n, 0);
    held_.resize(n, 0);
    sureSet_.resize(n, kNone);
  }
  // One bit per collider slot in each set; laid out again, wider, when the
  // slots outgrow it.
  const std::size_t words = (n + 63) / 64;
  if (words > sureWords_) {
    const std::size_t wider = std::max<std::size_t>(words * 2, 1);
    std::vector<std::uint64_t> bits(std::size_t{sureSets_} * wider, 0);
    for (std::size_t set = 0; set < sureSets_; ++set)
      std::copy_n(sureBits_.begin() + static_cast<std::ptrdiff_t>(set * sureWords_), sureWords_,
                  bits.begin() + static_cast<std::ptrdiff_t>(set * wider));
    sureBits_.swap(bits);
    sureWords_ = wider;
  }
}

float PhysicsWorld::SureDepth(const Hot& a, const Hot& b) {
  // Less what rounding could take off the exact test at these magnitudes.
  const float dx = a.cx - b.cx, dy = a.cy - b.cy, reach = a.radius + b.radius;
  const float slack = (std::fabs(a.cx) + std::fabs(a.cy) + std::fabs(b.cx) + std::fabs(b.cy) + reach) * 1e-5f + 1e-3f;
  return std::min(std::min(std::min(reach - std::sqrt(dx * dx + dy * dy), a.maxX - b.minX), b.maxX - a.minX),
                  std::min(a.maxY - b.minY, b.maxY - a.minY)) -
         slack;
}

void PhysicsWorld::SetSure(LivePair& live, std::uint32_t owner, double budget) {
  // Every circle wide enough to hold pairs got its set before the walk.
  Mark& mark = marks_[static_cast<std::size_t>(&live - pairs_.data())];
  if (mark.owner != kNone || sureSet_[owner] == kNone) return;
  const std::uint32_t other = live.pair.a == owner ? live.pair.b : live.pair.a;
  sureBits_[sureSet_[owner] * sureWords_ + (other >> 6)] |= std::uint64_t{1} << (other & 63);
  mark.owner = owner;
  live.budget = budget;
  sureFloor_ = std::min(sureFloor_, budget - (drift_[live.pair.a] + drift_[live.pair.b]));
  ++held_[live.pair.a];
  ++held_[live.pair.b];
}

void PhysicsWorld::ClearSure(LivePair& live) {
  Mark& mark = marks_[static_cast<std::size_t>(&live - pairs_.data())];
  const std::uint32_t other = live.pair.a == mark.owner ? live.pair.b : live.pair.a;
  sureBits_[sureSet_[mark.owner] * sureWords_ + (other >> 6)] &= ~(std::uint64_t{1} << (other & 63));
  mark.owner = kNone;
  --held_[live.pair.a];
  --held_[live.pair.b];
}

std::size_t PhysicsWorld::Home(std::uint64_t key) const {
  // Every bit of both serials reaches the low bits that pick the slot.
  key ^= key >> 33;
  key *= 0xff51afd7ed558ccdull;
  key ^= key >> 33;
  key *= 0xc4ceb9fe1a85ec53ull;
  key ^= key >> 33;
  return static_cast<std::size_t>(key) & (pairTable_.size() - 1);
}

std::size_t PhysicsWorld::SlotOf(std::uint64_t key) const {
  std::size_t mask = pairTable_.size() - 1;
  std::size_t i = Home(key);
  while (pairTable_[i] && pairs_[pairTable_[i] - 1].pair.key != key) i = (i + 1) & mask;
  return i;
}

PhysicsWorld::LivePair& PhysicsWorld::InsertPair(const Pair& pair, std::size_t slot) {
  if ((pairs_.size() + 1) * 2 > pairTable_.size()) {
    // Grow and re-index; only while the number of contacts climbs to a new peak.
    pairTable_.assign(pairTable_.size() * 2, 0);
    for (std::size_t k = 0; k < pairs_.size(); ++k)
      pairTable_[SlotOf(pairs_[k].pair.key)] = static_cast<std::uint32_t>(k + 1);
    slot = SlotOf(pair.key);
  }
  pairs_.push_back({pair, UINT32_MAX, 0.0});
  marks_.push_back({0, kNone});
  ++colliders_[pair.a].contacts;
  ++colliders_[pair.b].contacts;
  pairTable_[slot] = static_cast<std::uint32_t>(pairs_.size());
  return pairs_.back();
}

void PhysicsWorld::ErasePair(std::uint64_t key) {
  std::size_t mask = pairTable_.size() - 1;
  std::size_t hole = SlotOf(key);
  std::uint32_t index = pairTable_[hole];
  if (!index) return;
  if (marks_[index - 1].owner != kNone) ClearSure(pairs_[index - 1]);
  pairTable_[hole] = 0;
  --colliders_[pairs_[index - 1].pair.a].contacts;
  --colliders_[pairs_[index - 1].pair.b].contacts;
  // Shift later members of the probe run back so lookups never stop early.
  for (std::size_t j = (hole + 1) & mask; pairTable_[j]; j = (j + 1) & mask) {
    std::size_t home = Home(pairs_[pairTable_[j] - 1].pair.key);
    bool between = hole <= j ? (home > hole && home <= j) : (home > hole || home <= j);
    if (between) continue;
    pairTable_[hole] = pairTable_[j];
    pairTable_[j] = 0;
    hole = j;
  }
  // Fill the gap in the dense array with its last pair.
  if (index != pairs_.size()) {
    pairs_[index - 1] = pairs_.back();
    marks_[index - 1] = marks_.back();
    pairTable_[SlotOf(pairs_[index - 1].pair.key)] = index;
  }
  pairs_.pop_back();
  marks_.pop_back();
}

bool PhysicsWorld::PairAlive(const Pair& p) const {
  const Collider& a = colliders_[p.a];
  const Collider& b = colliders_[p.b];
  return a.alive && b.alive && a.serial == (p.key >> 32) && b.serial == (p.key & 0xffffffffu);
}

PhysicsWorld::Pair* PhysicsWorld::FindPair(std::uint64_t key) {
  std::uint32_t index = pairTable_[SlotOf(key)];
  return index ? &pairs_[index - 1].pair : nullptr;
}

const PhysicsWorld::Pair* PhysicsWorld::FindPair(std::uint64_t key) const {
  return const_cast<PhysicsWorld*>(this)->FindPair(key);
}

void PhysicsWorld::Dispatch() {
  dispatching_ = true;
  // Whatever a listener lets out, the world stays usable.
  struct Done {
    PhysicsWorld& w;
    ~Done() {
      w.events_.clear();
      w.dispatching_ = false;
    }
  } done{*this};
  for (dispatchAt_ = 0; dispatchAt_ < events_.size(); ++dispatchAt_) {
    Event& ev = events_[dispatchAt_];
    if (ev.done) continue;
    ev.done = true;
    Pair pair = ev.pair;
    if (!PairAlive(pair)) continue;
    if (ev.enter) {
      // Skipped when a listener ended the pair before its turn.
      Pair* live = FindPair(pair.key);
      if (!live || live->reported) continue;
      live->reported = true;
      if (listener_) listener_->OnContactEnter(HandleOf(pair.a), HandleOf(pair.b));
    } else if (listener_) {
      listener_->OnContactExit(HandleOf(pair.a), HandleOf(pair.b));
    }
  }
}

void PhysicsWorld::EndContacts(std::uint32_t collider) {
  // Exits can reach listeners that end further contacts: one buffer per level.
  int depth = endDepth_++;
  ++colliders_[collider].ending;
  struct Done {
    PhysicsWorld& w;
    std::uint32_t collider;
    ~Done() {
      --w.endDepth_;
      Collider& c = w.colliders_[collider];
      if (--c.ending == 0 && c.doomed) w.Free(collider);
    }
  } done{*this, collider};
  if (static_cast<std::size_t>(depth) >= endScratch_.size()) endScratch_.emplace_back();
  endScratch_[depth].clear();
  // Most colliders switched off (a spent shot, a pooled enemy) touch little
  // or nothing: the live pairs are searched only for as many as it has,
  // from the newest, as a shot's contacts are younger than a crowd's.
  for (std::size_t i = pairs_.size(), left = colliders_[collider].contacts; left > 0 && i > 0;) {
    const Pair& p = pairs_[--i].pair;
    if (p.a != collider && p.b != collider) continue;
    endScratch_[depth].push_back(p);
    --left;
  }
  for (const Pair& p : endScratch_[depth]) ErasePair(p.key);
  // Exits of this step not yet delivered are owed now, before the collider goes.
  if (dispatching_) {
    for (std::size_t i = dispatchAt_ + 1; i < events_.size(); ++i) {
      Event& ev = events_[i];
      if (ev.done || ev.enter || (ev.pair.a != collider && ev.pair.b != collider)) continue;
      ev.done = true;
      endScratch_[depth].push_back(ev.pair);
    }
  }
  std::sort(endScratch_[depth].begin(), endScratch_[depth].end(),
            [](const Pair& x, const Pair& y) { return x.key < y.key; });
  for (std::size_t i = 0; i < endScratch_[depth].size(); ++i) {
    Pair p = endScratch_[depth][i];
    if (!p.reported || !PairAlive(p)) continue;
    if (listener_) listener_->OnContactExit(HandleOf(p.a), HandleOf(p.b));
  }
}

bool PhysicsWorld::AreTouching(PhysicsHandle a, PhysicsHandle b) const {
  const Collider* ca = GetCollider(a);
  const Collider* cb = GetCollider(b);
  if (!ca || !cb) return false;
  std::uint32_t lo = std::min(ca->serial, cb->serial), hi = std::max(ca->serial, cb->serial);
  const Pair* p = FindPair((std::uint64_t{lo} << 32) | hi);
  return p && p->reported;
}

}  // namespace engine

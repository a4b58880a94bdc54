/*
 * Decides whether a skeleton can end a death by its animation, and logs why not. CanDieByAnimation
 * stops at the first fault it finds, so one call reports one fault at most. Its messages pass
 * through ReportOnce, which shares one set of used keys across the program until the registered
 * reset clears it.
 */
#include "combat/enemies/SkeletonChecks.h"

#include <unordered_set>

#include "engine/anim/ArmatureComponent.h"
#include "engine/core/TestReset.h"
#include "engine/io/Log.h"

namespace {

std::unordered_set<std::string>& Reported() {
  static std::unordered_set<std::string> reported;
  return reported;
}

}  // namespace

void SkeletonChecks::ReportOnce(const std::string& key, const std::string& message) {
  // insert().second is true only for a new key; a later message under the same key is dropped even
  // if its text differs.
  if (Reported().insert(key).second) engine::Log::Error(message);
}

bool SkeletonChecks::CanDieByAnimation(const engine::ArmatureComponent* armature, const std::string& kind,
                                       const std::string& owner) {
  const std::string who = kind + " '" + owner + "'";
  if (!armature || !armature->data()) {
    ReportOnce(owner + "/armature", who + ": no armature; its death ends at once");
    return false;
  }
  const engine::ArmatureAnimationData* die = armature->data()->FindAnimation("Die");
  if (!die) {
    ReportOnce(owner + "/Die", who + ": armature \"" + armature->data()->name() +
                                   "\" has no \"Die\" animation; its death ends at once");
    return false;
  }
  if (!die->HasEvent("DeathAniamtionFinished")) {
    ReportOnce(owner + "/DeathAniamtionFinished",
               who + ": the \"Die\" animation of armature \"" + armature->data()->name() +
                   "\" has no \"DeathAniamtionFinished\" event; its death ends at once");
    return false;
  }
  return true;
}

void RegisterSkeletonChecksTypes() {
  engine::RegisterReset([] { Reported().clear(); });
}

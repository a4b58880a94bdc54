#pragma once

#include <string>

namespace engine {
class ArmatureComponent;
}

// What the enemies and trees check of their templates when they are created.
// Each fault is logged once per template (by its key), not once per pooled
// copy; the test reset forgets them.
namespace SkeletonChecks {

void ReportOnce(const std::string& key, const std::string& message);

// True when the skeleton can end a death by its animation: an armature with
// data, a "Die" animation and a "DeathAniamtionFinished" event on it.
// Otherwise logs why (naming `owner` of class `kind`) and returns false.
bool CanDieByAnimation(const engine::ArmatureComponent* armature, const std::string& kind, const std::string& owner);

}  // namespace SkeletonChecks

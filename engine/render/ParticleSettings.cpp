#include "engine/render/ParticleSettings.h"

#include <string>

#include "engine/io/Log.h"

namespace engine {

void ParticleEmissionSettings::SetBurstCount(int index, int count) {
  if (index < 0 || index >= burstCount()) {
    Log::Warning("Particle emission has no burst " + std::to_string(index));
    return;
  }
  if (count < 0) count = 0;
  bursts[static_cast<size_t>(index)].minCount = count;
  bursts[static_cast<size_t>(index)].maxCount = count;
}

}  // namespace engine

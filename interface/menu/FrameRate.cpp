#include "interface/menu/FrameRate.h"

#include <cmath>
#include <cstdio>

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/io/Format.h"
#include "engine/math/Color32.h"
#include "engine/time/Time.h"
#include "run_model/save/CurrentSettings.h"

namespace {

// How far along the gradient one frame a second goes.
constexpr float kGradientPerRate = 0.017f;

std::string HexRGB(engine::Color colour) {
  const engine::Color32 c = colour;
  char text[8];
  std::snprintf(text, sizeof text, "%02X%02X%02X", c.r, c.g, c.b);
  return text;
}

}  // namespace

void FrameRate::Start() {
  timeleft = updateInterval;
  // Without the settings component the readout keeps its constructed choice.
  if (CurrentSettings* settings = CurrentSettings::Instance()) countFPS = settings->ShowFrameRate;
  if (TextUI) TextUI->gameObject()->SetActive(countFPS);
}

void FrameRate::OnUpdate() {
  if (!TextUI || !countFPS) return;
  const float elapsed = engine::Time::deltaTime();
  // While time stands still there is no rate to add; the window waits.
  if (!(elapsed > 0.0f)) return;
  timeleft -= elapsed;
  accum += engine::Time::timeScale() / elapsed;
  ++frames;
  if (timeleft > 0.0f) return;

  rate = static_cast<int>(std::floor(accum / static_cast<float>(frames)));
  framerate = std::to_string(rate);
  accum = 0.0f;
  frames = 0;
  timeleft = updateInterval;
  const engine::Color colour =
      textGradient ? textGradient->Evaluate(static_cast<float>(rate) * kGradientPerRate) : engine::Color::white();
  TextUI->SetText(engine::Format(textFormat, HexRGB(colour), framerate));
}

void RegisterFrameRateTypes() {
  ARENA_REGISTER_TYPE(FrameRate, ARENA_FIELD(updateInterval), ARENA_FIELD(textFormat), ARENA_FIELD(textGradient),
                      ARENA_FIELD(TextUI));
}

/*
 * Names the pacifist effect and turns its value into description text.
 */
#include "run_model/effects/PacifistEffect.h"

#include "engine/io/Format.h"

std::string PacifistEffect::GetID() const { return "pacifist"; }

// The value counts hundredths: 65 is formatted as 0.65.
std::vector<std::string> PacifistEffect::GetArgs() { return {engine::FormatFloat(static_cast<float>(value) * 0.01f)}; }

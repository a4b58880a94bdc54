// STAND-IN: the effect behaviour (applying, taking back, owners, descriptions)
// comes with the effect classes' own work, which deletes this file.
#include "run_model/Effect.h"

std::string Effect::GetID() const { return "Effect"; }
void Effect::Apply() {}
void Effect::UnApply() {}
void Effect::SetOwner(CardBase*) {}
std::string Effect::GetText(bool) { return {}; }
std::vector<std::string> Effect::GetArgs() { return {std::to_string(value)}; }

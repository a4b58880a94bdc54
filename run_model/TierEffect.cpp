/*
 * Supplies the level text of `value` as the description's single argument.
 */
#include "run_model/TierEffect.h"

#include "run_model/GameText.h"

std::vector<std::string> TierEffect::GetArgs() { return {GameText::GetLevelText(value)}; }

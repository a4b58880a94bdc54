/*
 * Supplies the level text for the description; applying and restoring come from ReplaceEffect.
 */
#include "run_model/effects/TierEffect.h"

#include "run_model/text/GameText.h"

std::vector<std::string> TierEffect::GetArgs() { return {GameText::GetLevelText(value)}; }

/*
 * Locks a difficulty above 0 until its stored preference is nonzero.
 */
#include "run_model/cards/DifficultyCard.h"

#include "engine/io/PlayerPrefs.h"

bool DifficultyCard::IsLock() const { return Level() > 0 && engine::PlayerPrefs::GetInt(ItemName + LockKey, 0) == 0; }

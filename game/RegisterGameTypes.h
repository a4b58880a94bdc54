#pragma once

// Every type the game uses, from every layer below.
void RegisterGameTypes();

#pragma once

// What opens between two waves until the level-up page is built: the page's
// fixed choices (every box's item, the first upgrade offered at each level),
// then the stats panel and the shop page, where the player (or the headless
// policy) shops by clicks.
void MakeLevelUpChoices();
void OpenShopAfterLevelUp();

// Installed on the level-up stand-in by the harness and the window.
void InstallBetweenWavesHandler();

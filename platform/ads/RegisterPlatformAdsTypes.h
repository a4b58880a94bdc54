#pragma once

// Registers the ad layer's types, after the run model's (a second call does nothing).
void RegisterPlatformAdsTypes();

#pragma once

namespace vask {

struct SaveData;

/// Brings a save from an older game up to `versionCode`, and its slot in play to the present form of experience.
void UpgradeSave(SaveData& save, int versionCode, int maxHeroLevel);

}  // namespace vask

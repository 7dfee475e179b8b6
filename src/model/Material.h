#pragma once

namespace vask {

/// The materials that a rule reads, by their row in the material table. Every other material is plain data.
enum class Material : int {
    // Ordinary materials.
    ChestFallback = 0,          ///< What a chest holds in place of something the hero cannot take again.
    UpgradeBooster = 60,        ///< Raises the chance of an equipment upgrade.
    DungeonChestFallback = 84,  ///< What a dungeon chest holds when it finds nothing to draw.
    RareDrop1 = 90,             ///< The likeliest of the four that any monster may drop.
    RareDrop2 = 91,
    RareDrop3 = 92,
    RareDrop4 = 93,
    Offering = 112,
    PetRebirth = 117,
    DarkCoin = 152,
    GimmickKey = 163,
    OrdinaryTabIcon = 175,

    // Bonus materials: each piece held counts.
    StepLimit = 78,
    GoldCap = 103,
    UpgradeCap = 108,
    MaxHp = 114,
    StatPointCapMedium = 118,
    ArenaOdds = 123,
    ArenaSpeed = 128,
    FirstSeed = 200,       ///< See `SeedMaterial`.
    FirstStatBonus = 208,  ///< See `StatBonusMaterial`.
    StatBonusFactor = 216,
    FreePointTotalFactor = 217,  ///< Multiplies the free stat points last, flat bonus included.
    LevelCurve = 218,
    FreePointFlat = 219,
    FirstMagicBonus = 220,  ///< See `MagicBonusMaterial`.
    MagicBonusFactor = 225,
    MagicDamage = 226,
    WeaponDamage = 227,
    FirstPetStatBonus = 230,  ///< See `PetStatMaterial`.
    PetExp = 235,
    SeedCap = 236,
    PetLevelCap = 237,
    CriticalPower = 238,
    DamageReduction = 239,
    StatPointCapSmall = 240,
    HeroExp = 241,
    RestingPetExp = 242,
    BossCount = 243,
    ArenaLevels = 245,
    PrisonLevelStep = 246,
    AccessoryKills = 247,
    FreePointFactorLarge = 248,
    FreePointFactorSmall = 249,
    ArenaCoinCap = 280,
    FirstPetExpBonus = 290,     ///< See `PetExpMaterial`.
    EndDungeonSkip = 300,       ///< Lengthens the leap of the gimmick that skips floors.
    EndDungeonFloorStep = 301,  ///< More floors gained for each one cleared.

    // Key items: most work from the moment they were first obtained.
    Portal = 250,  ///< Also the icon of the key items' tab.
    Capture = 251,
    HighArenaOdds = 252,
    RevealLevels = 254,
    StargazerGift = 255,
    MaterialCap = 256,
    PetBonusBoost = 257,
    StatPointCapLarge = 258,
    ShortBossWait = 260,
    FreeStatReset = 265,
    Revival = 266,
    FreePetBattles = 267,
    DoubleExp = 270,
    DoublePayout = 271,
    SteadySpawns = 272,
    TripleDrops = 273,
    DoubleSellPrices = 274,
};

/// The material's row in the table and its place in a slot's records.
constexpr int MaterialNumber(Material material) {
    return static_cast<int>(material);
}

/// One of a run of materials. `place` is a number or an enumerator: a `StatusType` or an `Attribute`.
constexpr Material MaterialAfter(Material first, auto place) {
    return static_cast<Material>(MaterialNumber(first) + static_cast<int>(place));
}

/// The seed that raises a pet's stat: the seven stats, then movement.
constexpr Material SeedMaterial(auto stat) {
    return MaterialAfter(Material::FirstSeed, stat);
}

/// Raises one of the hero's seven stats.
constexpr Material StatBonusMaterial(auto stat) {
    return MaterialAfter(Material::FirstStatBonus, stat);
}

/// Strengthens the magic of an attribute.
constexpr Material MagicBonusMaterial(auto attribute) {
    return MaterialAfter(Material::FirstMagicBonus, attribute);
}

/// Raises the best stat of the pets of an attribute.
constexpr Material PetStatMaterial(auto attribute) {
    return MaterialAfter(Material::FirstPetStatBonus, attribute);
}

/// Raises the experience that the pets of an attribute gain.
constexpr Material PetExpMaterial(auto attribute) {
    return MaterialAfter(Material::FirstPetExpBonus, attribute);
}

}  // namespace vask

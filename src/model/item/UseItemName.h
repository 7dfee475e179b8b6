#pragma once

namespace vask {

/// The consumable items, by their row in the item table.
enum class UseItemName {
    HeelHP = 0,
    HeelSP = 1,
    HeelAll = 2,
    HeelPet = 3,
    RePet = 4,
    Home = 5,
    StatusReset = 6,
    MoveUp = 7,
    BossTime0 = 8,
    BossTime1 = 9,
    BossTime2 = 10,
    pet10 = 11,
    x1 = 12,
    x2 = 13,
    GetPet = 14,
    ReHero = 15,
    LevelUp = 16,
    BossSearch = 17,
    ArenaReset = 18,
    AbyssReset = 19,
    Money = 20,
    Exp = 21,
    Exp2 = 22,
    Money2 = 23,
    emp24 = 24,
    emp25 = 25,
    emp26 = 26,
    emp27 = 27,
    emp28 = 28,
    emp29 = 29,
    Item30 = 30,
};

}  // namespace vask

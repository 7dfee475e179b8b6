/*
 * Numbers the game's sounds in four enumerations, each with an array that lists its names. A
 * number is the clip's index in the matching list of `ClipTables`, so changing one makes the name
 * refer to another clip. `ClipTables::MissingClips` walks the arrays, because C++ offers no loop
 * over an enumeration's names. A new sound must therefore be added in both places, or that check
 * passes over it.
 */
#pragma once

#include <array>

namespace vask {

/// The tunes. A map names its own by number.
enum class Music {
    Village = 0,
    Boss = 1,
    Meadow = 2,
    Wood = 3,
    Desert = 4,
    Coast = 5,
    Manor = 6,
    Peaks = 7,
    Volcano = 8,
    Starfall = 9,
    Title = 10,
    Castle = 11,
    Arena = 12,
    Dungeon = 13,
    Cosmo = 14,
};

// The array takes its size from the names given, so a new tune needs no count changed.
inline constexpr std::array kEveryMusic{Music::Village, Music::Boss,   Music::Meadow, Music::Wood,    Music::Desert,
                                        Music::Coast,   Music::Manor,  Music::Peaks,  Music::Volcano, Music::Starfall,
                                        Music::Title,   Music::Castle, Music::Arena,  Music::Dungeon, Music::Cosmo};

/// The short sounds of screens and of things used.
enum class SystemSound {
    Open = 0,
    Close = 1,
    Message = 2,
    Step = 3,
    Confirm = 4,
    Select = 5,
    Till = 6,
    Purchase = 7,
    Chest = 8,
    FloorCleared = 9,
    Heal = 10,
    UpgradeFailed = 11,
    LevelUp = 12,
    // 13 to 15 have no name here. The numbers after the gap must stay as they are, since closing
    // it would shift these sounds to other clips.
    Trade = 16,
    Warp = 17,
    Portal = 18,
    PetBattleStart = 19,
    PetBattleResult = 20,
};

// A loop from the first number to the last would report the unnamed 13 to 15 as missing, which
// this list avoids.
inline constexpr std::array kEverySystemSound{
    SystemSound::Open,           SystemSound::Close,          SystemSound::Message, SystemSound::Step,
    SystemSound::Confirm,        SystemSound::Select,         SystemSound::Till,    SystemSound::Purchase,
    SystemSound::Chest,          SystemSound::FloorCleared,   SystemSound::Heal,    SystemSound::UpgradeFailed,
    SystemSound::LevelUp,        SystemSound::Trade,          SystemSound::Warp,    SystemSound::Portal,
    SystemSound::PetBattleStart, SystemSound::PetBattleResult};

/// The sounds of the field, which may come many times a second.
enum class BattleSound {
    Hit = 0,
    HeavyHit = 1,
    Coin = 2,
    PickUp = 3,
    Drop = 4,
    Summon = 5,
    Dismiss = 6,
    PetTouch = 7,
};

inline constexpr std::array kEveryBattleSound{BattleSound::Hit,     BattleSound::HeavyHit, BattleSound::Coin,
                                              BattleSound::PickUp,  BattleSound::Drop,     BattleSound::Summon,
                                              BattleSound::Dismiss, BattleSound::PetTouch};

/// The jingles.
enum class LongSound {
    Capture = 0,
    Reward = 1,
    RankUp = 2,
    Challenge = 3,
    // 4 has no name, so `LongSE` needs seven places for these six jingles.
    Death = 5,
    MapChange = 6,
};

inline constexpr std::array kEveryLongSound{LongSound::Capture,   LongSound::Reward, LongSound::RankUp,
                                            LongSound::Challenge, LongSound::Death,  LongSound::MapChange};

}  // namespace vask

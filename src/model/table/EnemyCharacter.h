#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "base/Fields.h"
#include "model/table/DisplayCache.h"
#include "model/table/MasterTableBase.h"

namespace vask {

struct BattleStatus;
struct PetBattleUnitData;

/// One species, met as an enemy and kept as a pet.
struct EnemyCharacter {
    int SaveNumber = 0;
    int Release = 0;  ///< 0 or less: not in the game; 1: regular; above: special.
    int Sort = 0;
    int OverKillSozai = 0;  ///< The material that an overkill drops.
    std::string Name;
    std::string Name_en;
    std::string ImagePass;
    int MonsterRank = 0;
    int64_t FirstExpAmount = 0;  ///< Experience for a pet's first level-up.
    int IsMugenEnd = 0;          ///< 1: may appear in the end dungeon.
    std::string Memo;
    int Rank = 0;   ///< The story rank that its first defeat grants; 0 for none.
    int Quest = 0;  ///< The quest rank that may ask for it.
    int Attribute = 0;
    int AtkStyle = 0;      ///< 0: attacks on sight; 1: once hurt; 3: shoots; else never.
    int IsNoMagic = 0;     ///< 1: magic does it no damage.
    float BulletHani = 0;  ///< A shooter's range.
    float MyBulletSize = 0;
    int PetRole = 0;     ///< 1: buffs; 2: heals.
    int MagicAggro = 0;  ///< 1: chases a hero whose magic hits it.
    std::string Params;  ///< Its skills and auras as a pet.
    int64_t _vit = 0;
    int _atk = 0;
    int _int = 0;
    int _def = 0;
    int _m_def = 0;
    int _spd = 0;
    int _luck = 0;
    int Mov = 0;
    int Exp = 0;
    int Gold = 0;
    std::string DropList;  ///< Material numbers joined by "_", the main drop first.
    float DropRate = 0;    ///< In percent.
    float PetRate = 0;     ///< Capture chance in percent.

    FIELDS(SaveNumber, Release, Sort, OverKillSozai, Name, Name_en, ImagePass, MonsterRank, FirstExpAmount, IsMugenEnd,
           Memo, Rank, Quest, Attribute, AtkStyle, IsNoMagic, BulletHani, MyBulletSize, PetRole, MagicAggro, Params,
           _vit, _atk, _int, _def, _m_def, _spd, _luck, Mov, Exp, Gold, DropList, DropRate, PetRate)

    const std::string& enemyName() const { return name_.Get(Name, Name_en); }
    void SetLocalize() const { name_.Choose(Name, Name_en); }
    Sprite CharacterSprite() const { return characterSprite_.Get("EnemyImage/", ImagePass); }
    Sprite PetIconSprite() const { return petIconSprite_.Get("PetIcon/", ImagePass); }

    int GetDefaultExp() const { return Exp; }
    /// Doubled once the current slot has obtained the key item for it.
    int GetExp() const;

    BattleStatus MakeEnemyStatus(int64_t level) const;
    /// The player's own pet, with the seeds and bonuses of the current slot. `sengiCount` counts its rebirths.
    BattleStatus MakePetStatus(int64_t level, int sengiCount) const;
    /// Another player's pet, which owes nothing to this table.
    static BattleStatus MakePetStatusFromBattleData(const PetBattleUnitData& data);
    /// Sets what follows from the stats and the species: HP, pace, attribute and kind of attack.
    void CommonStatusInit(BattleStatus& status) const;

    bool IsShooter() const { return AtkStyle == 3; }
    bool IsIntCharacter() const { return _atk < _int || IsShooter(); }

    /// The seven base stats in `StatusType` order, and then movement.
    std::array<int64_t, 8> GetKisoStatusList() const { return {_vit, _spd, _atk, _int, _def, _m_def, _luck, Mov}; }
    /// The sum of the seven base stats.
    int64_t GetTotalStatus() const;
    /// The position of the first of the largest values; -1 for none.
    static int GetMaxIndex(std::span<const int64_t> values);

    /// Empty, with an error logged, when the list does not read.
    std::vector<int> GetDropArray() const;
    /// Draws the drops of one kill into `buffer` and tells how many: the first always, each next one time in ten.
    static int LotteryDrop(std::span<const int> drops, std::span<int> buffer);

private:
    LocalizedCache name_;
    SpriteCache characterSprite_;
    SpriteCache petIconSprite_;
};

/// All species.
struct EnemyTable : MasterTableBase<EnemyCharacter> {
    static constexpr std::string_view FilePath = "Table/vaskholm - enemy_data";

    Status Load() { return MasterTableBase::Load(FilePath); }
};

}  // namespace vask

#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "base/Fields.h"
#include "base/Signal.h"
#include "model/save/AccessorySaveData.h"
#include "model/save/EnemySaveData.h"
#include "model/save/GrowingList.h"
#include "model/save/HeroSaveData.h"
#include "model/save/Kiroku.h"
#include "model/save/MagicSaveData.h"
#include "model/save/MugenSaveData.h"
#include "model/save/QuestSaveData.h"
#include "model/save/SoubiSaveData.h"
#include "model/save/SozaiSaveData.h"
#include "model/save/UseItemSaveData.h"

namespace vask {

/// The size of a pet collection.
struct PetCount {
    int species = 0;
    int fusionLevels = 0;
};

/// One playthrough.
struct SaveSlot {
    // The least lengths of the lists that are indexed like the tables. A stored list may be longer.
    static constexpr int kSoubiCount = 300;
    static constexpr int kSozaiCount = 400;
    static constexpr int kMagicCount = 50;
    static constexpr int kUseItemCount = 50;
    static constexpr int kEnemyCount = 500;

    static constexpr int kRtaRanks = 20;

    static inline Signal<> OnGoldChanged;
    static inline Signal<> OnArenaCoinChanged;

    bool isFirstInited = false;
    bool isPrologueFinished = false;
    bool isTakeOvered = false;
    int bgmVolume = 5;  ///< 0 to 10, as is `seVolume`.
    int seVolume = 10;
    int fpsAmount = 48;
    bool isAutoSozai = false;
    bool isSozaiMessage = true;  ///< Picking up a material shows a notice.
    bool isShowRanking = false;
    bool isEffect = true;  ///< Camera shakes and the like are played.
    bool isLogin = false;  ///< The slot has been entered.
    std::string userName;
    bool isCopy = false;        ///< It began with the materials of another slot.
    int64_t oldTimeStamp = 0;   ///< Server time of the last login, in seconds.
    int64_t saveTimeStamp = 0;  ///< Time of the last write, in seconds.
    bool isOwabi60 = false;     ///< The apology gift has been taken.
    int isVersionCount = 17;
    int arenaAddCountDay = 0;
    int arenaPlayLimitCount = 0;  ///< Team draws left today.
    float moveItemLimit = 0;      ///< Walked since `addItemMoveSpeed` was given.
    float addItemMoveSpeed = 0;
    bool isGetPet10 = false;       ///< The capture-rate item is in effect.
    bool isGettingPet = false;     ///< The next capture is sure.
    int addExpItemLimitB = 0;      ///< Kills left under the beginner's experience potion.
    int addExpItemLimit = 0;       ///< Kills left under the experience potion.
    int addCheckDay = 0;           ///< Day of the last daily reset.
    int kakinItemBoughtLimit = 0;  ///< Crystal-item purchases left today.
    int kakinSozaiBoughtLimit = 0;
    bool isTodayArenaShopSelected = false;
    std::vector<int> todayArenaShopList;  ///< Material numbers.
    int expRateRecalcSozai218 = 0;        ///< Level-curve material held when experience was last rebuilt.
    std::array<int, 10> bairituList{};    ///< The choice on each multiplier button.
    int64_t _gold = 0;
    int64_t _arenaCoin = 0;
    Kiroku kiroku;
    bool isSoubiFavoriteMode = false;
    bool isAcceFavoriteMode = false;
    HeroSaveData heroSaveData;
    GrowingList<QuestSaveData> questSaveDatas;
    int furiwakeBairituNum = 0;  ///< The chosen step of the stat-point buttons.
    std::array<int, 10> eventFlagList{};
    std::vector<SoubiSaveData> soubiDataList;
    GrowingList<AccessorySaveData> accessorySaveDataList;
    std::vector<SozaiSaveData> sozaiDataList;
    std::vector<MagicSaveData> magicDataList;
    std::vector<UseItemSaveData> useItemDataList;
    std::array<int, 5> shortCutList{-1, -1, -1, -1, -1};  ///< Item numbers; -1 is empty.
    float rtaTimer = 0;                                   ///< The running speed-run time.
    std::array<float, kRtaRanks> rtaTimeList{};
    std::array<float, kRtaRanks> rtaBestTimeList{};
    std::array<bool, kRtaRanks> rtaBossClearFlag{};
    int64_t prizonMaxLevel = 0;
    int64_t mugenMaxLevel = 0;                 ///< The deepest floor of the end dungeon.
    int64_t sendMugenMaxLevel = 0;             ///< The deepest that the server knows of.
    std::vector<std::string> tresureList;      ///< Opened chests.
    std::vector<std::string> rankMessageList;  ///< Rank messages already shown.
    int mugenEnableCount = 3;                  ///< Endless-dungeon entries left today.
    int bestMugenStageNumber = -1;
    GrowingList<MugenSaveData> mugenDataList;
    int currentSkinNum = 0;
    bool isRockSort = false;  ///< The monster book puts locked pets first.
    std::vector<EnemySaveData> enemySaveDataList;

    FIELDS(isFirstInited, isPrologueFinished, isTakeOvered, bgmVolume, seVolume, fpsAmount, isAutoSozai, isSozaiMessage,
           isShowRanking, isEffect, isLogin, userName, isCopy, oldTimeStamp, saveTimeStamp, isOwabi60, isVersionCount,
           arenaAddCountDay, arenaPlayLimitCount, moveItemLimit, addItemMoveSpeed, isGetPet10, isGettingPet,
           addExpItemLimitB, addExpItemLimit, addCheckDay, kakinItemBoughtLimit, kakinSozaiBoughtLimit,
           isTodayArenaShopSelected, todayArenaShopList, expRateRecalcSozai218, bairituList, _gold, _arenaCoin, kiroku,
           isSoubiFavoriteMode, isAcceFavoriteMode, heroSaveData, questSaveDatas, furiwakeBairituNum, eventFlagList,
           soubiDataList, accessorySaveDataList, sozaiDataList, magicDataList, useItemDataList, shortCutList, rtaTimer,
           rtaTimeList, rtaBestTimeList, rtaBossClearFlag, prizonMaxLevel, mugenMaxLevel, sendMugenMaxLevel,
           tresureList, rankMessageList, mugenEnableCount, bestMugenStageNumber, mugenDataList, currentSkinNum,
           isRockSort, enemySaveDataList)

    SaveSlot() { PadRecordLists(); }

    /// Brings each list that is indexed like a table up to its least length, with new records.
    void PadRecordLists();

    int64_t gold() const { return _gold; }
    void AddGold(int64_t amount);
    void DecGold(int64_t amount);

    int64_t arenaCoin() const { return _arenaCoin; }
    void AddArenaCoin(int64_t amount);
    void DecArenaCoin(int64_t amount);

    QuestSaveData& GetQuestSaveData(int num) { return questSaveDatas.GrowTo(num); }
    AccessorySaveData& GetAccessoryData(int num) { return accessorySaveDataList.GrowTo(num); }
    MugenSaveData& GetMugenSaveData(int num) { return mugenDataList.GrowTo(num); }
    GrowingList<QuestSaveData>& GetQuestSaveDataList() { return questSaveDatas; }
    GrowingList<AccessorySaveData>& GetAcceSaveDataList() { return accessorySaveDataList; }

    PetCount GetPetCount() const;

    /// Whether at least `needAmount` pets of the current preset have that attribute.
    bool IsPetAttribute(int checkAttribute, int needAmount) const;

    /// The rebirths of all pets together.
    int GetSengiCount() const;
};

}  // namespace vask

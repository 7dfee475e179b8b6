/*
 * Pins the JSON text of a new save and checks that a changed one survives writing and reading. The
 * constants hold the text of one record each, and Nest and ListOf join them from the inside out:
 * presets into the hero, records and hero into the slot, three slots into the account. The result
 * is compared with ToJson as one string, so a changed name, order or first value fails. The last
 * test feeds in texts with null that must be refused.
 */
#include <fmt/ranges.h>
#include <gtest/gtest.h>

#include "base/json/JsonReader.h"
#include "base/json/JsonWriter.h"
#include "model/save/SaveData.h"

namespace vask {
namespace {

// Saves on players' devices hold these names, so a rename must fail here. Each @ is a nested record or list of them.
constexpr std::string_view kNewKiroku =
    R"({"playCount":0,"firstPlayDay":0,"totalPlayTime":0,"mapMoveCount":0,"totalSozai":0,"totalGold":0,)"
    R"("totalArenaCoin":0,"arenaPlayCount":0,"arenaRenzokuWinCount":0,"arenaCurrentRenzokuCount":0,)"
    R"("totalMagicAtkCount":0,"totalMonsterCount":0,"totalBossCount":0,"totalAtkCount":0,"totalMagicCount":0,)"
    R"("maxDamage":0,"maxMagicDamage":0,"mugenPlayCount":0,"monsterGetCount":0,"petKyokaCount":0,)"
    R"("soubiKyokaCount":0,"soubiKyokaMissCount":0,"npcTalkCount":0})";
// In these lists -1 marks an empty place. Gear has no empty places: a new preset wears items 0 and
// 50 to 54.
constexpr std::string_view kNewPreset =
    R"({"presetName":"preset","setSoubiList":[0,50,51,52,53,54],"setAcceList":[-1,-1,-1,-1,-1],"setMagicList":[-1,)"
    R"(-1,-1,-1,-1],"setPetList":[-1,-1,-1,-1,-1]})";
// The @ stands for the whole list of presets with its brackets, which ListOf supplies.
constexpr std::string_view kNewHero =
    R"({"slotDisplayLevel":1,"totalExp":0,"nextExp":0,"tenseiCount":0,"superTenseiCount":0,"expFormatVersion":0,)"
    R"("totalExpM":0,"totalExpE":0,"inLevelExpM":0,"inLevelExpE":0,"nextExpM":0,"nextExpE":0,"statusPointList":[0,)"
    R"(0,0,0,0,0,0],"attributeNum":-1,"isPortalEnable":false,"storyRank":0,"petBattleCount":0,"petBattleRank":0,)"
    R"("isNextCosmo":false,"moveDistanceCount":0,"totalMoveDistance":0,"kakinFuriwakePoint":0,)"
    R"("accessoryUnlockList":[true,false,false,false,false],"magicUnlockList":[true,false,false,false,false],)"
    R"("currentSoubiPresetNum":0,"soubiPresets":@})";
// There are two @ here, first for kiroku and then for heroSaveData. Nest fills the first one it
// finds, so the records must go in before the hero. The empty lists of gear, materials, magic,
// items and enemies match a slot whose lists the test has cleared.
constexpr std::string_view kNewSlot =
    R"({"isFirstInited":false,"isPrologueFinished":false,"isTakeOvered":false,"bgmVolume":5,"seVolume":10,)"
    R"("fpsAmount":48,"isAutoSozai":false,"isSozaiMessage":true,"isShowRanking":false,"isEffect":true,)"
    R"("isLogin":false,"userName":"","isCopy":false,"oldTimeStamp":0,"saveTimeStamp":0,"isOwabi60":false,)"
    R"("isVersionCount":17,"arenaAddCountDay":0,"arenaPlayLimitCount":0,"moveItemLimit":0,"addItemMoveSpeed":0,)"
    R"("isGetPet10":false,"isGettingPet":false,"addExpItemLimitB":0,"addExpItemLimit":0,"addCheckDay":0,)"
    R"("kakinItemBoughtLimit":0,"kakinSozaiBoughtLimit":0,"isTodayArenaShopSelected":false,"todayArenaShopList":[],)"
    R"("expRateRecalcSozai218":0,"bairituList":[0,0,0,0,0,0,0,0,0,0],"_gold":0,"_arenaCoin":0,"kiroku":@,)"
    R"("isSoubiFavoriteMode":false,"isAcceFavoriteMode":false,"heroSaveData":@,"questSaveDatas":[],)"
    R"("furiwakeBairituNum":0,"eventFlagList":[0,0,0,0,0,0,0,0,0,0],"soubiDataList":[],"accessorySaveDataList":[],)"
    R"("sozaiDataList":[],"magicDataList":[],"useItemDataList":[],"shortCutList":[-1,-1,-1,-1,-1],"rtaTimer":0,)"
    R"("rtaTimeList":[0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0],"rtaBestTimeList":[0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,)"
    R"(0,0,0,0],"rtaBossClearFlag":[false,false,false,false,false,false,false,false,false,false,false,false,false,)"
    R"(false,false,false,false,false,false,false],"prizonMaxLevel":0,"mugenMaxLevel":0,"sendMugenMaxLevel":0,)"
    R"("tresureList":[],"rankMessageList":[],"mugenEnableCount":3,"bestMugenStageNumber":-1,"mugenDataList":[],)"
    R"("currentSkinNum":0,"isRockSort":false,"enemySaveDataList":[]})";
// The @ stands for the list of all three slots. The names are compared letter by letter, so their
// unusual spellings and leading underscores belong to the format.
constexpr std::string_view kNewAccount =
    R"({"saveSlots":@,"isKiyakuBool":false,"firstSendBool":false,"saveVersionCode":0,"isTakeOvered":false,)"
    R"("isFirstSlotDeleted":false,"loginSlotNum":0,"userId":"","password":"","userGroupNum":0,"banCount":0,)"
    R"("hikitugiCount":0,"homeBackCount":0,"beforeTransfarDay":0,"myDataSendTime":0,"isNormal":0,"isRestore":false,)"
    R"("isReview":false,"isNoAds":false,"totalBoughtAmount":0,"_crystal":0,"_freeCrystal":0,"useCrystal":0,)"
    R"("kakinCount":0,"isHikitugiEnable":false,"isPatch32":false,"isPatch51":false,"crystalEventList":[false,false,)"
    R"(false,false,false,false,false,false,false,false],"skinBoughtList":[false,false,false,false,false,false,)"
    R"(false,false,false,false,false,false,false,false,false,false,false,false,false,false],"isCount":false,)"
    R"("allDataPlayCount":0,"gameFirstPlayDay":0,"takeOverServer":""})";

// Replaces the first @ of the outer text and leaves a later one for the next call. The outer text
// must hold an @: without one, find returns npos and replace throws std::out_of_range.
std::string Nest(std::string_view outer, std::string_view inner) {
    std::string text(outer);
    return text.replace(text.find('@'), 1, inner);
}

// Repeats the item without spaces, as the writer does: a length of 3 and the item 0 give [0,0,0].
// The vector is a temporary that lives until format returns, which is as long as join needs it.
std::string ListOf(int length, std::string_view item) {
    return fmt::format("[{}]", fmt::join(std::vector(length, item), ","));
}

TEST(SaveFormat, ANewSaveKeepsItsNamesOrderAndFirstValues) {
    SaveData save;
    // A new slot comes with these lists already filled with records. Clearing them keeps the
    // expected text short, as each is then written as [].
    for (SaveSlot& slot : save.saveSlots) {
        slot.soubiDataList.clear();
        slot.sozaiDataList.clear();
        slot.magicDataList.clear();
        slot.useItemDataList.clear();
        slot.enemySaveDataList.clear();
    }
    const std::string hero = Nest(kNewHero, ListOf(5, kNewPreset));
    const std::string slot = Nest(Nest(kNewSlot, kNewKiroku), hero);
    EXPECT_EQ(ToJson(save), Nest(kNewAccount, ListOf(3, slot)));
}

TEST(SaveFormat, NumbersComeBackExactlyAndListsKeepTheirLength) {
    SaveSlot slot;
    slot._gold = 9'007'199'254'740'993;  // No double holds it.
    // The sum is not exactly 0.3, so it comes back equal only if the text carries enough digits
    // for a double.
    slot.heroSaveData.totalExpM = 0.1 + 0.2;
    // Asking for stage 2 makes the records 0 to 2, which gives the list the length of 3 checked
    // below.
    slot.GetMugenSaveData(2).bestTime = 1.1f;
    // One record more than the usual count, to show that reading does not cut a longer list.
    slot.enemySaveDataList.resize(SaveSlot::kEnemyCount + 1);

    SaveSlot read;
    // The target starts with ten stages. Reading must replace them with the three from the text,
    // not add to them or leave the other seven behind.
    read.GetMugenSaveData(9);
    ASSERT_TRUE(FromJsonText(ToJson(slot), read, UnknownFields::Ignore));
    EXPECT_EQ(read.gold(), slot.gold());
    EXPECT_EQ(read.heroSaveData.totalExpM, 0.1 + 0.2);
    // An ASSERT, because the next line reads the third record and must not run on a shorter list.
    ASSERT_EQ(read.mugenDataList.size(), 3u);
    EXPECT_EQ(read.mugenDataList[2].bestTime, 1.1f);
    EXPECT_EQ(read.enemySaveDataList.size(), slot.enemySaveDataList.size());
}

TEST(SaveFormat, ANullThatIsNoEmptyEntryIsDamage) {
    // A null may stand for a record inside a list of records, but not for the slot itself, for a
    // single nested record or for a number in a list.
    for (const char* text : {"null", R"({"heroSaveData":null})", R"({"shortCutList":[null]})"}) {
        SaveSlot slot;
        EXPECT_FALSE(FromJsonText(text, slot, UnknownFields::Ignore)) << text;
    }
}

}  // namespace
}  // namespace vask

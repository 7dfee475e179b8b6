/*
 * Builds the HTTP requests for the game's server without sending them. Each function picks an
 * endpoint, turns values from the save or its arguments into text fields, and gets the full
 * address from `ServerAddress`. Large structures travel as compressed JSON inside a single field.
 * Functions differ in whether they read the first slot or the slot in play, so check which one
 * before adding a field.
 */
#include "online/Requests.h"

#include <fmt/core.h>

#include "base/json/JsonWriter.h"
#include "model/persistence/SaveJson.h"
#include "model/save/SaveData.h"
#include "model/utility/UserSegmenter.h"
#include "online/ServerAddress.h"
#include "protocol/Endpoints.h"
#include "protocol/JsonCompressor.h"
#include "protocol/PetBattleData.h"
#include "shell/LanguageSystem.h"

namespace vask::Requests {
namespace {

using std::to_string;

HttpRequest Get(std::string_view path, const FormFields& query = {}) {
    return HttpRequest::Get(ServerAddress::Get().Url(path), query);
}

HttpRequest Post(std::string_view path, FormFields form) {
    return HttpRequest::Post(ServerAddress::Get().Url(path), std::move(form));
}

std::string Version() {
    return to_string(kProtocolVersion);
}

std::string Language() {
    return to_string(LanguageSystem::GetRanguageNumber());
}

// Serialises the whole save and then packs it. `ReadFetchedSave` undoes these steps in reverse, so
// a change to either must be matched there.
std::string Compressed(const SaveData& save) {
    return JsonCompressor::CompressJson(WriteSave(save));
}

/// Other players know an account by its first slot.
const SaveSlot& FirstSlot(const SaveData& save) {
    // The save must have at least one slot, since `front()` on an empty list is undefined.
    return save.saveSlots.front();
}

}  // namespace

HttpRequest Time() {
    return Get(Endpoint::kTime);
}

HttpRequest Profile(const SaveData& save) {
    // The play figures below, from the play time to `mpc`, come from this one record drawn from
    // all slots, whereas the name, attribute and end rank belong to the first slot alone.
    const Kiroku best = Kiroku::GetMaxKirokuFromSlots(save.saveSlots);
    // The flag is set once an upload has succeeded, so a failed first upload goes to the
    // new-profile endpoint again. The group is one of eight, from 0 to 7: a `userGroupNum` of 5000
    // is divided by a width of 8193 / 8 = 1024.125, which gives 4.88 and so group 4.
    return Post(save.firstSendBool ? Endpoint::kProfilePost : Endpoint::kNewProfilePost,
                {
                    {"uid", save.userId},
                    {"name", FirstSlot(save).userName},
                    {"savedata", Compressed(save)},
                    {"group", to_string(UserSegmenter::GetSegment8(save.userGroupNum))},
                    {"attribute", to_string(FirstSlot(save).heroSaveData.attributeNum)},
                    {"crystal", to_string(save.onlyKakinCrystal())},
                    {"freecrystal", to_string(save.freeCrystal())},
                    {"kakincount", to_string(save.kakinCount)},
                    {"language", Language()},
                    {"version", Version()},
                    {"bc", to_string(save.banCount)},
                    {"pcount", to_string(save.homeBackCount)},
                    {"endrank", to_string(FirstSlot(save).mugenMaxLevel)},
                    {"playtime", fmt::format("{}", best.totalPlayTime)},
                    {"sozai", to_string(best.totalSozai)},
                    {"gold", to_string(best.totalGold)},
                    {"arenacoin", to_string(best.totalArenaCoin)},
                    {"apc", to_string(best.arenaPlayCount)},
                    {"monster", to_string(best.totalMonsterCount)},
                    {"boss", to_string(best.totalBossCount)},
                    {"damage", to_string(best.maxDamage)},
                    {"magicdamage", to_string(best.maxMagicDamage)},
                    {"mpc", to_string(best.mugenPlayCount)},
                });
}

HttpRequest EndRank(const SaveData& save) {
    // This reports the level of the slot in play, while `endrank` in the profile is that of the
    // first slot. The two can differ when another slot is being played.
    return Post(Endpoint::kEndRankPost,
                {{"uid", save.userId}, {"mugenrank", to_string(save.slotInPlay().mugenMaxLevel)}});
}

// The password and user id sent here are the pair that `TakeOverFetch` must later present.
// `SendSaveData` puts a new password into the save just before it calls this.
HttpRequest TakeOverUpload(const SaveData& save) {
    return Post(
        Endpoint::kTakeOverPost,
        {{"pass", save.password}, {"uid", save.userId}, {"savedata", Compressed(save)}, {"version", Version()}});
}

// The pair arrives as arguments because the device that asks still holds its own save, not the one
// it wants.
HttpRequest TakeOverFetch(const std::string& pass, const std::string& userId) {
    return Get(Endpoint::kTakeOverGet, {{"pass", pass}, {"uid", userId}, {"version", Version()}});
}

// Here the pair is read from the save, which by this point is the fetched one.
HttpRequest TakeOverConfirmation(const SaveData& save) {
    return Post(Endpoint::kTakeOverConfirm, {{"pass", save.password}, {"uid", save.userId}, {"complete", "1"}});
}

HttpRequest RankingFetch(const SaveData& save) {
    // The rank sent is the first slot's own best stage, not a position in the ranking.
    return Get(
        Endpoint::kRankingGet,
        {{"version", Version()}, {"lang", Language()}, {"rank", to_string(FirstSlot(save).bestMugenStageNumber)}});
}

// The floor and time come from the caller and the rest from the save, so the caller must pass
// values that belong to the first slot. The time is written with three decimals: 65.25 becomes
// "65.250". The pet picture is the first entry of the current preset's list, which must not be
// empty.
HttpRequest RankingUpload(const SaveData& save, int floor, float bestTime) {
    const SaveSlot& slot = FirstSlot(save);
    return Post(Endpoint::kRankingPost,
                {
                    {"uid", save.userId},
                    {"name", slot.userName},
                    {"myimage", to_string(slot.currentSkinNum)},
                    {"petimage", to_string(slot.heroSaveData.GetCurrentPreset().setPetList.front())},
                    {"bc", to_string(save.banCount)},
                    {"mugenrank", to_string(floor)},
                    {"mugentime", fmt::format("{:.3f}", bestTime)},
                    {"version", Version()},
                });
}

HttpRequest TeamUpload(const SaveData& save, const PetBattleData& team, int rank) {
    // The name is the first slot's and the picture that of the slot in play. `SendPetBattleData`
    // calls this only while `loginSlotNum` is 0.
    return Post(Endpoint::kPetBattlePost, {
                                              {"uid", save.userId},
                                              {"name", FirstSlot(save).userName},
                                              {"rank", to_string(rank)},
                                              {"myimage", to_string(save.slotInPlay().currentSkinNum)},
                                              {"version", Version()},
                                              {"battle_data", JsonCompressor::CompressJson(ToJson(team))},
                                          });
}

HttpRequest OpponentList(const SaveData& save, int rank) {
    // The rank is the one the caller passes, unlike in `ArenaOpponent`, which takes the first
    // slot's best stage.
    return Get(Endpoint::kPetBattleEnemyGet, {{"uid", save.userId}, {"rank", to_string(rank)}, {"version", Version()}});
}

HttpRequest ArenaOpponent(const SaveData& save) {
    return Get(Endpoint::kArenaEnemyGet,
               {{"uid", save.userId}, {"mugenrank", to_string(FirstSlot(save).bestMugenStageNumber)}});
}

}  // namespace vask::Requests

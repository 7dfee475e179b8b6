/*
 * Feeds saves, tables and effect parameters to the code that reads them, then uses what was read
 * much as the game does. Each target pairs seeds taken from real data with a run function, which
 * returns false for refused input and ends the process on a broken promise. The runs work on the
 * live save and the live tables, so the rig must have set these up before a target is made, and a
 * run leaves its changes behind.
 */
#include "base/json/Json.h"
#include "base/json/JsonWriter.h"
#include "base/math/Saturate.h"
#include "base/text/Csv.h"
#include "engine/content/Assets.h"
#include "fuzz/FuzzRig.h"
#include "fuzz/FuzzTarget.h"
#include "model/accessory/AccessoryEffectRegistry.h"
#include "model/combat/BattleStatus.h"
#include "model/hero/HeroStats.h"
#include "model/persistence/SaveJson.h"
#include "model/pet/PetParamsParser.h"
#include "model/petbattle/PetBattleDataFactory.h"
#include "model/save/Current.h"
#include "model/save/FirstInit.h"
#include "model/save/SaveRepair.h"
#include "model/save/SaveUpgrade.h"
#include "playtest/gallery/SampleSaves.h"
#include "protocol/Endpoints.h"

namespace vask {
namespace {

// The ends of the range matter most: a level of zero, and one at which adding to it or multiplying
// it as an int would overflow.
constexpr std::array kLevels{0, 1, 100, kMaxInt32};

/// What the game works out from a slot on the way into it.
void EnterLiveSlot() {
    // The slot is prepared and repaired before anything is worked out from it. The results below
    // are dropped, since the calls are made only to see that they come through.
    PrepareSlot(CurrentSlot());
    RepairSlotAgainstTables(CurrentSlot());
    UpgradeSave(SaveData::Instance(), kProtocolVersion, ResourcesMaster::GetMaxHeroLevel());
    BattleStatus status;
    ComposeHeroStats(status, CurrentSlot().heroSaveData.GetCurrentPreset().setAcceList, {});
    PetBattleDataFactory::CreateFromCurrentSave();
    ResourcesMaster::GetMaxGold();
    ResourcesMaster::GetMaxArenaCoin();
    ResourcesMaster::GetMaxFuriwake();
    ResourcesMaster::GetSozaiMaxAmount(0);
}

bool RunSave(const FuzzInput& input) {
    Result<SaveData> save = ReadSave(input.text);
    if (!save) return false;
    // Only an accepted save reaches this point; a refused one leaves the live save as it was.
    SaveData::Instance() = *std::move(save);
    EnterLiveSlot();
    // Written after the slot was entered, so the promise also covers what the repairs and the
    // upgrade changed. The two texts are compared, not the fields.
    const std::string written = SaveData::GetJson();
    const Result<SaveData> again = ReadSave(written);
    Require(again && WriteSave(*again) == written, "a save that was accepted reads back equal");
    return true;
}

/// Calls `visit` with the name and an empty copy of each table.
void ForEachTable(const auto& visit) {
    // The tables are passed by value, so each call of visit gets a fresh one that it may fill.
    // They are visited in the order listed, which decides the table behind the "cipher" seed.
    const auto each = [&]<class... Tables>(Tables... tables) { (visit(Tables::FilePath, tables), ...); };
    each(SoubiTable{}, AccessoryTable{}, EnemyTable{}, SozaiTable{}, UseItemTable{}, MagicTable{}, MapNameTable{});
}

/// The header and a few rows, since rows are read alike.
std::string HeadOf(const std::string& table) {
    // Stops at the sixth line break, which is left out. In a shorter table the search ends at
    // npos, and substr then returns the whole text.
    size_t end = 0;
    for (int line = 0; line < 6 && end != std::string::npos; ++line) end = table.find('\n', end + 1);
    return table.substr(0, end);
}

bool RunTable(const FuzzInput& input) {
    // This kind tests the decryptor alone; any other kind is the name of the table whose reader
    // gets the plain text.
    if (input.kind == "cipher") return static_cast<bool>(CsvDecryptor::Decrypt(input.text));
    bool isRead = false;
    ForEachTable([&](std::string_view name, auto& table) {
        if (name == input.kind) isRead = ReadCsv(input.text, table.All) && table.Count() > 0;
    });
    return isRead;
}

std::vector<FuzzInput> ParamsOf(const auto& table) {
    std::vector<FuzzInput> seeds;
    for (const auto& record : table.All) {
        if (!record.Params.empty()) seeds.push_back({"params", record.Params});
    }
    return seeds;
}

bool RunAccessoryParams(const FuzzInput& input) {
    // This is the live table, cut down to one record that carries the input. The seeds are copies
    // made beforehand, so they outlast it.
    AccessoryTable& table = ResourcesMaster::Get().accessoryTable;
    table.All.resize(1);
    table.All[0].Release = 1;
    table.All[0].Params = input.text;
    // Has to follow the changes to the table, as the effects are built from its records.
    AccessoryEffectRegistry::BuildFrom(table);

    // The same accessory in all three places, so its effect is counted more than once.
    constexpr std::array kWorn{0, 0, 0};
    for (const int level : kLevels) {
        CurrentSlot().GetAccessoryData(0).level = level;
        BattleStatus status;
        ComposeHeroStats(status, kWorn, {});
        AccessoryEffectRegistry::BuildRegenTickSpecWithLevels(kWorn, 1, [level](int) { return level; });
        AccessoryEffectRegistry::BuildDisplayTextFromParams(input.text, level);
    }
    // Asked last, so that a text from which no effect can be parsed has still been through all the
    // uses above.
    return !AccessoryEffectRegistry::ParseParams(input.text, "fuzz").empty();
}

bool RunPetParams(const FuzzInput& input) {
    for (const int level : kLevels) {
        PetParamsParser::BuildStatusIconFlags(input.text, level);
        // The unlocked part is passed on to the accessory code, which therefore has to cope with
        // whatever this builder puts together.
        const std::string unlocked = PetParamsParser::BuildUnlockedParamsString(input.text, level, ",");
        AccessoryEffectRegistry::BuildDisplayTextFromParams(unlocked, 1);
    }
    const std::vector<PetParamsParser::LvEntry> entries = PetParamsParser::Parse(input.text);
    for (const auto& entry : entries) Require(!entry.param.empty(), "no effect is blank");
    return !entries.empty();
}

}  // namespace

FuzzInput SaveSeed(const SaveData& save) {
    // Dereferenced without a check because WriteSave has just produced the text. The list is then
    // cut to its first slot.
    Json json = *Json::Parse(WriteSave(save));
    json.Edit("saveSlots").EditItems().resize(1);
    return {"save", ToJson(json)};
}

FuzzTarget SaveTarget(FuzzRig&) {
    SaveData beginner;
    MakeBeginner(beginner);
    // One save with next to nothing in it and the rig's player, who has everything. Both are
    // turned into text here, before a run replaces the live save.
    return {{SaveSeed(beginner), SaveSeed(SaveData::Instance())}, RunSave};
}

FuzzTarget TableTarget(FuzzRig&) {
    FuzzTarget target{.run = RunTable};
    std::string enciphered;
    ForEachTable([&](std::string_view name, const auto&) {
        // Keeps the text of the last table visited, which becomes the "cipher" seed in full. The
        // other seeds are shortened only after decryption, since HeadOf looks for line breaks in
        // plain text.
        enciphered = *Assets::Get().ReadText(fmt::format("{}.csv", name));
        target.seeds.push_back({std::string(name), HeadOf(*CsvDecryptor::Decrypt(enciphered))});
    });
    target.seeds.push_back({"cipher", enciphered});
    return target;
}

FuzzTarget AccessoryGrammarTarget(FuzzRig&) {
    return {ParamsOf(ResourcesMaster::Get().accessoryTable), RunAccessoryParams};
}

FuzzTarget PetGrammarTarget(FuzzRig&) {
    return {ParamsOf(ResourcesMaster::Get().enemyTable), RunPetParams};
}

}  // namespace vask

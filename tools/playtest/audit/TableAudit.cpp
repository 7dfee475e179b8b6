/*
 * Checks the master tables row by row: row numbers, wording, pictures, sounds, effects and
 * references to other records. AuditTable walks one table and makes a RecordAudit for each row,
 * whose overloaded Check picks the tests that suit the record's type. Fields that only some record
 * types have are detected at compile time, so one template serves all the tables. The master
 * tables must be loaded before AuditTables runs.
 */
#include "base/Log.h"
#include "base/math/Saturate.h"
#include "engine/audio/AudioClip.h"
#include "model/ResourcesMaster.h"
#include "model/accessory/AccessoryEffectRegistry.h"
#include "model/pet/PetParamsParser.h"
#include "model/save/SaveSlot.h"
#include "playtest/audit/Audit.h"

namespace vask {
namespace {

// Marks a reference that points at nothing, which CheckReference accepts.
constexpr int kNone = -1;

/// The checks on one record, which name it in what they find.
class RecordAudit {
public:
    // The label opens each finding, as in "species 12: no sprite PetIcon/abc". The findings are
    // held by reference and must outlive this object.
    RecordAudit(Findings& findings, std::string_view table, int row)
        : findings_(findings), where_(fmt::format("{} {}", table, row)) {}

    void Check(const EnemyCharacter& species) {
        // One image name serves two folders, so a species needs a sprite under the same name in
        // both.
        CheckPicture("EnemyImage/", species.ImagePass);
        CheckPicture("PetIcon/", species.ImagePass);
        CheckMaterial(species.OverKillSozai);
        for (const int drop : species.GetDropArray()) CheckMaterial(drop);
        // The parameter text of a species holds several entries, each with its own effects to
        // check.
        for (const auto& entry : PetParamsParser::Parse(species.Params)) CheckEffects(entry.param);
    }

    void Check(const SoubiData& equipment) {
        CheckPicture("SoubiImage/", equipment.ImagePass);
        for (const KyokaSozai& needed : equipment.GetKyokaSozaiList()) CheckMaterial(needed.number);
    }

    void Check(const AccessoryData& accessory) {
        CheckPicture("Acce/", accessory.ImagePass);
        CheckEffects(accessory.Params);
    }

    void Check(const MagicData& magic) {
        CheckPicture("MagicImage/", magic.ImagePass);
        CheckPicture("Effect/Magic/", magic.ImagePass);
        if (const auto clip = AudioClip::Find("Magic/" + magic.ImagePass); !clip)
            findings_.Add(where_, "{}", clip.error().message);
    }

    void Check(const SozaiData& material) { CheckPicture("Sozai/", material.ImagePass); }
    void Check(const UseItemData& item) { CheckPicture("UseItem/", item.ImagePass); }
    void Check(const MapNameData& map) {
        CheckReference(ResourcesMaster::Get().enemyTable, "species", map.MapImageEnemy);
    }

    // The description is checked only for record types that have a `Disc` field; for the others
    // that branch is not compiled, so they need not have one.
    template <class Record>
    void CheckWording(const Record& record) {
        AuditWording(findings_, where_ + " name", record.Name, record.Name_en);
        if constexpr (requires { record.Disc; }) {
            AuditWording(findings_, where_ + " description", record.Disc, record.Disc_en);
        }
    }

    // A record's SaveNumber must equal its index in the table, so inserting or reordering rows
    // without renumbering shows up here.
    void CheckNumber(int saveNumber, int row) {
        if (saveNumber != row) findings_.Add(where_, "its SaveNumber is {}", saveNumber);
    }

private:
    void CheckPicture(std::string_view folder, const std::string& name) {
        const std::string path = std::string(folder) + name;
        if (!Sprite::Find(path)) findings_.Add(where_, "no sprite {}", path);
    }

    void CheckMaterial(int number) { CheckReference(ResourcesMaster::Get().sozaiTable, "material", number); }

    // A reference must lead to a record whose Release is above 0. An unknown number and an
    // unreleased record give the same finding. The lookup comes first, but its result is ignored
    // for kNone.
    template <class Record>
    void CheckReference(const MasterTableBase<Record>& table, std::string_view kind, int number) {
        const Record* record = table.Find(number);
        if (number != kNone && (!record || record->Release <= 0))
            findings_.Add(where_, "{} {} is not released", kind, number);
    }

    void CheckEffects(std::string_view params) {
        // The capture has to exist before the parse, because the parser's complaints are taken
        // from the log and its result is not used. Only warnings become findings.
        LogCapture log;
        AccessoryEffectRegistry::ParseParams(params, where_);
        for (const std::string& warning : log.Take(LogLevel::Warning)) findings_.Add(where_, "{}", warning);
    }

    Findings& findings_;
    std::string where_;
};

/// `savedRows` is how many records a slot has room for.
template <class Record>
void AuditTable(Findings& findings, std::string_view name, const MasterTableBase<Record>& table,
                int savedRows = kMaxInt32) {
    // A table may fill the slot's room exactly: with room for 300, 300 rows pass and 301 are a
    // finding. The rows are still checked after that; an empty table simply has none.
    if (table.All.empty() || table.Count() > savedRows) findings.Add(name, "the table has {} rows", table.Count());

    for (int row = 0; row < table.Count(); ++row) {
        const Record& record = table.All[row];
        RecordAudit audit(findings, name, row);
        // The number is checked even for unreleased rows, since they take up an index as well; the
        // rest of the checks skip them. Record types without a SaveNumber have every row checked
        // in full.
        if constexpr (requires { record.SaveNumber; }) {
            audit.CheckNumber(record.SaveNumber, row);
            if (record.Release <= 0) continue;
        }
        audit.CheckWording(record);
        audit.Check(record);
    }
}

}  // namespace

void AuditTables(Findings& findings) {
    const ResourcesMaster& tables = ResourcesMaster::Get();
    AuditTable(findings, "species", tables.enemyTable, SaveSlot::kEnemyCount);
    AuditTable(findings, "equipment", tables.soubiTable, SaveSlot::kSoubiCount);
    AuditTable(findings, "material", tables.sozaiTable, SaveSlot::kSozaiCount);
    AuditTable(findings, "item", tables.useItemTable, SaveSlot::kUseItemCount);
    AuditTable(findings, "magic", tables.magicTable, SaveSlot::kMagicCount);
    // With no room given, the limit is the largest int, so for this table and the next only
    // emptiness is a finding.
    AuditTable(findings, "accessory", tables.accessoryTable);
    AuditTable(findings, "map", tables.mapNameTable);
}

}  // namespace vask

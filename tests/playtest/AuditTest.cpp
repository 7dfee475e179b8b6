/*
 * Runs the content audit on the shipped data, on tables with planted faults and on a piece of
 * source text. The audits add their complaints to a Findings list, and the tests look there for
 * the expected wording.
 */
#include "playtest/audit/Audit.h"

#include "app/StartUp.h"
#include "model/ResourcesMaster.h"
#include "support/GameTest.h"

namespace vask {
namespace {

using testing::HasSubstr;

class AuditTest : public GameTest {};

TEST_F(AuditTest, TheShippedContentIsSound) {
    const Status audited = RunAudit();
    EXPECT_TRUE(audited) << audited.error().message;
}

TEST_F(AuditTest, ListsEachKindOfFaultInTheTables) {
    ASSERT_TRUE(StartUp::LoadTablesAtOnce());
    ResourcesMaster& tables = ResourcesMaster::Get();
    // The edits change the tables in memory, after loading. Most of them plant one fault each,
    // such as a SaveNumber of 7 in record 0.
    tables.enemyTable.All[0].SaveNumber = 7;
    tables.enemyTable.All[1].DropList = "0_9999";
    tables.enemyTable.All[2].Params = "Lv=5_NONSENSE";
    tables.enemyTable.All[3].DropList = "2";
    // Works together with the edit above it: species 3 drops material 2, which is now withdrawn.
    tables.sozaiTable.All[2].Release = 0;
    tables.soubiTable.All[1].ImagePass = "nothing";
    tables.magicTable.All[0].Disc_en = "";
    tables.useItemTable.All[0].Name = "\U0001F600";
    tables.useItemTable.All[1].Disc = "回復する(HP)";

    Findings findings;
    AuditTables(findings);
    for (const char* fault : {"species 0: its SaveNumber is 7", "species 1: material 9999 is not released",
                              "species 2: [Accessory][Warn]", "species 3: material 2 is not released",
                              "equipment 1: no sprite SoubiImage/nothing", "magic 0 description: no English text",
                              "item 0 name: no font has", "item 1 description: the Japanese has a half-width \"(\""}) {
        // Looks for each fault among the others, since one edit may cause further findings
        // elsewhere.
        EXPECT_THAT(findings.faults(), testing::Contains(HasSubstr(fault)));
    }
}

TEST_F(AuditTest, FindsTheKeysThatCodeAsksForAndTheTablesLack) {
    Findings findings;
    // The source is passed as text and is not compiled. Keys must be found through both branches
    // of a condition, through a constant and through a function that hands its parameter on. The
    // further argument of GetCommon and those of Has must not be taken for keys.
    AuditKeysIn(findings, "Shop.cpp", R"code(
constexpr char kGreeting[] = "named";
void Tell(std::string_view key) { Show(Texts::GetKakin(key)); }
void Open() {
    Show(Texts::GetCommon("steps.spent", "an argument"), Texts::GetTitle(Has(a, b) ? "either" : "or"));
    Show(Texts::GetCommon(kGreeting));
    Tell("passed");
})code");
    EXPECT_THAT(findings.faults(), testing::UnorderedElementsAre(HasSubstr("title/either"), HasSubstr("title/or"),
                                                                 HasSubstr("common/named"), HasSubstr("kakin/passed")));
}

}  // namespace
}  // namespace vask

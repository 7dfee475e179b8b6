#include "engine/scene/Stage.h"
#include "model/ResourcesMaster.h"
#include "model/save/Current.h"
#include "playtest/developer/CreateTestMonster.h"
#include "playtest/developer/UserDataCsvImporter.h"
#include "support/GameTest.h"

namespace vask {
namespace {

using testing::ElementsAre;
using testing::StartsWith;
using DeveloperToolsTest = GameTest;

TEST_F(DeveloperToolsTest, AnExportKeepsItsDamagedRowsAndSkipsItsShortOnes) {
    const std::string text = "a,,,\"Ada, \"\"A\"\"\"," + SaveData::GetAllSaveData() + "\r\n\nshort,line\nb,,,Bo,junk";
    const UserDataCsvImporter::Rows rows = UserDataCsvImporter().LoadFromCsvText(text, true, true);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].name, "Ada, \"A\"");
    EXPECT_EQ(rows[0].savedataJson, SaveData::GetJson());
    EXPECT_TRUE(rows[0].saveDataObject);
    EXPECT_FALSE(rows[1].saveDataObject);
    EXPECT_THAT(log.Take(LogLevel::Warning), ElementsAre("Line 3: not enough columns. cols=2, need=5",
                                                         StartsWith("Line 4: Decompress/Parse failed uid=b, name=Bo")));
}

TEST_F(DeveloperToolsTest, TheScenesAndSettersAreReachedByScript) {
    EXPECT_FALSE(Play("give gold"));
    ASSERT_TRUE(RestartWithSave());
    ASSERT_TRUE(LogIn());
    ASSERT_TRUE(Play("give story\n give items\n give pets\n give gold\n give magic\n give materials\n give equipment"));
    EXPECT_EQ(CurrentHero().storyRank, 7);
    EXPECT_EQ(count(Material{0}), 1000);

    ASSERT_TRUE(Play("goto Dubug"));
    const auto released = std::ranges::count_if(ResourcesMaster::Get().enemyTable.All,
                                                [](const EnemyCharacter& species) { return species.Release > 0; });
    EXPECT_EQ(std::ssize(FindFirst<CreateTestMonster>()->object().children()), released);
    log.Take(LogLevel::Info);
    ASSERT_TRUE(Play("stick -1 0 1.5"));
    EXPECT_THAT(log.Take(LogLevel::Info), testing::Contains(StartsWith("H4sI")).Times(5));

    ASSERT_TRUE(Play("goto DataCheck"));
    EXPECT_THAT(log.Take(LogLevel::Info),
                testing::IsSupersetOf({"Imported users: 2", "0 : Ada, the Bold / sample000001:120"}));
}

}  // namespace
}  // namespace vask

/*
 * Puts an enciphered CSV asset through the material table's loader and checks both the records
 * that come out and the texts of the errors. The fixture writes to one fixed path and loads the
 * same table object again and again, so a later load in a test also shows what became of the
 * records before it.
 */
#include "base/codec/Aes.h"
#include "base/codec/Base64.h"
#include "model/table/CsvDecryptor.h"
#include "model/table/SozaiData.h"
#include "support/EngineTest.h"

namespace vask {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

const std::string kKey(kAesKeySize, 'k');

std::string Encipher(std::string_view text, std::string_view key = kKey) {
    return EncodeBase64(*EncryptAes(text, key, std::string(kAesBlockSize, '\0')));
}

class MasterTableTest : public EngineTest {
protected:
    /// Loads the asset, and returns the error if there is one.
    std::string LoadError(std::string_view asset) {
        assets.Write("Table/vaskholm - sozai_data.csv", asset);
        const Status loaded = table.Load();
        return loaded ? "" : loaded.error().message;
    }

    CsvDecryptor decryptor{kKey};
    SozaiTable table;
};

TEST_F(MasterTableTest, LoadsAnEncipheredAssetInPlaceOfTheOldRecords) {
    std::string asset = Encipher("\xEF\xBB\xBFName,ArenaCoinValue,Release\r\n石,0,1\r\nb,5,0\r\nc,5,-1\r\nd,1,1\r\n");
    ASSERT_EQ(LoadError(asset.insert(64, "\n") + "\n"), "");
    EXPECT_EQ(table.All[0].Name, "石");
    // Record 0 is left out for its ArenaCoinValue of 0 and record 1 for its Release of 0, while
    // the Release of -1 in record 2 still counts as released.
    EXPECT_THAT(table.GetArenaShopSozai(), ElementsAre(2, 3));
    EXPECT_EQ(table.Find(3), &table.All.back());
    EXPECT_EQ(table.Find(4), nullptr);
    EXPECT_EQ(table.Find(-1), nullptr);

    ASSERT_EQ(LoadError(Encipher("Name\n")), "");
    EXPECT_EQ(table.Count(), 0);
}

TEST_F(MasterTableTest, EveryFaultNamesTheTable) {
    const Status missing = table.Load();
    ASSERT_FALSE(missing);
    EXPECT_THAT(missing.error().message, HasSubstr("sozai_data"));
    EXPECT_THAT(LoadError("Name,Sort\na,1"), HasSubstr("sozai_data"));
    EXPECT_THAT(LoadError(Encipher("Name\na", std::string(kAesKeySize, 'x'))), HasSubstr("sozai_data"));
    EXPECT_THAT(LoadError(Encipher("Name,Sort\na,1\nb,x")),
                AllOf(HasSubstr("sozai_data"), HasSubstr("line 3"), HasSubstr("\"Sort\"")));
    EXPECT_EQ(table.Count(), 1);
}

}  // namespace
}  // namespace vask

#include <filesystem>
#include <fstream>

#include "support/GameTest.h"

namespace vask {
namespace {

class StartUpTest : public GameTest {};

TEST_F(StartUpTest, ADamagedTableStopsTheStartWithItsName) {
    EXPECT_TRUE(ResourcesMaster::Get().isLoaded);

    const TempFolder copy;
    const std::filesystem::path assets = copy.path();
    std::filesystem::copy(config.engine.assetsFolder + "/settings.json", assets);
    std::filesystem::copy(config.engine.assetsFolder + "/theme.json", assets);
    std::filesystem::copy(config.engine.assetsFolder + "/Table", assets / "Table");
    std::ofstream(assets / "Table/vaskholm - magic_data.csv") << "damaged";
    config.engine.assetsFolder = assets;

    const testing::AssertionResult started = Restart();
    EXPECT_FALSE(started);
    EXPECT_THAT(started.message(), testing::HasSubstr("magic_data"));
    EXPECT_FALSE(ResourcesMaster::Get().isLoaded);
}

}  // namespace
}  // namespace vask

/*
 * Checks where the program looks for its assets, starting from the folder of its executable. Each
 * case lays out a fresh temporary folder, so files from one layout cannot influence the next.
 */
#include "base/store/AssetsFolder.h"
#include "support/TempFolder.h"

#include <gmock/gmock.h>

namespace vask {
namespace {

TEST(AssetsFolderTest, ABuildFolderWinsOverAnInstall) {
    constexpr const char* kBuilt = "assets/settings.json";
    constexpr const char* kInstalled = "share/vaskholm/assets/settings.json";
    const struct {
        const char* layout;
        std::vector<const char*> files;  ///< Beside `bin`.
        const char* expected;
    } cases[] = {
        {"build folder", {kBuilt}, "assets"},
        {"install", {kInstalled}, "share/vaskholm/assets"},
        {"both", {kBuilt, kInstalled}, "assets"},
        {"a file named assets", {"assets", kInstalled}, "share/vaskholm/assets"},
        // Nothing to find: the install's place, which the error that follows will name.
        {"neither", {}, "share/vaskholm/assets"},
    };
    for (const auto& c : cases) {
        const TempFolder prefix;
        // Creates the `bin` folder from which the search starts.
        prefix.Write("bin/vaskholm", "");
        for (const char* file : c.files) prefix.Write(file, "{}");
        // A plain file called "assets" must not pass for the folder, and where neither place
        // exists a path still comes back.
        EXPECT_EQ(FindAssetsFolder(prefix.path() / "bin"), prefix.path() / c.expected) << c.layout;
    }
}

}  // namespace
}  // namespace vask

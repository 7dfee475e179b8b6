/*
 * Checks what may be handed to the browser, and what is read from environment variables. A
 * recording browser stands in for the real one, so the tests see exactly what would be opened.
 */
#include "engine/system/System.h"

#include <gmock/gmock.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "engine/system/Folders.h"
#include "engine/system/WebBrowser.h"

namespace vask {
namespace {

TEST(SystemTest, OpensOnlyWebAddresses) {
    RecordingBrowser browser;
    System system("en", &browser);
    // Covers an empty address, another scheme, something shaped like an option, a scheme without a
    // host, a space, a line break, and https that is not at the start.
    for (const char* address : {"", "file:///etc/passwd", "--help", "https://", "https://a.example/ --flag",
                                "https://a.example/\nb", "javascript:https://a.example"}) {
        EXPECT_FALSE(system.OpenWebAddress(address)) << address;
    }
    EXPECT_TRUE(system.OpenWebAddress("https://a.example/?x=1&y=2"));
    EXPECT_THAT(browser.opened, testing::ElementsAre("https://a.example/?x=1&y=2"));
}

TEST(SystemTest, OpensOnlyPagesThatExist) {
    // The spaces in the name show that the path is percent-encoded on its way to a file address.
    const std::filesystem::path folder = testing::TempDir() + "/pages of the game";
    std::filesystem::create_directories(folder);
    std::ofstream(folder / "terms.html") << "<p>terms</p>";
    std::ofstream(folder / "notes.txt") << "notes";
    RecordingBrowser browser;
    System system("en", &browser);
    EXPECT_FALSE(system.OpenPage(folder / "missing.html"));
    EXPECT_FALSE(system.OpenPage(folder / "notes.txt"));
    // The folder exists, but it is no page.
    EXPECT_FALSE(system.OpenPage(folder));
    EXPECT_TRUE(system.OpenPage(folder / ".." / folder.filename() / "terms.html"));
    ASSERT_EQ(browser.opened.size(), 1u);
    EXPECT_THAT(browser.opened[0], testing::StartsWith("file:///"));
    EXPECT_THAT(browser.opened[0], testing::EndsWith("/pages%20of%20the%20game/terms.html"));
}

TEST(SystemTest, TheLanguageComesFromTheStrongestLocaleVariable) {
    const struct {
        const char* all;
        const char* lang;
        int number;
    } cases[] = {{"", "ja_JP.UTF-8", 22}, {"en_GB", "ja_JP", 10}, {"C.UTF-8", "ja_JP", 42}, {"", "de_DE@euro", 42}};
    // Both could influence the language too, so the machine's own values must not leak into the
    // cases.
    unsetenv("LANGUAGE");
    unsetenv("LC_MESSAGES");
    // LC_ALL beats LANG even when it is C.UTF-8, while an empty one counts as unset. Region,
    // encoding and modifier do not matter.
    for (const auto& [all, lang, number] : cases) {
        setenv("LC_ALL", all, true);
        setenv("LANG", lang, true);
        EXPECT_EQ(static_cast<int>(LanguageOfCode(DetectLanguageCode())), number) << all << " " << lang;
    }
}

TEST(SystemTest, TheDataFolderNeverDependsOnTheWorkingFolder) {
    setenv("XDG_DATA_HOME", "/data", true);
    EXPECT_EQ(*UserDataFolder("game"), "/data/game");
    setenv("XDG_DATA_HOME", "relative", true);
    const auto fallback = UserDataFolder("game");
    // Which fallback there is depends on the machine, so none at all is accepted too, but never a
    // relative one.
    EXPECT_TRUE(!fallback || fallback->is_absolute());
}

}  // namespace
}  // namespace vask

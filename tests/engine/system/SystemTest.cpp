#include "engine/system/System.h"

#include <gmock/gmock.h>

#include <cstdlib>

#include "engine/system/Folders.h"
#include "engine/system/WebBrowser.h"

namespace vask {
namespace {

TEST(SystemTest, OpensOnlyWebAddresses) {
    RecordingBrowser browser;
    System system("en", &browser);
    for (const char* address : {"", "file:///etc/passwd", "--help", "https://", "https://a.example/ --flag",
                                "https://a.example/\nb", "javascript:https://a.example"}) {
        EXPECT_FALSE(system.OpenWebAddress(address)) << address;
    }
    EXPECT_TRUE(system.OpenWebAddress("https://a.example/?x=1&y=2"));
    EXPECT_THAT(browser.opened, testing::ElementsAre("https://a.example/?x=1&y=2"));
}

TEST(SystemTest, TheLanguageComesFromTheStrongestLocaleVariable) {
    const struct {
        const char* all;
        const char* lang;
        int number;
    } cases[] = {{"", "ja_JP.UTF-8", 22}, {"en_GB", "ja_JP", 10}, {"C.UTF-8", "ja_JP", 42}, {"", "de_DE@euro", 42}};
    unsetenv("LANGUAGE");
    unsetenv("LC_MESSAGES");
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
    EXPECT_TRUE(!fallback || fallback->is_absolute());
}

}  // namespace
}  // namespace vask

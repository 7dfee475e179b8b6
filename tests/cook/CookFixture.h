#pragma once

#include <gmock/gmock.h>

#include "cook/Cook.h"
#include "support/TempFolder.h"

namespace vask {

/// A content folder with two ramps and two drawings, and the assets folder cooked from it.
class CookFixture : public testing::Test {
protected:
    CookFixture() {
        content.Write("art/palette.txt", "red ff8080 ff0000 800000\nblue 8080ff 0000ff 000080\n");
        content.Write("art/full.svg", R"(<rect width="128" height="128" fill="$A" stroke="none"/>)");
        content.Write("art/box.svg", R"(<rect x="32" y="32" width="64" height="64" fill="$A" stroke="none"/>)");
    }

    /// Cooks, and returns the errors, one to a line.
    std::string CookErrors() {
        report = Cook(content.path(), assets.path());
        std::string errors;
        for (const Error& error : report.errors) errors += error.message + "\n";
        return errors;
    }

    TempFolder content;
    TempFolder assets;
    CookReport report;
};

}  // namespace vask

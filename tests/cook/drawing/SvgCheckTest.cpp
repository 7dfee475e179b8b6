/*
 * Runs CheckSvg over a fragment that must pass and many that must fail. A failing fragment is
 * paired with words its message has to contain, so a refusal for some other reason does not count.
 * Fragments need no outer svg element.
 */
#include "cook/drawing/SvgCheck.h"

#include <gmock/gmock.h>

namespace vask {
namespace {

TEST(SvgCheckTest, AcceptsWhatTheLoaderDraws) {
    // The path is packed tightly: M1-2.5.5,1e1 holds the numbers 1, -2.5, .5 and 10, and the sign
    // of -6 ends the arc flag before it.
    const Status status = CheckSvg(R"svg(
        <linearGradient id="sky" x1="0" y2="100%"><stop offset="0.5" stop-color="#fff"/></linearGradient>
        <radialGradient id="sun" gradientUnits="userSpaceOnUse" cx="64" r="20"/>
        <g opacity=".5"><path fill="url(#sky)" stroke="none" d="M1-2.5.5,1e1a5 5 0 0 1-6 6 5,5,0,1,0,10,10z"/></g>)svg");
    EXPECT_TRUE(status) << status.error().message;
}

TEST(SvgCheckTest, NamesWhatTheLoaderWouldSpoil) {
    // Some of these differ little from what passes above: a gradient must come before its use,
    // x2="1" lacks the percent sign that x1="0" can do without, and 016 runs two arc flags into a
    // coordinate.
    const std::pair<const char*, const char*> cases[] = {
        {R"(<clipPath id="c"/>)", "<clipPath>"},
        {R"(<path paint-order="stroke"/>)", "paint-order"},
        {R"svg(<rect fill="rgba(0,0,0,.5)"/>)svg", "rgba"},
        {R"(<rect fill="#00000080"/>)", "#00000080"},
        {R"svg(<rect fill="url(#late)"/><linearGradient id="late"/>)svg", "late"},
        {R"(<linearGradient x2="1"/>)", "percentage"},
        {R"(<path d="M0 0a5 5 0 016 6"/>)", "arc flags"},
        {R"(<path d="M0 0Lnan 4"/>)", "bad path data"},
        {R"(<path d="M0 0/>)", "name=\"value\""},
        {"<g><rect/>", "<g> is never closed"},
        {"<rect/></g>", "</g>"},
        {"<mirror><rect/>", "<mirror>"},
        {R"(rect x="1"/>)", "stray text"},
    };
    for (const auto& [markup, complaint] : cases) {
        const Status status = CheckSvg(markup);
        ASSERT_FALSE(status) << markup;
        EXPECT_THAT(status.error().message, testing::HasSubstr(complaint));
    }
}

}  // namespace
}  // namespace vask

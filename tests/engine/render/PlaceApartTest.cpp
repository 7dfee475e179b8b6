/*
 * Checks PlaceApart, which takes claims for boxes, blocked areas and a gap, and returns for each
 * claim how far its box moves, or nothing when no place near enough is free. Each crowd in the
 * table is one call, compared move by move. Here y grows upwards.
 */
#include "engine/render/PlaceApart.h"

#include <gmock/gmock.h>

namespace vask {
namespace {

constexpr float kGap = 0.25f;

// The entry in moves at an index belongs to the claim at that index; nullopt means the box is left
// out.
struct Crowd {
    const char* what;
    std::vector<Claim> claims;
    std::vector<Rect> blocked;
    std::vector<std::optional<Vec2>> moves;
};

TEST(PlaceApartTest, KeepsEachBoxNearItsPlaceOrLeavesItOut) {
    // After its box a claim gives its precedence, its distance, how far it may drop and its last
    // move. Moves go in steps: a line is the height plus the gap, 1.25, and a step aside is a
    // quarter of the width. The corner case needs 0.45 and takes 0.5; the gauge needs 0.45 upwards
    // and takes half a line, 0.625. A drop goes just as far as needed: from 9 to 6.75, the top is
    // a gap below the screens' 8.
    const Crowd crowds[] = {
        {"nobody", {}, {}, {}},
        {"apart already", {{{0, 0, 2, 1}}, {{3, 0, 2, 1}}}, {}, {Vec2{}, Vec2{}}},
        {"the second of two on one spot rises a line", {{{0, 0, 2, 1}}, {{0, 0, 2, 1}}}, {}, {Vec2{}, Vec2{0, 1.25f}}},
        {"one that overlaps at a corner steps aside",
         {{{0, 0, 2, 1}}, {{1.8f, 0.5f, 2, 1}}},
         {},
         {Vec2{}, Vec2{0.5f, 0}}},
        {"the higher precedence keeps its place", {{{0, 0, 2, 1}}, {{0, 0, 2, 1}, 1}}, {}, {Vec2{0, 1.25f}, Vec2{}}},
        {"among equals the nearer", {{{0, 0, 2, 1}, 0, 5}, {{0, 0, 2, 1}, 0, 1}}, {}, {Vec2{0, 1.25f}, Vec2{}}},
        // Beyond a line up and a quarter aside, it would no longer be seen to be whose it is.
        {"a third on one spot finds no room",
         {{{0, 0, 3, 1}}, {{0, 0, 3, 1}}, {{0, 0, 3, 1}}},
         {},
         {Vec2{}, Vec2{0, 1.25f}, std::nullopt}},
        {"it steps off a gauge", {{{0, 0, 2, 1}}}, {{-1, -0.5f, 4, 0.7f}}, {Vec2{0, 0.625f}}},
        {"it drops out from under the screens", {{{0, 9, 2, 1}, 0, 0, 3}}, {{-5, 8, 20, 5}}, {Vec2{0, -2.25f}}},
        {"and from under what it meets on the way down",
         {{{0, 9, 2, 1}, 0, 0, 5}},
         {{-5, 8, 20, 5}, {0, 6, 1, 1.5f}},
         {Vec2{0, -4.25f}}},
        {"and stays under them when it may not drop so far",
         {{{0, 9, 2, 1}, 0, 0, 1}},
         {{-5, 8, 20, 5}},
         {std::nullopt}},
        {"where it went last comes first", {{{0, 0, 3, 1}, 0, 0, 0, Vec2{0.75f, 0}}}, {}, {Vec2{0.75f, 0}}},
        {"unless that is no longer a place for it", {{{0, 0, 3, 1}, 0, 0, 0, Vec2{0, -4}}}, {}, {Vec2{}}},
    };
    for (const Crowd& crowd : crowds) {
        const std::vector<std::optional<Vec2>> moves = PlaceApart(crowd.claims, crowd.blocked, kGap);
        // Stops here when the lengths differ, as the loop reads both lists by the same index.
        ASSERT_EQ(moves.size(), crowd.moves.size()) << crowd.what;
        for (size_t i = 0; i < moves.size(); ++i) {
            EXPECT_EQ(moves[i].has_value(), crowd.moves[i].has_value()) << crowd.what << ", box " << i;
            if (moves[i] && crowd.moves[i]) {
                EXPECT_FLOAT_EQ(moves[i]->x, crowd.moves[i]->x) << crowd.what << ", box " << i;
                EXPECT_FLOAT_EQ(moves[i]->y, crowd.moves[i]->y) << crowd.what << ", box " << i;
            }
        }
    }
}

}  // namespace
}  // namespace vask

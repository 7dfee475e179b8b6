/*
 * Reads JSON save texts and checks two results: the stage number of the first slot, and the same
 * text with its outer password blanked. Whole strings are compared, so spacing, escapes and nested
 * objects must come back unchanged. A second test feeds in text that has to be refused, including
 * nesting just past the depth limit.
 */
#include "server/SaveText.h"

#include <gmock/gmock.h>

namespace vask {
namespace {

TEST(SaveTextTest, FindsTheFirstSlotsFloorAndBlanksOnlyTheOuterPassword) {
    struct Case {
        std::string json;
        int64_t floor;
        std::string withoutPassword;
    };
    const Case cases[] = {
        {R"({"password":"abc","saveSlots":[{"bestMugenStageNumber":12},{"bestMugenStageNumber":40}]})", 12,
         R"({"password":"","saveSlots":[{"bestMugenStageNumber":12},{"bestMugenStageNumber":40}]})"},
        {R"( { "saveSlots" : [ { "x" : [ {"bestMugenStageNumber": 9} ] , "bestMugenStageNumber" : 3 } ] ,
             "pass\u0077ord" : "x\"}" , "a" : { "password" : "kept" }, "password": 7 } )",
         3,
         R"( { "saveSlots" : [ { "x" : [ {"bestMugenStageNumber": 9} ] , "bestMugenStageNumber" : 3 } ] ,
             "pass\u0077ord" : "" , "a" : { "password" : "kept" }, "password": "" } )"},
        {R"({"saveSlots":[],"password":["a","b"]})", -1, R"({"saveSlots":[],"password":""})"},
        {R"({"saveSlots":[{"bestMugenStageNumber":2.5}]})", -1, R"({"saveSlots":[{"bestMugenStageNumber":2.5}]})"},
        {R"({"saveSlots":[{"bestMugenStageNumber":99999999999}]})", 2147483647,
         R"({"saveSlots":[{"bestMugenStageNumber":99999999999}]})"},
        {R"({"saveSlots":[[],{"bestMugenStageNumber":4}]})", -1, R"({"saveSlots":[[],{"bestMugenStageNumber":4}]})"},
    };
    for (const Case& one : cases) {
        const std::optional<SaveText> save = SaveText::Read(one.json);
        ASSERT_TRUE(save) << one.json;
        EXPECT_EQ(save->bestFloor(), one.floor) << one.json;
        EXPECT_EQ(save->WithoutPassword(), one.withoutPassword);
    }
}

TEST(SaveTextTest, RefusesAllButOneSoundObject) {
    for (const std::string& json : std::initializer_list<std::string>{
             "[]", "3", "", "{} {}", R"({"a":1,})", "{/* note */}", std::string("{}\0", 3), R"({"a":"\xff"})",
             std::string(101, '[') + std::string(101, ']'),
             "{\"a\":" + std::string(100, '[') + std::string(100, ']') + "}"}) {
        EXPECT_FALSE(SaveText::Read(json)) << json.substr(0, 40);
    }
    // One object around 99 arrays makes 100 levels, the deepest accepted; the refused text above
    // has one array more.
    EXPECT_TRUE(SaveText::Read("{\"a\":" + std::string(99, '[') + std::string(99, ']') + "}"));
}

}  // namespace
}  // namespace vask

#include "app/StartUp.h"
#include "base/text/Strings.h"
#include "engine/physics/Collider.h"
#include "engine/render/CameraBounds.h"
#include "model/ResourcesMaster.h"
#include "playtest/audit/Findings.h"
#include "playtest/audit/maps/Atlas.h"
#include "support/GameTest.h"
#include "world/chests/TreasureBox.h"
#include "world/exits/SceneChangeZone.h"
#include "world/gimmicks/WarpZone.h"
#include "world/map/StartPointParent.h"
#include "world/npc/NPC_Normal.h"
#include "world/story/RankStopObject.h"

namespace vask {
namespace {

using testing::HasSubstr;
using testing::Not;

/// Bare maps of 40 by 40 units, each with an entry in the southern half and its corner walled off.
class MapAuditTest : public GameTest {
protected:
    SceneObject& AddMap(const std::string& name) {
        SceneObject& map = *(atlas[name] = std::make_unique<SceneObject>(name));
        map.Add<CameraBounds>().area = {0, 0, 40, 40};
        map.Add<StartPointParent>();
        AddEntry(map, {20, 10});
        AddBox(map, "corner", {1, 1}, {4, 4});
        return map;
    }

    static SceneObject& AddPoint(SceneObject& map, const std::string& name, Vec2 place) {
        SceneObject& object = map.AddChild(name);
        object.localPosition = place;
        return object;
    }

    static void AddEntry(SceneObject& map, Vec2 place) {
        map.Get<StartPointParent>()->startPointList.emplace_back(AddPoint(map, "entry", place));
    }

    static SceneObject& AddBox(SceneObject& map, const std::string& name, Vec2 place, Vec2 size = {2, 2}) {
        SceneObject& object = AddPoint(map, name, place);
        object.Add<Collider>().size = size;
        return object;
    }

    static void AddExit(SceneObject& map, Vec2 place, const std::string& to, int entry = 0) {
        SceneObject& object = AddBox(map, "gate", place);
        object.Get<Collider>()->isTrigger = true;
        SceneChangeZone& exit = object.Add<SceneChangeZone>();
        exit.nextSceneName = to;
        exit.startPosNumber = entry;
    }

    static std::string Faults(auto audit, const auto&... subjects) {
        Findings findings;
        audit(findings, subjects...);
        return Join(findings.faults(), "\n");
    }

    Atlas atlas;
    Arrivals arrivals;
};

TEST_F(MapAuditTest, AWallCutsThingsOffUnlessItGivesWayOrAWarpCrossesIt) {
    SceneObject& map = AddMap("Field");
    AddPoint(map, "box", {10, 30}).Add<TreasureBox>();
    AddBox(map, "hermit", {20, 30}).Add<NPC_Normal>();
    AddExit(map, {30, 30}, "Home");
    EXPECT_EQ(Faults(AuditWalks, map, arrivals), "");

    SceneObject& wall = AddBox(map, "wall", {20, 20}, {40, 1});
    for (const char* fault : {"no way to the chest \"box\"", "the person \"hermit\"", "the exit \"gate\""}) {
        EXPECT_THAT(Faults(AuditWalks, map, arrivals), HasSubstr(fault));
    }

    WarpZone& pad = AddPoint(map, "near", {30, 10}).Add<WarpZone>();
    pad.warpZone = AddPoint(map, "far", {20, 36}).Add<WarpZone>();
    EXPECT_EQ(Faults(AuditWalks, map, arrivals), "");

    pad.warpZone = {};
    wall.Add<RankStopObject>();
    EXPECT_EQ(Faults(AuditWalks, map, arrivals), "");
}

TEST_F(MapAuditTest, FindsEntriesInWallsAndExits) {
    SceneObject& map = AddMap("Field");
    AddBox(map, "rock", {10, 30}, {8, 8});
    AddExit(map, {30, 30}, "Home");
    AddEntry(map, {10, 30});
    AddEntry(map, {30, 28.5f});
    EXPECT_THAT(Faults(AuditWalks, map, arrivals), HasSubstr("entry 1 is inside a wall"));
    EXPECT_THAT(Faults(AuditWalks, map, arrivals), HasSubstr("entry 2 is inside an exit"));
}

TEST_F(MapAuditTest, ANookNeedsAWayInAndAWayOut) {
    SceneObject& map = AddMap("Field");
    AddBox(map, "wall", {20, 20}, {40, 1});
    AddEntry(map, {30, 10});
    AddEntry(map, {20, 30});
    EXPECT_EQ(Faults(AuditWalks, map, arrivals), "Field: no way to entry 2\nField: no way out from entry 2");

    arrivals.emplace("Field", 2);
    AddExit(map, {30, 30}, "Home");
    EXPECT_EQ(Faults(AuditWalks, map, arrivals), "");
}

TEST_F(MapAuditTest, FindsMapsThatCannotBeReachedOrLeft) {
    ASSERT_TRUE(StartUp::LoadTablesAtOnce());
    AddMap("Prologue");
    AddMap("Pit");
    AddExit(AddMap("Home"), {30, 30}, "Pit", 1);
    AddExit(AddMap("Attic"), {30, 30}, "Home");

    const std::string faults = Faults(AuditRoutes, atlas);
    for (const char* fault : {"Attic: it cannot be reached", "Pit: it cannot be left", "entry 1 of Pit"}) {
        EXPECT_THAT(faults, HasSubstr(fault));
    }
    EXPECT_THAT(faults, Not(HasSubstr("Pit: it cannot be reached")));
    EXPECT_THAT(faults, Not(HasSubstr("Attic: it cannot be left")));
}

TEST_F(MapAuditTest, HearsEveryPageOfTalkInBothLanguages) {
    SceneObject& map = AddMap("Field");
    std::vector<TalkSet>& talks = AddBox(map, "hermit", {20, 30}).Add<NPC_Normal>().talkSetList;
    talks.push_back({.talkList = {"やあ。", "またね。"}, .talkList_eng = {"Hello.", "Bye."}});
    EXPECT_EQ(Faults(AuditTalks, map), "");

    talks.push_back({.rank = 3, .talkList = {"(小声で)やあ。", "……"}, .talkList_eng = {"Psst."}});
    talks.front().talkList_eng[1] = "またね。";
    const std::string faults = Faults(AuditTalks, map);
    for (const char* fault : {"hermit talkSetList 1: 2 pages in Japanese and 1 in English",
                              "hermit talkSetList 1 page 1: the Japanese has a half-width \"(\"",
                              "hermit talkSetList 0 page 2: no English text"}) {
        EXPECT_THAT(faults, HasSubstr(fault));
    }
}

TEST_F(MapAuditTest, FindsWhatNothingGivesAndGiftsThatAreNotReleased) {
    ASSERT_TRUE(StartUp::LoadTablesAtOnce());
    TreasureBox& chest = AddMap("Field").Add<TreasureBox>();
    chest.type = TreasureType::Magic;
    chest.contentId = 1;
    EXPECT_THAT(Faults(AuditSources, atlas), HasSubstr("magic 0: nothing gives it"));
    EXPECT_THAT(Faults(AuditSources, atlas), Not(HasSubstr("magic 1")));

    ResourcesMaster::Get().magicTable.All[1].Release = 0;
    EXPECT_THAT(Faults(AuditSources, atlas), HasSubstr("Field: gives magic 1, which is not released"));
}

}  // namespace
}  // namespace vask

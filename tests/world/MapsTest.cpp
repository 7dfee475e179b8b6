#include "engine/Scenes.h"
#include "engine/content/Assets.h"
#include "engine/scene/Stage.h"
#include "field/enemy/EnemyCreater.h"
#include "playtest/walk/Walker.h"
#include "support/GameTest.h"
#include "world/chests/TreasureBox.h"
#include "world/exits/MapExit.h"
#include "world/map/StartPointParent.h"
#include "world/npc/NPC.h"

namespace vask {
namespace {

using MapsTest = GameTest;

void ExpectAWayTo(const SceneObject& place, float reach) {
    EXPECT_TRUE(FindHeroPath(place.position(), reach)) << "no way to " << place.Path();
}

TEST_F(MapsTest, EveryPlaceCanBeWalkedToAndEveryExitLeadsToAnEntry) {
    ASSERT_TRUE(RestartWithSave());
    ASSERT_TRUE(LogIn());
    std::map<std::string, int> entryCounts;
    std::vector<std::pair<std::string, int>> destinations;
    for (const std::string& name : Scenes::Get().Names()) {
        if (!Assets::Get().Has("maps/" + name + ".tmj")) continue;
        ASSERT_TRUE(Play("goto " + name));
        for (const Ref<SceneObject>& entry : FindFirst<StartPointParent>()->startPointList) {
            ExpectAWayTo(*entry, 0.5f);
            ++entryCounts[name];
        }
        for (const EnemyCreater* area : Stage::Get().FindAll<EnemyCreater>()) ExpectAWayTo(area->object(), 2);
        for (const TreasureBox* chest : Stage::Get().FindAll<TreasureBox>()) ExpectAWayTo(chest->object(), 1);
        for (const NPC* person : Stage::Get().FindAll<NPC>()) ExpectAWayTo(person->object(), 2.5f);
        for (const DirectedExit* exit : Stage::Get().FindAll<DirectedExit>()) {
            ExpectAWayTo(exit->object(), 0.5f);
            destinations.emplace_back(exit->nextSceneName, exit->startPosNumber);
        }
        EXPECT_FALSE(FindHeroPath({1, 1})) << name << " is open to its corner";
    }
    for (const auto& [scene, entry] : destinations) EXPECT_LT(entry, entryCounts[scene]) << scene;
}

}  // namespace
}  // namespace vask

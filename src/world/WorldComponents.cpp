/*
 * Registers the components of the world with the registry in one call. Chests, gimmicks, NPCs and
 * the depths have registration functions of their own, which are called from here with the same
 * registry; the other types are added directly, roughly grouped by the folder they come from. Each
 * direct entry pairs a class with a string of the same spelling, and nothing but that line ties
 * the two together.
 */
#include "world/WorldComponents.h"

#include "engine/content/ComponentRegistry.h"
#include "world/chests/ChestComponents.h"
#include "world/depths/DepthsComponents.h"
#include "world/endless/MugenManager.h"
#include "world/endless/MugenNextPoint.h"
#include "world/endless/MugenPanel.h"
#include "world/endless/MugenRankingContent.h"
#include "world/endless/MugenRankingPanel.h"
#include "world/endless/MugenResultPanel.h"
#include "world/exits/MapMoveTrap.h"
#include "world/exits/PortalObject.h"
#include "world/exits/SceneChangeZone.h"
#include "world/exits/SceneChangeZone_ArenaCoin.h"
#include "world/exits/SceneChangeZone_Kakunin.h"
#include "world/exits/SceneChangeZone_Key.h"
#include "world/exits/SceneChangeZone_Map05.h"
#include "world/exits/SceneChangeZone_Map05Ex.h"
#include "world/exits/SceneChangeZone_PetAttribute.h"
#include "world/exits/SceneChangeZone_WaitRoom.h"
#include "world/gimmicks/GimmickComponents.h"
#include "world/map/HosuLimitMaker.h"
#include "world/map/LimitHosuPanel.h"
#include "world/map/MapMaster.h"
#include "world/map/StartPointParent.h"
#include "world/npc/NpcComponents.h"
#include "world/overlays/HeroDeadPanel.h"
#include "world/overlays/HochiPanel.h"
#include "world/overlays/RTAPanel.h"
#include "world/overlays/RTARankingContent.h"
#include "world/prologue/AttributeDecidePanel.h"
#include "world/prologue/AttributeSet.h"
#include "world/quest/QuestPanel.h"
#include "world/quest/QuestTraccer.h"
#include "world/quest/QuestTraccerContet.h"
#include "world/quest/SozaiTradePanel.h"
#include "world/story/CollisonObject.h"
#include "world/story/DeathNPC.h"
#include "world/story/EnemyTalk.h"
#include "world/story/EventFlag2.h"
#include "world/story/EventFlagContent.h"
#include "world/story/EventParentMsg.h"
#include "world/story/GuildBoard.h"
#include "world/story/MumeiChecker.h"
#include "world/story/RankMessage.h"
#include "world/story/RankStopObject.h"
#include "world/story/TalkEventObject.h"
#include "world/story/TomodachiChecker.h"
#include "world/story/TomodachiCheckerParent.h"
#include "world/travel/HomeMapPanel.h"
#include "world/travel/MapContent.h"

namespace vask {

// A new component needs its header above and a line here, or a line in one of the four functions
// called below if it belongs to their groups. A misspelled class stops the build, but a misspelled
// string compiles and registers the type under the wrong name.
void RegisterWorldComponents(ComponentRegistry& registry) {
    RegisterChestComponents(registry);
    RegisterGimmickComponents(registry);
    RegisterNpcComponents(registry);
    // Add works on the exact type it is given, so the plain zone does not cover its variants. Each
    // SceneChangeZone_ class needs a line and a name of its own.
    registry.Add<SceneChangeZone>("SceneChangeZone");
    registry.Add<SceneChangeZone_ArenaCoin>("SceneChangeZone_ArenaCoin");
    registry.Add<SceneChangeZone_Kakunin>("SceneChangeZone_Kakunin");
    registry.Add<SceneChangeZone_Key>("SceneChangeZone_Key");
    registry.Add<SceneChangeZone_Map05>("SceneChangeZone_Map05");
    registry.Add<SceneChangeZone_Map05Ex>("SceneChangeZone_Map05Ex");
    registry.Add<SceneChangeZone_PetAttribute>("SceneChangeZone_PetAttribute");
    registry.Add<SceneChangeZone_WaitRoom>("SceneChangeZone_WaitRoom");
    // This call stands among the exits: the two entries after it come from world/exits, as do the
    // zones before it.
    RegisterDepthsComponents(registry);
    registry.Add<MapMoveTrap>("MapMoveTrap");
    registry.Add<PortalObject>("PortalObject");
    // The story group begins here and runs to EventParentMsg.
    registry.Add<RankMessage>("RankMessage");
    registry.Add<MumeiChecker>("MumeiChecker");
    registry.Add<RankStopObject>("RankStopObject");
    registry.Add<EventFlag2>("EventFlag2");
    registry.Add<EventFlagContent>("EventFlagContent");
    registry.Add<TomodachiChecker>("TomodachiChecker");
    registry.Add<TomodachiCheckerParent>("TomodachiCheckerParent");
    registry.Add<GuildBoard>("GuildBoard");
    // Class, header and string share this spelling. The compiler checks the first two against each
    // other but not the string, so a change of spelling must take in whatever refers to the
    // component by name.
    registry.Add<CollisonObject>("CollisonObject");
    registry.Add<TalkEventObject>("TalkEventObject");
    registry.Add<EnemyTalk>("EnemyTalk");
    registry.Add<DeathNPC>("DeathNPC");
    registry.Add<EventParentMsg>("EventParentMsg");
    registry.Add<MugenManager>("MugenManager");
    registry.Add<MugenNextPoint>("MugenNextPoint");
    registry.Add<MugenPanel>("MugenPanel");
    registry.Add<MugenRankingContent>("MugenRankingContent");
    registry.Add<MugenRankingPanel>("MugenRankingPanel");
    registry.Add<MugenResultPanel>("MugenResultPanel");
    // The prologue's components are split between two functions: PrologueMaster and Lodestar are
    // added in RegisterTitleComponents, while these two, from world/prologue, are added here.
    registry.Add<AttributeDecidePanel>("AttributeDecidePanel");
    registry.Add<AttributeSet>("AttributeSet");
    registry.Add<HeroDeadPanel>("HeroDeadPanel");
    registry.Add<HochiPanel>("HochiPanel");
    registry.Add<RTAPanel>("RTAPanel");
    registry.Add<RTARankingContent>("RTARankingContent");
    registry.Add<HosuLimitMaker>("HosuLimitMaker");
    registry.Add<LimitHosuPanel>("LimitHosuPanel");
    registry.Add<QuestPanel>("QuestPanel");
    registry.Add<QuestTraccer>("QuestTraccer");
    // As with CollisonObject, the string repeats the spelling of the class and has to be kept in
    // step with it by hand.
    registry.Add<QuestTraccerContet>("QuestTraccerContet");
    registry.Add<SozaiTradePanel>("SozaiTradePanel");
    registry.Add<MapMaster>("MapMaster");
    // PrologueMaster looks for this component when it starts, so the prologue depends on this
    // entry too, although it has no MapMaster.
    registry.Add<StartPointParent>("StartPointParent");
    registry.Add<HomeMapPanel>("HomeMapPanel");
    registry.Add<MapContent>("MapContent");
}

}  // namespace vask

#pragma once

#include <string>

#include "base/Global.h"
#include "engine/scene/Component.h"

namespace vask {

class ArenaLobby;
class ArenaResult;
class ArenaShop;
class BuffShopPanel;
class BukiShopPanel;
class CautionPanel;
class ErrorPanel;
class GetContentShowPanel;
class HatenaPanel;
class HeaderPanel;
class HeroDeadPanel;
class HomeFuriwakePanel;
class HomeMapPanel;
class HomeStatusPanel;
class InfoShowPanel;
class ItemShopPanel;
class KakinSozaiPanel;
class LoadingPanel;
class MapNameAnimation;
class MugenPanel;
class MugenRankingPanel;
class MugenResultPanel;
class QuestPanel;
class QuestTraccer;
class RTAPanel;
class ReviewPanel;
class SceneChangePanel;
class SeedPanel;
class SkinShopPanel;
class SoubiLevelUpPanel;
class SoubiPanel;
class SoubiShopPanel;
class SozaiDiscPanel;
class SozaiPanel;
class SozaiSellPanel;
class SozaiSoukoPanel;
class SozaiTradePanel;
class SuperTenseiPanel;
class TakeOverPanel;
class TenseiPanel;
class TextWindowPanel;
class UseItemConfirmPanel;
class UseItemPanel;
class YesNoPanel;
class ZukanPanel;

/// The interface hub. It carries every shared screen, owns the modal flag that freezes the field, saves now and then,
/// and makes every change of map.
class CommonCanvas : public Component {
public:
    static inline Ref<CommonCanvas> Instance;

    /// The modal flag. It is no counter: whoever found it clear and set it is the one to clear it.
    static inline Global<bool> isSomeThingPanelOpen{false};

    static inline Signal<> gameStopStarted;  ///< The moment to let go of the joystick.
    static inline Signal<> leavingMap;       ///< Just before the next map loads: the moment to gather the shots.

    Ref<SceneObject> parentObject;       ///< Holds the dialogs that are made on demand.
    Ref<SceneObject> noneControllPanel;  ///< Swallows touches during a change of map.
    Ref<SceneObject> adFrame;

    // The shell's own, bound by the layout.
    Ref<GetContentShowPanel> getContentShowPanel;
    Ref<vask::InfoShowPanel> InfoShowPanel;
    Ref<TextWindowPanel> textWindowPanel;
    Ref<YesNoPanel> yesNoPanel;
    Ref<CautionPanel> cautionPanel;
    Ref<ErrorPanel> errorPanel;
    Ref<HatenaPanel> hatenaPanel;
    Ref<LoadingPanel> loadingPanel;
    Ref<MapNameAnimation> mapNameAnimation;
    Ref<SceneChangePanel> sceneChangePanel;

    // Those of higher folders, bound in app/HubPanels.cpp.
    Ref<HeaderPanel> headerPanel;
    Ref<HomeStatusPanel> homeStatusPanel;
    Ref<HomeFuriwakePanel> homeFuriwakePanel;
    Ref<ZukanPanel> zukanPanel;
    Ref<SeedPanel> seedPanel;
    Ref<HomeMapPanel> homeMapPanel;
    Ref<SozaiPanel> sozaiPanel;
    Ref<SozaiSoukoPanel> sozaiSoukoPanel;
    Ref<SozaiDiscPanel> sozaiDiscPanel;
    Ref<SozaiSellPanel> sozaiSellPanel;
    Ref<SozaiTradePanel> sozaiTradePanel;
    Ref<UseItemPanel> useItemPanel;
    Ref<UseItemConfirmPanel> useItemConfirmPanel;
    Ref<ItemShopPanel> itemShopPanel;
    Ref<BukiShopPanel> bukiShopPanel;
    Ref<SoubiShopPanel> soubiShopPanel;
    Ref<SoubiPanel> soubiPanel;
    Ref<SoubiLevelUpPanel> soubiLevelUpPanel;
    Ref<BuffShopPanel> buffShopPanel;
    Ref<KakinSozaiPanel> kakinSozaiPanel;
    Ref<KakinSozaiPanel> kakinSozaiPanel2;
    Ref<SkinShopPanel> skinShopPanel;
    Ref<TenseiPanel> tenseiPanel;
    Ref<SuperTenseiPanel> superTenseiPanel;
    Ref<vask::QuestPanel> QuestPanel;
    Ref<QuestTraccer> questTraccer;
    Ref<ArenaLobby> arenaLobby;
    Ref<ArenaResult> arenaResult;
    Ref<ArenaShop> arenaShop;
    Ref<MugenRankingPanel> mugenRankingPanel;
    Ref<MugenPanel> mugenPanel;
    Ref<MugenResultPanel> mugenResultPanel;
    Ref<HeroDeadPanel> heroDeadPanel;
    Ref<TakeOverPanel> takeOverPanel;
    Ref<RTAPanel> rtaPanel;
    Ref<ReviewPanel> reviewPanel;

    float firstDelaySeconds = 600;  ///< Until the first autosave.
    float intervalSeconds = 1800;

    FIELDS(parentObject, noneControllPanel, adFrame, getContentShowPanel, InfoShowPanel, textWindowPanel, yesNoPanel,
           cautionPanel, errorPanel, hatenaPanel, loadingPanel, mapNameAnimation, sceneChangePanel, firstDelaySeconds,
           intervalSeconds)
    OPERATIONS(GoToNextMap)

    /// False on the title.
    static bool IsPresent() { return Instance && Instance->isRunning(); }

    /// Starts and ends a game stop: the modal flag, single touch, no banner.
    void SomeThingPanelOpen();
    void SomeThingPanelClose();
    /// Ends a game stop but leaves the banner as it is.
    void SomeThingPanelClose(SceneObject& myObject);

    /// The modal flag alone.
    void SomeThingPanelOpen_TextWindow() { isSomeThingPanelOpen = true; }
    void SomeThingPanelClose_TextWindow() { isSomeThingPanelOpen = false; }

    /// Covers the screen and saves now, and loads the scene in the next frame. A later call replaces this one.
    void GoToNextMap(std::string mapName);

    /// Hides the header, or shows it again.
    void SetHeaderDisable(bool isDisabled);

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;
    void OnDestroy() override;

    void EndGameStop();
    void ClearAwayOldScene();
    Routine AutoSave();
    Routine MoveToMap(std::string mapName);

    RoutineHandle moveCor_;
};

}  // namespace vask

/*
 * Enters the shell's components into a `ComponentRegistry`, each under a name spelled exactly like
 * its class. It is one flat list with no conditions and keeps no state of its own. A new shell
 * component needs both its header above and a line in the function below.
 */
#include "shell/ShellComponents.h"

#include "engine/content/ComponentRegistry.h"
#include "engine/ui/Label.h"
#include "shell/BannerAdManager.h"
#include "shell/Pool.h"
#include "shell/SaveFailureNotice.h"
#include "shell/TabBar.h"
#include "shell/dialogs/CautionPanel.h"
#include "shell/dialogs/ErrorPanel.h"
#include "shell/dialogs/HatenaButton.h"
#include "shell/dialogs/HatenaPanel.h"
#include "shell/dialogs/LoadingPanel.h"
#include "shell/dialogs/MapNameAnimation.h"
#include "shell/dialogs/TextWindowPanel.h"
#include "shell/dialogs/WarningPanel.h"
#include "shell/dialogs/YesNoPanel.h"
#include "shell/hub/CommonCanvas.h"
#include "shell/hub/SceneChangePanel.h"
#include "shell/hub/SegmentColorTable.h"
#include "shell/hub/SpriteDB.h"
#include "shell/panel/AndroidBackKey.h"
#include "shell/panel/BackHomePanel.h"
#include "shell/panel/Panel.h"
#include "shell/sound/SoundManager.h"
#include "shell/toasts/GetContent.h"
#include "shell/toasts/GetContentShowPanel.h"
#include "shell/toasts/InfoContent.h"
#include "shell/toasts/InfoShowPanel.h"
#include "shell/widgets/AutoLocalizedTMP.h"
#include "shell/widgets/BairituButton.h"
#include "shell/widgets/BlackFrames.h"
#include "shell/widgets/HaveMoneyUI.h"
#include "shell/widgets/LongPress.h"
#include "shell/widgets/PlayOneShotButton.h"
#include "shell/widgets/PuruPuruButtonTween.h"
#include "shell/widgets/Rainbow.h"
#include "shell/widgets/SoubiImagePrefab.h"
#include "shell/widgets/SozaiContent.h"
#include "shell/widgets/StarImageContent.h"
#include "shell/widgets/ZukanDropItemContent.h"

namespace vask {

// The compiler checks the class in the angle brackets but not the text beside it, so a misspelled
// name still builds. Renaming a class therefore leaves its old name in place here until the text
// is changed too.
void RegisterShellComponents(ComponentRegistry& registry) {
    registry.Add<AndroidBackKey>("AndroidBackKey");
    registry.Add<AutoLocalizedTMP>("AutoLocalizedTMP");
    registry.Add<BackHomePanel>("BackHomePanel");
    registry.Add<BairituButton>("BairituButton");
    registry.Add<BlackFrames>("BlackFrames");
    registry.Add<CommonCanvas>("CommonCanvas");
    registry.Add<Panel>("Panel");
    // This entry and the next also name "Button", which is not registered in this function and has
    // to come from elsewhere.
    registry.Add<PlayOneShotButton>("PlayOneShotButton").Needs("Button");
    registry.Add<PuruPuruButtonTween>("PuruPuruButtonTween").Needs("Button");
    registry.Add<SceneChangePanel>("SceneChangePanel");
    registry.Add<SegmentColorTable>("SegmentColorTable");
    registry.Add<SoundManager>("SoundManager");
    registry.Add<SpriteDB>("SpriteDB");
    registry.Add<ZukanDropItemContent>("ZukanDropItemContent");
    registry.Add<SozaiContent>("SozaiContent");
    registry.Add<StarImageContent>("StarImageContent");
    registry.Add<SoubiImagePrefab>("SoubiImagePrefab");
    registry.Add<LongPress>("LongPress");
    registry.Add<Rainbow>("Rainbow");
    registry.Add<HaveMoneyUI>("HaveMoneyUI");
    // `Pool::GetObjectPool` adds its pools by type and does not use this name.
    registry.Add<Pool>("Pool");
    // Registered although the game shows no banner: its `OnCreate` is what removes the object that
    // carries it.
    registry.Add<BannerAdManager>("BannerAdManager");
    registry.Add<InfoShowPanel>("InfoShowPanel");
    registry.Add<GetContentShowPanel>("GetContentShowPanel");
    registry.Add<InfoContent>("InfoContent");
    registry.Add<GetContent>("GetContent");
    registry.Add<WarningPanel>("WarningPanel");
    registry.Add<MapNameAnimation>("MapNameAnimation");
    // `strip` has no default and is used without a check, so whatever creates this component has
    // to fill it in.
    registry.Add<SaveFailureNotice>("SaveFailureNotice");
    registry.Add<LoadingPanel>("LoadingPanel");
    registry.Add<HatenaButton>("HatenaButton");
    registry.Add<HatenaPanel>("HatenaPanel");
    registry.Add<ErrorPanel>("ErrorPanel");
    registry.Add<CautionPanel>("CautionPanel");
    registry.Add<YesNoPanel>("YesNoPanel");
    registry.Add<TextWindowPanel>("TextWindowPanel");
    // A `Select` that comes before `OnCreate` keeps its choice, because `isSelected_` then holds
    // back the default of tab 0.
    registry.Add<TabBar>("TabBar");
}

}  // namespace vask

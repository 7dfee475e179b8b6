/*
 * Registers the components of the title, load and prologue scenes, each under a string spelled
 * like its class. The UI headers are included as well, though no line below names their types,
 * because the component headers only forward-declare what many of their Ref fields point to.
 */
#include "title/TitleComponents.h"

#include "engine/content/ComponentRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Frame.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/TextInput.h"
#include "engine/ui/Toggle.h"
#include "shell/dialogs/LoadingPanel.h"
#include "title/LostSavePanel.h"
#include "title/StoreKakuninPanel.h"
#include "title/TitleMaster.h"
#include "title/VersionChecker.h"
#include "title/consent/DouiPanel.h"
#include "title/consent/KiyakuPanel.h"
#include "title/load/LoadMaster.h"
#include "title/prologue/Lodestar.h"
#include "title/prologue/PrologueMaster.h"
#include "title/restore/DataLoadPanel.h"
#include "title/restore/TitleErrorPanel.h"
#include "title/slots/SlotButtonContent.h"
#include "title/slots/SlotDeletePanel.h"
#include "title/slots/SlotSelectPanel.h"

namespace vask {

// A new component of these scenes needs its header above and a line here. The string is
// independent of the type: renaming a class leaves the registered name as it was until the string
// is changed too.
void RegisterTitleComponents(ComponentRegistry& registry) {
    registry.Add<DataLoadPanel>("DataLoadPanel");
    registry.Add<TitleErrorPanel>("TitleErrorPanel");
    registry.Add<TitleMaster>("TitleMaster");
    registry.Add<VersionChecker>("VersionChecker");
    registry.Add<StoreKakuninPanel>("StoreKakuninPanel");
    registry.Add<LostSavePanel>("LostSavePanel");
    registry.Add<DouiPanel>("DouiPanel");
    registry.Add<KiyakuPanel>("KiyakuPanel");
    registry.Add<SlotSelectPanel>("SlotSelectPanel");
    registry.Add<SlotButtonContent>("SlotButtonContent");
    registry.Add<SlotDeletePanel>("SlotDeletePanel");
    registry.Add<LoadMaster>("LoadMaster");
    registry.Add<PrologueMaster>("PrologueMaster");
    registry.Add<Lodestar>("Lodestar");
}

}  // namespace vask

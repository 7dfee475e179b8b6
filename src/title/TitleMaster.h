#pragma once

#include <optional>

#include "engine/scene/Component.h"
#include "protocol/ServerRecords.h"

namespace vask {

class Button;
class DouiPanel;
class Label;
class LoadingPanel;
class LostSavePanel;
class Panel;
class SlotSelectPanel;
class StoreKakuninPanel;
class VersionChecker;

/// Runs the title scene: lets the player start once the server accepts this version, and leads to a slot.
class TitleMaster : public Component {
public:
    static inline Ref<TitleMaster> Instance;

    Ref<Panel> dataLoadPanel;
    Ref<DouiPanel> douiPanel;
    Ref<StoreKakuninPanel> storeKakuninPanel;
    Ref<LostSavePanel> lostSavePanel;
    Ref<LoadingPanel> loadingPanel;
    Ref<SlotSelectPanel> slotSelectPanel;
    Ref<Label> versionText;
    Ref<Label> userIdText;
    Ref<Button> startButton;
    Ref<SceneObject> draxilButton;  ///< Leads to the maker's other game, which is in Japanese only.
    Ref<SceneObject> privacyButton;
    Ref<SceneObject> communityButton;
    Ref<SceneObject> maintenanceDialog;
    Ref<VersionChecker> versionChecker;
    Ref<SceneObject> parentObject;  ///< Takes the quit dialog.

    FIELDS(dataLoadPanel, douiPanel, storeKakuninPanel, lostSavePanel, loadingPanel, slotSelectPanel, versionText,
           userIdText, startButton, draxilButton, privacyButton, communityButton, maintenanceDialog, versionChecker,
           parentObject)
    OPERATIONS(PressStart, PressPuraporiStartButton, PressRetry, OpenSite, PressDraxilButton, PressDiscordButton)

    void PressStart();
    /// The player has agreed on the consent screen.
    void PressPuraporiStartButton();
    /// Puts the maintenance dialog away and asks the server again.
    void PressRetry();

    void OpenSite();
    void PressDraxilButton();
    void PressDiscordButton();

    /// Also mends an id file that has lost the save's id.
    void UpdateUserIdText();

    /// None: there was no usable answer.
    void OnServerCheckComplete(const std::optional<ServerStatus>& status);

private:
    void OnCreate() override;
    void OnStart() override;

    void ShowLinks();
    void CheckServer();
    void OnLoginOffline();
    void CloseSlotList();
};

}  // namespace vask

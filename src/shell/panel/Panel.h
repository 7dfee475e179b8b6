#pragma once

#include "engine/scene/SceneObject.h"
#include "shell/panel/CloseAction.h"

namespace vask {

/// A screen that stands ready, hidden. Opening shows it, stops the game unless something else already has, and gives
/// the back key its close; closing undoes just that.
///
///     void Shop::PanelInit() {
///         Open();
///         FillRows();
///     }
class Panel : public Component {
public:
    bool isGameStop = false;  ///< The last opening started the game stop, so its closing ends it.

    OPERATIONS(PanelInit, SelfClose)

    /// Every call counts as an opening and takes a back-key entry, even while the screen is open. See `Open`.
    virtual void PanelInit();
    void PanelInit_NoneAudio();
    virtual void SelfClose();

    /// From an opening until the next close.
    bool isOpen() const { return isOpen_; }

    static void AddCloseAction(const CloseAction& action);
    static void DeleteCloseAction(const CloseAction& action);

    /// Ends the game stop, whoever started it.
    static void GameStopReset();

protected:
    /// The base's opening, with or without its sound, unless the screen is open already. A `PanelInit` that begins
    /// with one of these merely refreshes an open screen.
    void Open();
    void OpenSilently();

    /// A subclass that overrides this calls it.
    void OnDestroy() override;

private:
    void ReleaseGameStop();

    bool isOpen_ = false;
};

}  // namespace vask

#pragma once

#include <vector>

#include "engine/content/Template.h"
#include "shell/panel/CloseAction.h"

namespace vask {

class BackHomePanel;

/// The back key closes the topmost screen, or, with none open, asks whether to quit. Without an instance the stack's
/// operations do nothing.
class AndroidBackKey : public Component {
public:
    static inline Ref<AndroidBackKey> Instance;

    /// Where the quit dialog goes while there is no hub. The title sets it.
    static inline Ref<SceneObject> titleParent;

    Template<BackHomePanel> backHomePanel;

    FIELDS(backHomePanel)

    /// Pushes the action unless an equal one is on the stack. An action takes itself off when it runs.
    static void AddActionList(const CloseAction& closeAction);
    /// Removes the first equal action.
    static void DeleteActionList(const CloseAction& closeAction);
    /// Removes the top action.
    static void DeleteActionList();
    static void DeleteAllAction();

    /// Runs every action from the top down, and leaves the stack empty.
    static void CloseAll();

    /// Pushes the action even if an equal one is there.
    void Push(const CloseAction& closeAction) { closeActionList().push_back(closeAction); }

    /// The stack, top last, without the entries of destroyed screens.
    std::vector<CloseAction>& closeActionList();

    /// Opens the quit dialog, as the back key does with no screen open.
    void AskToQuit();

private:
    void OnCreate() override;
    void OnUpdate() override;

    std::vector<CloseAction> closeActionList_;
};

}  // namespace vask

/*
 * Takes a snapshot of what the player sees and can press, as plain values that stay valid when the
 * game moves on. `ObserveGame` gathers the scene, the open screens, the hero and the buttons, then
 * lets two helpers append to one list of texts, from the world first and the widgets second.
 */
#include "playtest/GameState.h"

#include "engine/render/Camera.h"
#include "engine/scene/Stage.h"
#include "engine/text/WorldLabel.h"
#include "engine/ui/Box.h"
#include "engine/ui/Label.h"
#include "engine/ui/TextInput.h"
#include "engine/ui/Ui.h"
#include "engine/ui/UiProbe.h"
#include "field/hero/Hero.h"
#include "field/hero/HeroStatusManager.h"
#include "shell/Shell.h"
#include "shell/dialogs/TextWindowPanel.h"
#include "shell/panel/BackHomePanel.h"
#include "shell/panel/Panel.h"

namespace vask {
namespace {

void AddWorldTexts(std::vector<std::string>& texts) {
    const Ref<Camera> camera = Camera::Main();
    if (!camera) return;
    // A running label counts only if its bounds overlap the camera's view, so text elsewhere on
    // the map is left out.
    const Rect view = camera->projection().VisibleArea();
    for (const WorldLabel* label : Stage::Get().FindAll<WorldLabel>()) {
        if (label->isRunning() && label->Bounds().Overlaps(view)) texts.push_back(label->PlainText());
    }
}

void AddWidgetTexts(std::vector<std::string>& texts) {
    Ui::Get().ForEachVisibleBox([&](Box& box, const Placement& placement) {
        // A fully transparent box counts as unseen; the return only moves on to the next box.
        if (placement.tint.a <= 0) return;
        for (const Ref<Widget>& widget : box.widgets()) {
            if (auto* label = dynamic_cast<Label*>(widget.get())) texts.push_back(label->PlainText());
            if (auto* field = dynamic_cast<TextInput*>(widget.get())) texts.push_back(field->ShownText());
        }
    });
}

// The fold tries the casts in order and stops at the first that fits. A null component matches
// none.
template <class... Kinds>
bool IsOneOf(const Component* component) {
    return (dynamic_cast<const Kinds*>(component) || ...);
}

std::vector<std::string> ListOpenScreens() {
    std::vector<std::string> names;
    for (const Component* shown : Stage::Get().FindAll<Component>()) {
        if (IsOneOf<Panel, TextWindowPanel, BackHomePanel>(shown)) names.push_back(shown->TypeName());
    }
    return names;
}

}  // namespace

GameState ObserveGame() {
    GameState state{.scene = ActiveSceneName(), .frozen = IsFrozen(), .open = ListOpenScreens()};
    // Without a hero, `state.hero` stays empty rather than holding zeros.
    if (const Ref<Hero> hero = Hero::Instance) {
        const Vec2 place = hero->object().position();
        state.hero = {place.x, place.y, hero->level, hero->heroStatusManager->bs.hp()};
    }
    for (const auto& [name, position] : ListPressables()) state.buttons.push_back({name, position.x, position.y});
    AddWorldTexts(state.texts);
    AddWidgetTexts(state.texts);
    // Done after both helpers, so that blank labels and empty fields are dropped together.
    std::erase(state.texts, "");
    return state;
}

}  // namespace vask

#include "playtest/GameState.h"

#include "engine/scene/Stage.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiProbe.h"

namespace vask {

GameState ObserveGame() {
    GameState state{.scene = ActiveSceneName()};
    if (const SceneObject* hero = FindWithTag("Hero")) state.hero = {hero->position().x, hero->position().y};
    for (const auto& [name, position] : ListPressables()) state.buttons.push_back({name, position.x, position.y});
    ForEachVisibleGraphic([&](Graphic& graphic, const Placement&) {
        auto* label = dynamic_cast<Label*>(&graphic);
        if (label && !label->PlainText().empty()) state.texts.push_back(label->PlainText());
    });
    return state;
}

}  // namespace vask

#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "base/Signal.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Frame.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "hud/SozaiDropButton.h"
#include "hud/magic/HomeMagicButtonParent.h"
#include "hud/pet/HomePetButtonParent.h"
#include "hud/shortcut/ShortCutPanel.h"

namespace vask {

class Hero;

/// All that stays on screen over a map: the hero's gauges, the ways into the menus, and the magic, pet and item
/// buttons. It is no `Panel`, and never stops the game.
class HeaderPanel final : public Component {
public:
    enum class Menu { Status, Items, Materials, MonsterBook };

    static inline Signal<Menu> menuRequested;

    Ref<HomeMagicButtonParent> homeMagicButtonParent;
    Ref<HomePetButtonParent> homePetButtonParent;
    Ref<ShortCutPanel> shortCutPanel;
    Ref<SozaiDropButton> dropButton;
    Ref<Label> mapNameText;
    Ref<Label> heroLevelText;
    Ref<Label> heroHpText;
    Ref<Label> heroSpText;
    Ref<Slider> hpSlider;
    Ref<Slider> spSlider;
    Ref<Slider> expSlider;
    Ref<Image> attributeImage;
    Ref<Frame> headerBG;
    std::vector<Ref<Image>> statusIcons;

    FIELDS(homeMagicButtonParent, homePetButtonParent, shortCutPanel, dropButton, mapNameText, heroLevelText,
           heroHpText, heroSpText, hpSlider, spSlider, expSlider, attributeImage, headerBG, statusIcons)
    OPERATIONS(PressButton, OpenStatus, OpenItems, OpenMaterials, OpenMonsterBook)

    /// Shows the slot in play. The tables must be loaded.
    void HeaderInit();

    void ChangeAttributeImage();
    void ChangeMapName(const std::string& mapName);
    /// Shows the icon of each flag that is set: the seven stats, movement and the pets' auras.
    void ChangeStatusIcons(std::span<const bool> flags);

    void ShowHp(int64_t hp, int64_t maxHp);
    /// Lets the figure run down to what a hit has left.
    void CountHpDown(int64_t before, int64_t hp, int64_t maxHp);
    void ShowSp(int sp, int maxSp);
    void ShowLevel(const Hero& hero);

    void PressButton();
    void OpenStatus() { menuRequested.Emit(Menu::Status); }
    void OpenItems() { menuRequested.Emit(Menu::Items); }
    void OpenMaterials() { menuRequested.Emit(Menu::Materials); }
    void OpenMonsterBook() { menuRequested.Emit(Menu::MonsterBook); }

private:
    void OnEnable() override;
    void OnDisable() override;
    /// The parts of the screen that the header hides, so that names keep out of them.
    void AddCover(std::vector<Rect>& cover) const;

    Tween hpCount_;
};

/// The hub's header, which exists from the load scene on.
HeaderPanel& Header();

}  // namespace vask

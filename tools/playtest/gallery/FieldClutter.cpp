/*
 * Finds faults in a field by measuring it. Boxes of texts are compared in pairs on the logical
 * screen, names are held against the picture of their owner in world units, and the hero is judged
 * by the pixels that change when he is switched off. Projection leads from world to logical
 * screen, and the width of the screenshot from there to pixels, so a box must be on the right
 * scale before it is compared. The checks append sentences to one shared list, which stays empty
 * if they find nothing.
 */
#include "playtest/gallery/FieldClutter.h"

#include <fmt/format.h>

#include <algorithm>

#include "arena/fighter/Fighter.h"
#include "engine/Engine.h"
#include "engine/render/Bitmap.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/WorldBar.h"
#include "engine/scene/Stage.h"
#include "engine/text/WorldLabel.h"
#include "engine/ui/Box.h"
#include "engine/ui/Control.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Label.h"
#include "field/effects/DamageTextObject.h"
#include "field/enemy/Enemy.h"
#include "field/hero/Hero.h"
#include "field/hero/HeroMoveManager.h"
#include "field/pet/Pet.h"
#include "hud/HeaderPanel.h"

namespace vask {
namespace {

constexpr float kSlack = 1;              ///< Pixels by which two texts may touch, since outlines blur.
constexpr float kLeastHeroShown = 0.2f;  ///< Of the box round his picture: less, and he cannot be picked out.

constexpr float kHalfFaded = 0.5f;  ///< A number so faint may lie on a name.

constexpr float kFarAbove = 1.6f;  ///< Units between a name and the head below it, beyond which none can tell whose.

struct ShownText {
    std::string text;
    Rect area;  ///< On the logical screen.
};

bool Overlap(const Rect& a, const Rect& b) {
    // Both boxes are shrunk first, so neighbours that merely touch at their edges are no fault.
    return a.Grown(-kSlack).Overlaps(b.Grown(-kSlack));
}

/// Someone in the world, and the picture of him.
struct Figure {
    const SceneObject* root = nullptr;
    const SpriteRenderer* picture = nullptr;
};

// Climbs from the part itself to the nearest object that is an enemy, pet, fighter or hero. A part
// that belongs to none of them gives an empty Figure, so `picture` must be tested before use.
Figure FigureOf(const SceneObject& part) {
    for (const SceneObject* at = &part; at; at = at->parent()) {
        if (const Enemy* enemy = at->Get<Enemy>()) return {at, enemy->enemyImage.get()};
        if (const Pet* pet = at->Get<Pet>()) return {at, pet->characterImage.get()};
        if (const Fighter* fighter = at->Get<Fighter>()) return {at, fighter->body.get()};
        if (const Hero* hero = at->Get<Hero>()) return {at, hero->heroMoveManager->charaImage.get()};
    }
    return {};
}

/// Names, levels and the like, or the numbers that fly off a blow. Numbers may pass over one another, and over a name
/// once they have faded by half.
std::vector<ShownText> WorldTexts(const Projection& projection, bool areNumbers) {
    std::vector<ShownText> texts;
    const Rect view = projection.VisibleArea();
    for (WorldLabel* label : Stage::Get().FindAll<WorldLabel>()) {
        if (!label->isRunning() || label->isCrowdedOut() || label->text().empty() || label->color.a <= 0) continue;
        const bool isNumber = label->object().GetInParents<DamageTextObject>() != nullptr;
        // Names count at any opacity above zero, but numbers just while they are more than half
        // opaque: at an alpha of 0.5 a number is already left out.
        if (isNumber != areNumbers || (isNumber && label->color.a <= kHalfFaded)) continue;
        const Rect area = label->DrawnArea();
        if (!area.Overlaps(view)) continue;
        texts.push_back({label->PlainText(), projection.ToScreen(area)});
    }
    return texts;
}

std::vector<ShownText> HeaderTexts() {
    std::vector<ShownText> texts;
    if (!Header().object().isShown()) return texts;
    for (Label* label : Header().object().GetAllBelow<Label>()) {
        const std::optional<Rect> area = label->isRunning() ? label->TextArea() : std::nullopt;
        const std::optional<Placement> placement = label->box().Locate();
        if (!area || placement->tint.a <= 0 || label->text().empty()) continue;
        texts.push_back({label->PlainText(), *area});
    }
    return texts;
}

/// The header's pictures and buttons, which hide whatever of the world is under them.
std::vector<Rect> HeaderPictures() {
    std::vector<Rect> parts;
    if (!Header().object().isShown()) return parts;
    for (Widget* widget : Header().object().GetAllBelow<Widget>()) {
        if (!widget->isRunning() || dynamic_cast<Label*>(widget)) continue;
        // Labels are left to HeaderTexts, and a widget that is neither a graphic nor a control is
        // taken to hide nothing.
        if (!dynamic_cast<Graphic*>(widget) && !dynamic_cast<Control*>(widget)) continue;
        const std::optional<Placement> placement = widget->box().Locate();
        // Only what lies within the clip counts, since a part that is cut off covers nothing.
        if (placement && placement->tint.a > 0) parts.push_back(placement->rect.Intersection(placement->clip));
    }
    return parts;
}

void FindTextsOnTexts(const Projection& projection, std::vector<std::string>& faults) {
    const std::vector<ShownText> world = WorldTexts(projection, false);
    const std::vector<ShownText> header = HeaderTexts();
    for (const ShownText& number : WorldTexts(projection, true)) {
        for (const ShownText& text : world) {
            if (Overlap(number.area, text.area))
                faults.push_back(fmt::format("{} lies on \"{}\"", number.text, text.text));
        }
    }
    for (size_t i = 0; i < world.size(); ++i) {
        // Starts past i, so that a pair is reported once and no text is compared with itself.
        for (size_t j = i + 1; j < world.size(); ++j) {
            if (Overlap(world[i].area, world[j].area)) {
                faults.push_back(fmt::format("\"{}\" lies on \"{}\"", world[i].text, world[j].text));
            }
        }
        for (const ShownText& text : header) {
            if (Overlap(world[i].area, text.area)) {
                faults.push_back(fmt::format("\"{}\" lies on the header's \"{}\"", world[i].text, text.text));
            }
        }
    }
}

/// The share of the box that differs between the two frames.
float ShareChanged(const Bitmap& with, const Bitmap& without, const Rect& box) {
    // Cut to whole pixels and to the frame, which keeps the index below within `with`. The same
    // index is used on `without`, so both frames must have the same size.
    const PixelRect area =
        PixelRect{static_cast<int>(box.x), static_cast<int>(box.y), static_cast<int>(box.w), static_cast<int>(box.h)}
            .Intersection({0, 0, with.width, with.height});
    // With no pixel to compare, he counts as fully shown, which also avoids a division by zero.
    if (area.isEmpty()) return 1;
    int changed = 0;
    for (int y = area.y; y < area.y + area.h; ++y) {
        for (int x = area.x; x < area.x + area.w; ++x) {
            const size_t at = static_cast<size_t>(y) * with.width + x;
            if (!(with.pixels[at] == without.pixels[at])) ++changed;
        }
    }
    // For a box of 40 by 50 pixels with 300 changed, this is 300 / 2000 = 0.15, under
    // kLeastHeroShown, so the hero would be reported with 15%.
    return static_cast<float>(changed) / static_cast<float>(area.w * area.h);
}

// What differs between a frame with the hero and one without him is what can be seen of him. If
// something in front covers him, switching him off changes little.
void FindHiddenHero(const Projection& projection, std::vector<std::string>& faults) {
    if (!Hero::Instance || !Hero::Instance->object().isShown()) return;
    HeroMoveManager& legs = *Hero::Instance->heroMoveManager;
    SpriteRenderer& body = *legs.charaImage;
    if (!body.isRunning() || !body.Bounds().Overlaps(projection.VisibleArea())) return;

    const Result<Bitmap> with = Engine::Get().Screenshot();
    // The weapon is switched off along with the body, so that where it lies over him it counts as
    // part of him and not as a thing that hides him. It may be off already, so its state is kept
    // to be put back.
    const bool hadWeapon = legs.bukiImage->isEnabled();
    body.SetEnabled(false);
    legs.bukiImage->SetEnabled(false);
    const Result<Bitmap> without = Engine::Get().Screenshot();
    // Put back before the frames are tested, so that a failed screenshot does not leave him
    // invisible for the checks and the picture that follow.
    body.SetEnabled(true);
    legs.bukiImage->SetEnabled(hadWeapon);
    if (!with || !without) {
        faults.push_back("the screen could not be read");
        return;
    }
    // If the screenshot is twice as wide as the logical screen, this is 2, and a box at x = 100
    // starts at pixel 200. The one factor serves both directions.
    const float pixelsPerPoint = static_cast<float>(with->width) / kScreenWidth;
    const Rect box = projection.ToScreen(body.Bounds());
    const Rect pixels{box.x * pixelsPerPoint, box.y * pixelsPerPoint, box.w * pixelsPerPoint, box.h * pixelsPerPoint};
    const float shown = ShareChanged(*with, *without, pixels);
    if (shown < kLeastHeroShown) faults.push_back(fmt::format("the hero is hidden: {:.0f}% of him shows", shown * 100));
}

/// Whether a name is seen to be its owner's: just over his head, or on him.
void FindStrayNames(const Projection& projection, std::vector<std::string>& faults) {
    const Rect view = projection.VisibleArea();
    std::vector<const WorldBar*> bars;
    for (const WorldBar* bar : Stage::Get().FindAll<WorldBar>()) {
        if (bar->isRunning() && bar->Bounds().Overlaps(view)) bars.push_back(bar);
    }
    const std::vector<Rect> header = HeaderPictures();
    for (WorldLabel* label : Stage::Get().FindAll<WorldLabel>()) {
        // Labels without keepApart are not held to these rules, though FindTextsOnTexts still
        // compares them.
        if (!label->isRunning() || label->isCrowdedOut() || !label->keepApart || label->text().empty()) continue;
        const Figure owner = FigureOf(label->object());
        const Rect area = label->DrawnArea();
        if (!owner.picture || !area.Overlaps(view)) continue;
        // Compared on the screen, where the header has its place. One fault is reported however
        // many of its parts cover the name.
        if (std::ranges::any_of(header, [&](const Rect& part) { return Overlap(projection.ToScreen(area), part); })) {
            faults.push_back(fmt::format("\"{}\" lies under the header", label->PlainText()));
        }
        const Rect body = owner.picture->Bounds();
        const float centre = area.centre().x;
        // Here y grows upwards: above a body whose top is at 3, the lower edge of the name may be
        // as high as 4.6. Its middle must lie between the body's left and right edges, but it may
        // be as low as it likes.
        if (area.y > body.max().y + kFarAbove || centre < body.x || centre > body.max().x) {
            faults.push_back(fmt::format("\"{}\" stands away from its owner", label->PlainText()));
        }
        for (const WorldBar* bar : bars) {
            // A gauge that belongs to nobody has a null root, and so counts as another's.
            if (FigureOf(bar->object()).root != owner.root &&
                Overlap(projection.ToScreen(area), projection.ToScreen(bar->Bounds()))) {
                faults.push_back(fmt::format("\"{}\" lies on the gauge of another", label->PlainText()));
            }
        }
    }
}

}  // namespace

std::vector<std::string> FindFieldClutter() {
    std::vector<std::string> faults;
    const Ref<Camera> camera = Camera::Main();
    // Without a main camera there is no projection to measure by, so no fault is reported.
    if (!camera) return faults;
    const Projection projection = camera->projection();
    // Names find their places as they are drawn.
    if (!Engine::Get().Screenshot()) return {"the screen could not be drawn"};
    FindHiddenHero(projection, faults);
    FindTextsOnTexts(projection, faults);
    FindStrayNames(projection, faults);
    return faults;
}

}  // namespace vask

#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/render/PictureBudget.h"
#include "engine/text/TextLayout.h"

namespace vask {

class Canvas;

/// Where a laid-out text goes on the screen.
struct TextPose {
    Vec2 pivot;          ///< The point of the screen about which it is scaled and turned.
    Vec2 offset;         ///< From the pivot to the text's top left, before that.
    Vec2 scale{1, 1};    ///< Positive: text is never mirrored.
    float rotation = 0;  ///< Degrees anticlockwise.
};

/// A text that can be measured and drawn. Changing it costs no more than the assignment: it is laid out when it is
/// asked for a size, and painted into a single texture when it is drawn, and both are kept while nothing changes (the
/// picture within the `PictureBudget`).
class TextBlock {
public:
    std::string text;
    bool isLiteral = false;  ///< Nothing in the text is a tag.
    TextStyle style;

    /// The text as it reads on screen.
    std::string PlainText() const;

    /// Its size when nothing limits it.
    Vec2 NaturalSize();
    /// The height that it needs at `width` without shrinking; an empty text keeps one line.
    float HeightAt(float width);

    /// The text fitted into a box.
    const TextLayout& Arrange(Vec2 box);

    /// Draws it as last arranged. `color` is that of the untagged letters, and its alpha that of all; `tint`
    /// multiplies everything.
    void Draw(Canvas& canvas, const TextPose& pose, Color color, Color tint = kWhite);

private:
    /// All that follows from one text and style.
    struct Typeset {
        std::string text;
        bool isLiteral = false;
        TextStyle style;
        std::vector<Letter> letters;
        bool isTintable = false;  ///< Painted in white, it takes any colour by multiplication.
        TextLayout natural;
        std::optional<TextLayout> fitted;  ///< When the box is too small for the natural layout.
        Vec2 box;
    };

    struct Picture {
        KeptPicture texture;  ///< Empty for a text with nothing to show, or once the budget has taken it.
        bool isBlank = false;
        Vec2 corner;  ///< In the texture's pixels, from the top left of the layout.
        float density = 0;
        Color color;
    };

    Typeset& Refresh();
    Picture& Paint(const TextLayout& layout, float density, Color color);
    float SettledScale(float scale, bool isDrawn);

    std::optional<Typeset> typeset_;
    std::optional<Picture> picture_;
    float lastScale_ = 1;
    float settledScale_ = 1;
};

}  // namespace vask

#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "shell/toasts/StockData.h"

namespace vask {

/// A slot that slides in from the edge of the screen with one notice, and hides once it has slid out again.
class Toast : public Component {
public:
    Ref<Label> nameText;
    Ref<Image> contentImage;

    FIELDS(nameText, contentImage)

    bool isFree() const;
    /// Hides it and puts it back at the edge, wherever it had got to.
    void Clear();

protected:
    struct Slide {
        float distance;
        float inSeconds;
        float holdSeconds;
        float outSeconds;
    };

    void Present(const StockData& entry, const Slide& slide);

private:
    Tween slide_;
};

}  // namespace vask

#pragma once

#include "base/Fields.h"
#include "engine/ui/Widget.h"

namespace vask {

/// The root of a tree of widgets. Its box is anchored to the whole display wherever its object stands, even below
/// another screen.
class Screen : public Widget {
public:
    int order = 0;              ///< Higher is drawn later and touched first; among equals, the one shown last.
    bool isInSafeArea = false;  ///< Keeps it clear of the display's notch and rounded corners.

    FIELDS(order, isInSafeArea)

    /// The part of the display to which it is anchored.
    Rect room() const;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace vask

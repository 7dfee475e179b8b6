#include "playtest/gallery/Exhibit.h"

namespace vask {

Exhibits MenusExhibits() {
    return {};
}

}  // namespace vask

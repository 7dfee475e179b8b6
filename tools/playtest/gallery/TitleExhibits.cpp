#include "playtest/gallery/Exhibit.h"

namespace vask {

Exhibits TitleExhibits() {
    return {};
}

}  // namespace vask

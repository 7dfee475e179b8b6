#include "playtest/gallery/Exhibit.h"

namespace vask {

Exhibits ShellExhibits() {
    return {};
}

}  // namespace vask

/*
 * Makes a folder of its own for each object and deletes it with all its contents at the end.
 */
#include "support/TempFolder.h"

#include <cstdlib>
#include <fstream>
#include <iterator>

#include "base/Log.h"

namespace vask {

TempFolder::TempFolder() {
    std::string pattern = std::filesystem::temp_directory_path() / "vaskholm-test-XXXXXX";
    if (!mkdtemp(pattern.data())) Panic("cannot make a temporary folder");
    // mkdtemp has replaced the X's in place, so `pattern` now holds the real name.
    path_ = pattern;
}

TempFolder::~TempFolder() {
    std::error_code ignored;
    // Takes an error code, since a throw from a destructor would end the tests.
    std::filesystem::remove_all(path_, ignored);
}

void TempFolder::Write(std::string_view name, std::string_view content) const {
    std::filesystem::create_directories((path_ / name).parent_path());
    std::ofstream(path_ / name, std::ios::binary) << content;
}

std::string TempFolder::Read(std::string_view name) const {
    std::ifstream file(path_ / name, std::ios::binary);
    // A file that cannot be opened reads as empty text.
    return {std::istreambuf_iterator<char>(file), {}};
}

bool TempFolder::Has(std::string_view name) const {
    return std::filesystem::exists(path_ / name);
}

}  // namespace vask

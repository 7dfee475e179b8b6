#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace vask {

/// A fresh folder that is removed, with all it holds, at the end of a test.
class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }

    /// Makes the folders on the way as well.
    void Write(std::string_view name, std::string_view content) const;
    std::string Read(std::string_view name) const;
    bool Has(std::string_view name) const;

private:
    std::filesystem::path path_;
};

}  // namespace vask

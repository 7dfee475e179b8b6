#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "base/Result.h"
#include "base/store/Disk.h"

namespace vask {

/// Strings kept under keys in the files of one folder. A file is one JSON object from key to string, and is replaced
/// in one step: after a crash or a power cut it holds either the old entries or the new ones.
///
/// Operations take a file's full name, such as `FileOf("data")` or `BackupOf(FileOf("data"))`.
class FileStore {
public:
    /// The folder is made by the first write.
    explicit FileStore(std::string folder, Disk& disk = SystemDisk());

    static std::string FileOf(std::string_view name) { return std::string(name) + ".sav"; }
    static std::string BackupOf(std::string_view file) { return std::string(file) + ".bak"; }
    std::string PathOf(const std::string& file) const { return folder_ + '/' + file; }

    /// Sets one entry and keeps the file's others. A file whose text is damaged is started afresh, or it would block
    /// saving for good; one that the disk will not hand over is left alone, and the call fails.
    Status Save(const std::string& file, const std::string& key, std::string value);

    /// No value when the file or the key is missing; an error when the file is unreadable or damaged.
    Result<std::optional<std::string>> Load(const std::string& file, const std::string& key);

    /// Whether the file is there, readable or not.
    bool HasFile(const std::string& file);

    /// Whether `Load` would give a value.
    bool HasKey(const std::string& file, const std::string& key);

    /// Succeeds also when the file is missing.
    Status DeleteFile(const std::string& file);

    // These replace a file that is already at `to`.
    Status RenameFile(const std::string& from, const std::string& to);
    Status CopyFile(const std::string& from, const std::string& to);

    /// Reads a file into memory, a missing one as empty. `Save` and `Load` then work there, until the file is deleted,
    /// renamed or replaced. Fails, caching nothing, when the file is unreadable or damaged.
    Status CacheFile(const std::string& file);

    /// Writes out each cached file that has changed, and reports the first failure.
    Status StoreCachedFiles();

private:
    using Entries = std::map<std::string, std::string>;

    struct CachedFile {
        Entries entries;
        bool isChanged = false;
    };

    /// A file's entries, valid until the next operation.
    Result<const Entries*> Read(const std::string& file);
    Result<const Entries*> Parse(const std::string& file, std::string text);

    Status Write(const std::string& file, Entries entries);
    Status Replace(const std::string& file, std::string_view text);
    Status StoreIfChanged(const std::string& file);

    std::string folder_;
    Disk& disk_;
    std::map<std::string, CachedFile> cache_;

    // The text last read or written and what it means, so that checking a fresh save takes a comparison, not a parse.
    std::string knownText_ = "{}";
    Entries knownEntries_;
};

}  // namespace vask

#pragma once

#include <functional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "base/Result.h"
#include "base/store/FileStore.h"

namespace vask {

/// The main save and its backup, as text. Wherever a write is cut off, one of the two is whole; and a file that could
/// not be read is kept under a ".broken" name, since a person may yet rescue it.
class SaveFiles {
public:
    static inline const std::string kMain = FileStore::FileOf("vask_brelk_data");
    static inline const std::string kBackup = FileStore::BackupOf(kMain);
    static inline const std::string kTemporary = FileStore::FileOf("tempData");
    static inline const std::string kKey = "wcraQtwhhLvsuKfvb02482136";

    /// Takes a stored text, or says what is wrong with it.
    using Reader = std::function<Status(std::string_view json)>;

    explicit SaveFiles(FileStore& store) : store_(store) {}

    /// Offers the main save and, failing that, the backup. False when neither was taken.
    bool LoadCall(const Reader& read);

    /// When the last `LoadCall` took neither file although one was there: each unreadable one, under the name it is
    /// kept by now. Empty when a save was read, or when there was none.
    const std::vector<std::string>& lostFiles() const { return lostFiles_; }

    /// Makes the text the main save, and the main save the backup.
    Status Write(std::string json);

    /// Moves a file to its ".broken" name. An earlier file of that name gets a number.
    Status SetAside(const std::string& file);

private:
    bool TryLoadFromFile(const std::string& file, const Reader& read);
    Status SetAsideUnreadable();
    Status WriteTemporary(std::string json);
    Status Rotate();

    FileStore& store_;
    std::set<std::string> unreadable_;  ///< Still under their own names; nothing is written until they have moved.
    std::vector<std::string> lostFiles_;
};

}  // namespace vask

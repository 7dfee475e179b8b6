/*
 * Reads the save from the main file or its backup, and replaces both in steps that leave a whole
 * file at every point. A write goes to a temporary file, which is read back before the files
 * rotate. Files found unreadable are remembered in `unreadable_` and must be moved aside before a
 * write goes on, so a failed move blocks the write.
 */
#include "model/persistence/SaveFiles.h"

namespace vask {

bool SaveFiles::LoadCall(const Reader& read) {
    // The backup is offered only when the main save was not taken.
    const bool isLoaded = TryLoadFromFile(kMain, read) || TryLoadFromFile(kBackup, read);
    // A backup that was not needed is checked too, or the next write would replace a damaged one unseen.
    if (store_.HasFile(kBackup) && !store_.HasKey(kBackup, kKey)) unreadable_.insert(kBackup);
    // Copied because setting the files aside empties the set, while the names are needed below.
    const std::set<std::string> unreadable = unreadable_;
    if (const Status moved = SetAsideUnreadable(); !moved) LogWarning("{}", moved.error().message);

    lostFiles_.clear();
    if (!isLoaded) {
        // A file still under its own name is one whose move failed.
        for (const std::string& file : unreadable) lostFiles_.push_back(store_.HasFile(file) ? file : file + ".broken");
    }
    return isLoaded;
}

bool SaveFiles::TryLoadFromFile(const std::string& file, const Reader& read) {
    if (!store_.HasFile(file)) return false;
    const Result<std::optional<std::string>> json = store_.Load(file, kKey);
    // Three cases: the file could not be loaded, it loaded without a value under the key, or there
    // is a text for the reader to judge.
    const Status taken = !json ? json.error() : *json ? read(**json) : Fail("it holds no save");
    if (taken) return true;
    LogWarning("{} is unreadable: {}", file, taken.error().message);
    unreadable_.insert(file);
    return false;
}

Status SaveFiles::SetAside(const std::string& file) {
    const std::string broken = file + ".broken";
    if (store_.HasFile(broken)) {
        int number = 1;
        const auto numbered = [&] { return fmt::format("{}.{}.broken", file, number); };
        while (store_.HasFile(numbered())) ++number;
        // The older file gives way, so the plain ".broken" name belongs to the newest one, which
        // is the name that `LoadCall` reports.
        if (Status moved = store_.RenameFile(broken, numbered()); !moved) return moved;
    }
    Status moved = store_.RenameFile(file, broken);
    if (moved) LogWarning("{} was set aside as {}", file, broken);
    return moved;
}

Status SaveFiles::SetAsideUnreadable() {
    for (auto file = unreadable_.begin(); file != unreadable_.end(); file = unreadable_.erase(file)) {
        if (!store_.HasFile(*file)) continue;
        // The file stays in the set when its move fails, so the next write tries again.
        if (Status moved = SetAside(*file); !moved) return moved;
    }
    return {};
}

Status SaveFiles::Write(std::string json) {
    Status status = SetAsideUnreadable();
    if (status) status = WriteTemporary(std::move(json));
    if (status) status = Rotate();
    return status;
}

Status SaveFiles::WriteTemporary(std::string json) {
    Status status = store_.DeleteFile(kTemporary);  // What a failed write left must not hinder this one.
    if (status) status = store_.Save(kTemporary, kKey, std::move(json));
    // Checked while the main save is still in place; after the rotation an unreadable text would
    // have taken its spot.
    if (status && !store_.HasKey(kTemporary, kKey)) return Fail("{} could not be read back", kTemporary);
    return status;
}

Status SaveFiles::Rotate() {
    // If the program stops between the two renames, there is no main save, but the backup holds
    // the last one and `LoadCall` finds it. On a first write there is nothing to rename.
    Status status = store_.HasFile(kMain) ? store_.RenameFile(kMain, kBackup) : Status();
    if (status) status = store_.RenameFile(kTemporary, kMain);
    // Should putting the last save back fail as well, the next start finds it as the backup.
    if (!status && !store_.HasFile(kMain)) (void)store_.CopyFile(kBackup, kMain);
    return status;
}

}  // namespace vask

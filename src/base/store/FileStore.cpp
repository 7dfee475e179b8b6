/*
 * Keeps entries in JSON files that are rewritten whole. `Save` changes only memory when the file
 * is cached; otherwise it reads, parses, edits and writes the file at once. Each write goes to a
 * draft, which is then renamed over the real file. Apart from the cache, one slot pairs the last
 * text parsed or written with its entries, and `Parse` answers from it when the text is the same.
 * Changes to cached files reach the disk through `StoreCachedFiles`, or ahead of a rename or copy
 * that needs them.
 */
#include "base/store/FileStore.h"

#include "base/json/Json.h"
#include "base/json/JsonWriter.h"

namespace vask {

FileStore::FileStore(std::string folder, Disk& disk) : folder_(std::move(folder)), disk_(disk) {}

Status FileStore::Save(const std::string& file, const std::string& key, std::string value) {
    if (const auto cached = cache_.find(file); cached != cache_.end()) {
        cached->second.entries[key] = std::move(value);
        cached->second.isChanged = true;
        return {};
    }
    Entries entries;
    if (HasFile(file)) {
        Result<std::string> text = disk_.Read(PathOf(file));
        if (!text) return text.error();
        // The entries are copied because the pointer leads into `knownEntries_`, which `Write`
        // replaces. On damaged text they stay empty, and the new key becomes the only one.
        if (const Result<const Entries*> old = Parse(file, std::move(*text))) entries = **old;
    }
    entries[key] = std::move(value);
    return Write(file, std::move(entries));
}

Result<std::optional<std::string>> FileStore::Load(const std::string& file, const std::string& key) {
    const Result<const Entries*> entries = Read(file);
    if (!entries) return entries.error();
    return (*entries)->contains(key) ? std::optional((*entries)->at(key)) : std::nullopt;
}

bool FileStore::HasFile(const std::string& file) {
    const auto cached = cache_.find(file);
    // Unsaved changes make a cached file count as present before its first write. Without them the
    // disk decides, so caching a missing file does not make it exist.
    return (cached != cache_.end() && cached->second.isChanged) || !disk_.IsMissing(PathOf(file));
}

bool FileStore::HasKey(const std::string& file, const std::string& key) {
    const Result<const Entries*> entries = Read(file);
    return entries && (*entries)->contains(key);
}

Status FileStore::DeleteFile(const std::string& file) {
    Status removed = disk_.Remove(PathOf(file));
    // The cache entry goes only after the disk has agreed, so a failed delete keeps unsaved
    // changes.
    if (removed) cache_.erase(file);
    return removed;
}

Status FileStore::RenameFile(const std::string& from, const std::string& to) {
    // The rename moves what is on the disk, so cached changes must be there first. Those cached
    // for `to` are dropped, as its file is replaced.
    if (Status stored = StoreIfChanged(from); !stored) return stored;
    if (Status renamed = disk_.Rename(PathOf(from), PathOf(to)); !renamed) return renamed;
    cache_.erase(from);
    cache_.erase(to);
    return disk_.FlushFolder(folder_);
}

Status FileStore::CopyFile(const std::string& from, const std::string& to) {
    if (Status stored = StoreIfChanged(from); !stored) return stored;
    const Result<std::string> text = disk_.Read(PathOf(from));
    if (!text) return text.error();
    if (Status stored = StoreIfChanged(to); !stored) return stored;  // So that a failed copy loses nothing.
    cache_.erase(to);
    return Replace(to, *text);
}

Status FileStore::CacheFile(const std::string& file) {
    const Result<const Entries*> entries = Read(file);
    if (!entries) return entries.error();
    // A file that is cached already keeps its entries and its changed mark, since `try_emplace`
    // does nothing then.
    cache_.try_emplace(file, CachedFile{**entries});
    return {};
}

Status FileStore::StoreCachedFiles() {
    Status outcome;
    for (const auto& [file, cached] : cache_) {
        // A failure does not stop the loop: the later files are still written, while `outcome`
        // keeps the first error.
        if (Status stored = StoreIfChanged(file); outcome) outcome = std::move(stored);
    }
    return outcome;
}

Result<const FileStore::Entries*> FileStore::Read(const std::string& file) {
    static const Entries kNone;
    if (const auto cached = cache_.find(file); cached != cache_.end()) return &cached->second.entries;
    if (!HasFile(file)) return &kNone;
    Result<std::string> text = disk_.Read(PathOf(file));
    if (!text) return text.error();
    return Parse(file, std::move(*text));
}

Result<const FileStore::Entries*> FileStore::Parse(const std::string& file, std::string text) {
    // The caller has already fetched the text, so a file changed by another program is noticed;
    // only the parse is saved.
    if (text == knownText_) return &knownEntries_;
    const Result<Json> json = Json::Parse(text);
    if (!json) return Fail("{} is damaged: {}", PathOf(file), json.error().message);
    if (!json->IsObject()) return Fail("{} is damaged: it is not a JSON object", PathOf(file));
    Entries entries;
    for (const auto& [key, value] : json->members()) {
        if (!value.IsString()) return Fail("{} is damaged: \"{}\" is not a string", PathOf(file), key);
        entries[key] = value.string();
    }
    // Set only once every member has passed, so that the text and the entries always belong
    // together.
    knownText_ = std::move(text);
    knownEntries_ = std::move(entries);
    return &knownEntries_;
}

Status FileStore::Write(const std::string& file, Entries entries) {
    JsonWriter writer;
    writer.BeginObject();
    for (const auto& [key, value] : entries) writer.Member(key, value);
    // The pair is remembered even if `Replace` then fails. It is used only for text that matches
    // it exactly, so it cannot pass for what the disk holds.
    knownText_ = writer.EndObject().Take();
    knownEntries_ = std::move(entries);
    return Replace(file, knownText_);
}

Status FileStore::Replace(const std::string& file, std::string_view text) {
    const std::string draft = PathOf(file) + ".new";
    // `Disk::Write` returns with the bytes on the device, so the rename never puts a half-written
    // file under the real name.
    Status status = disk_.Write(draft, text);
    if (status) status = disk_.Rename(draft, PathOf(file));
    if (status) return disk_.FlushFolder(folder_);
    (void)disk_.Remove(draft);  // Only frees the space: a draft is never read, and the next write replaces it.
    return status;
}

Status FileStore::StoreIfChanged(const std::string& file) {
    const auto cached = cache_.find(file);
    if (cached == cache_.end() || !cached->second.isChanged) return {};
    Status written = Write(file, cached->second.entries);
    // After a failure the mark stays, and the next call tries again.
    if (written) cached->second.isChanged = false;
    return written;
}

}  // namespace vask

/*
 * Reads, writes, lists and moves files, and takes paths apart as plain text. System failures
 * become Io errors through Check and CheckErrno. Replacing a file goes through a partial file
 * beside it that is renamed into place, so a failed write leaves the old content; appending works
 * on the file itself. Move and WriteBytes call each other: a move between file systems copies, and
 * that copy's own rename stays within the target's folder.
 */
#include "base/File.h"

#include "base/Guid.h"
#include "base/Text.h"

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <memory>

namespace game {

namespace fs = std::filesystem;

namespace {

using OpenFile = std::unique_ptr<std::FILE, int (*)(std::FILE*)>;

void Check(std::error_code error, const char* action, std::string_view path) {
    if (error)
        Throw(ErrorKind::Io, std::string("cannot ") + action + " \"" + std::string(path) + "\": " + error.message());
}

void CheckErrno(bool success, const char* action, std::string_view path) {
    // Check ignores a zero code, so a failure that left errno at 0 is reported as EIO rather than
    // lost.
    if (!success)
        Check({errno != 0 ? errno : EIO, std::generic_category()}, action, path);
}

OpenFile Open(std::string_view path, const char* mode) {
    OpenFile file(std::fopen(std::string(path).c_str(), mode), std::fclose);
    CheckErrno(file != nullptr, "open", path);
    return file;
}

void CreateFolderOf(std::string_view path) {
    if (const std::string folder = Path::Folder(path); !folder.empty())
        Directory::Create(folder);
}

/// What is there keeps its place unless it is a file: a rename would put a file in place of a device, a pipe or a link
/// to a folder.
void CheckReplaceable(std::string_view path) {
    // The first test looks at a link itself and the second at its target, so a dangling link is
    // refused, while a link to a file passes and is itself replaced.
    std::error_code ignored;
    if (fs::exists(fs::symlink_status(path, ignored)) && !fs::is_regular_file(path, ignored))
        Throw(ErrorKind::Io, "cannot replace \"" + std::string(path) + "\": it is no file");
}

void Write(std::string_view path, const char* mode, ByteView content) {
    CreateFolderOf(path);
    OpenFile file = Open(path, mode);
    // Writing zero bytes returns 0 items, which would look like a failure, so empty content skips
    // the call.
    CheckErrno(content.empty() || std::fwrite(content.data(), content.size(), 1, file.get()) == 1, "write", path);
    // Closing flushes the buffer and can be the first to report a full disk. The handle is
    // released first, or it would be closed twice.
    CheckErrno(std::fclose(file.release()) == 0, "write", path);
}

template <class Iterator>
List<std::string> Entries(std::string_view path, fs::file_type type) {
    List<std::string> names;
    if (!Directory::Exists(path))
        return names;
    // An entry that vanishes during the listing only fails its own type test and is left out;
    // `error` is kept for the iteration itself.
    std::error_code error, vanished;
    for (Iterator entry(path, error); !error && entry != Iterator(); entry.increment(error))
        if (entry->status(vanished).type() == type)
            names.Add(entry->path().lexically_relative(path).generic_string());
    Check(error, "list", path);
    // Directory iteration has no specified order.
    names.Sort();
    return names;
}

} // namespace

bool File::Exists(std::string_view path) {
    std::error_code ignored;
    return fs::is_regular_file(path, ignored);
}

int64_t File::Size(std::string_view path) {
    std::error_code error;
    const auto size = fs::file_size(path, error);
    Check(error, "read", path);
    return static_cast<int64_t>(size);
}

Bytes File::ReadBytes(std::string_view path) {
    const OpenFile file = Open(path, "rb");
    // One byte more than is expected, so that the first read also finds the end.
    Bytes content(static_cast<size_t>(Size(path)) + 1);
    size_t filled = 0;
    // A full buffer may mean there is more, so it doubles and reads on. A 10-byte file gets 11
    // bytes and ends after one read; one that grew meanwhile is still read to its end.
    while ((filled += std::fread(content.data() + filled, 1, content.size() - filled, file.get())) == content.size())
        content.resize(content.size() * 2);
    // A short read means either the end or an error, and only this tells them apart.
    CheckErrno(!std::ferror(file.get()), "read", path);
    content.resize(filled);
    return content;
}

std::string File::ReadText(std::string_view path) {
    return std::string(WithoutByteOrderMark(AsText(ReadBytes(path))));
}

void File::WriteBytes(std::string_view path, ByteView content) {
    // The random part keeps simultaneous writers of one path from sharing a partial file.
    const std::string partial = std::string(path) + "." + Guid::NewGuid().ToString("N").substr(0, 8) + ".tmp";
    static_assert(sizeof(".12345678.tmp") - 1 == PartialNameBytes);
    try {
        Write(partial, "wb", content);
        Move(partial, path);
    } catch (const Error&) {
        std::remove(partial.c_str());
        throw;
    }
}

void File::WriteText(std::string_view path, std::string_view content) {
    WriteBytes(path, AsBytes(content));
}

void File::AppendText(std::string_view path, std::string_view content) {
    Write(path, "ab", AsBytes(content));
}

void File::Copy(std::string_view from, std::string_view to) {
    // The source is read completely before the target is touched, at the cost of holding it all in
    // memory.
    WriteBytes(to, ReadBytes(from));
}

void File::Move(std::string_view from, std::string_view to) {
    CheckReplaceable(to);
    CreateFolderOf(to);
    std::error_code error;
    fs::rename(from, to, error);
    // A rename cannot cross file systems. The source is removed only after the copy has succeeded,
    // since Copy throws otherwise.
    if (error == std::errc::cross_device_link) {
        Copy(from, to);
        Remove(from);
    } else {
        Check(error, "move a file to", to);
    }
}

bool File::Remove(std::string_view path) {
    std::error_code error;
    // The Exists test keeps this to files, as fs::remove would also delete an empty folder. A
    // missing file leaves `error` clear and gives false.
    const bool removed = Exists(path) && fs::remove(path, error);
    Check(error, "remove", path);
    return removed;
}

bool Directory::Exists(std::string_view path) {
    std::error_code ignored;
    return fs::is_directory(path, ignored);
}

void Directory::Create(std::string_view path) {
    std::error_code error;
    fs::create_directories(path, error);
    Check(error, "create", path);
}

std::string Directory::CreateTemporary() {
    std::error_code error;
    std::string path = Path::Combine(fs::temp_directory_path(error).string(), "doziv-XXXXXX");
    Check(error, "create", path);
    // mkdtemp writes the chosen name over the X's in place, so `path` then holds the real folder.
    CheckErrno(mkdtemp(path.data()) != nullptr, "create", path);
    return path;
}

bool Directory::Remove(std::string_view path) {
    if (!Exists(path))
        return false;
    std::error_code error;
    fs::remove_all(path, error);
    Check(error, "remove", path);
    return true;
}

List<std::string> Directory::Files(std::string_view path) {
    return Entries<fs::directory_iterator>(path, fs::file_type::regular);
}

List<std::string> Directory::FilesRecursive(std::string_view path) {
    return Entries<fs::recursive_directory_iterator>(path, fs::file_type::regular);
}

List<std::string> Directory::Folders(std::string_view path) {
    return Entries<fs::directory_iterator>(path, fs::file_type::directory);
}

std::string Path::Combine(std::string_view folder, std::string_view name) {
    if (folder.empty() || name.empty())
        return std::string(folder.empty() ? name : folder);
    return TrimEnd(folder, "/") + "/" + TrimStart(name, "/");
}

std::string Path::Folder(std::string_view path) {
    const size_t slash = path.rfind('/');
    // At least one character is kept so that the root survives: "/a" gives "/", "a/b" gives "a",
    // and "a" gives nothing.
    return slash == std::string_view::npos ? "" : std::string(path.substr(0, std::max<size_t>(slash, 1)));
}

std::string Path::FileName(std::string_view path) {
    // Without a slash, npos + 1 wraps to 0 and the whole path is the name.
    return std::string(path.substr(path.rfind('/') + 1));
}

std::string Path::Stem(std::string_view path) {
    const std::string name = FileName(path);
    // Only the last dot counts: "a.tar.gz" has the stem "a.tar" and the extension ".gz". A name
    // without a dot is all stem.
    return name.substr(0, name.rfind('.'));
}

std::string Path::Extension(std::string_view path) {
    return FileName(path).substr(Stem(path).size());
}

bool Path::StaysInside(std::string_view relativePath) {
    const bool hasDrive = relativePath.size() > 1 && relativePath[1] == ':';
    // System calls end a name at a NUL, so what follows one would be checked here but not used
    // there.
    if (relativePath.find_first_of("/\\") == 0 || hasDrive || relativePath.find('\0') != std::string_view::npos)
        return false;
    // A backslash is a separator to some systems and part of a name to others, so the path must hold for both.
    for (const std::string_view separators : {"/", "/\\"}) {
        // Depth may not drop below zero at any step, even if later parts climb back: "a/../b" runs
        // 1, 0, 1 and passes, "a/../../b" reaches -1 and fails. A "." adds nothing.
        int depth = 0;
        for (const std::string& part : SplitAny(relativePath, separators, SplitOptions::RemoveEmpty))
            if ((depth += part == ".." ? -1 : part != ".") < 0)
                return false;
        // Ending at depth 0 names the folder itself, as "a/.." or an empty path does, not
        // something in it.
        if (depth == 0)
            return false;
    }
    return true;
}

} // namespace game

#pragma once

// Files, folders and paths. Paths are UTF-8 with "/" between their parts. A failure throws Io, naming the path and the
// reason. Safe on any thread.

#include "base/Bytes.h"
#include "base/List.h"

#include <string>
#include <string_view>

namespace game {

namespace File {

/// True for a file, false for a folder.
bool Exists(std::string_view path);
int64_t Size(std::string_view path);

Bytes ReadBytes(std::string_view path);
/// Without a leading byte-order mark.
std::string ReadText(std::string_view path);

/// Writes beside the file and renames, so that a reader or a crash finds the old content or the new and never a part.
/// Missing folders are made. What is there must be a file, or nothing.
///
/// The file written beside has a name of `PartialNameBytes` more, so that a name of more than `WritableNameBytes`
/// cannot be written where a folder's names have at most 255 bytes, as on the systems the game runs on.
constexpr size_t PartialNameBytes = 13;
constexpr size_t WritableNameBytes = 255 - PartialNameBytes;
void WriteBytes(std::string_view path, ByteView content);
void WriteText(std::string_view path, std::string_view content);
void AppendText(std::string_view path, std::string_view content);

// Both replace `to` and make its missing folders. Like the writes, they replace only a file: where something else is (a
// folder, a device, a pipe, a link to anything but a file) they throw and leave it as it was.
void Copy(std::string_view from, std::string_view to);
void Move(std::string_view from, std::string_view to);
/// False when there was no such file.
bool Remove(std::string_view path);

} // namespace File

namespace Directory {

bool Exists(std::string_view path);
/// With all missing parents.
void Create(std::string_view path);
/// A new, empty folder among the system's temporary files.
std::string CreateTemporary();
/// With all it holds. False when there was no such folder.
bool Remove(std::string_view path);

// Sorted paths relative to `path`; none when the folder is missing.
List<std::string> Files(std::string_view path);
List<std::string> FilesRecursive(std::string_view path);
List<std::string> Folders(std::string_view path);

} // namespace Directory

/// These work on the text alone and never touch the disk.
namespace Path {

/// The two with exactly one "/" between them; an empty one gives the other.
std::string Combine(std::string_view folder, std::string_view name);
/// For "a/b.c.txt": "a", "b.c.txt", "b.c" and ".txt".
std::string Folder(std::string_view path);
std::string FileName(std::string_view path);
std::string Stem(std::string_view path);
std::string Extension(std::string_view path);

/// Whether a relative path names something inside the folder it is combined with: it is not empty or absolute, and no
/// ".." leads out. Ask this of every name that comes from a server or a downloaded file.
bool StaysInside(std::string_view relativePath);

} // namespace Path

} // namespace game

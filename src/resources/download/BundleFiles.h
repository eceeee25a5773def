#pragma once

// The files of a resource version on this device. Safe on any thread.

#include "base/Bytes.h"
#include "base/Dict.h"
#include "base/Error.h"
#include "resources/index/AssetBundleDatas.h"

#include <functional>

namespace game {

class IWorker;

/// Finds out which files of an index are still needed, asking the file system about each version's folder only once.
class VertionCatch {
public:
    explicit VertionCatch(std::string bundleRoot) : bundleRoot(std::move(bundleRoot)) {}

    bool HasVersion(const std::string& ver);
    /// In a folder that is marked complete, or else there with the right checksum.
    bool IsInstalled(const AssetBundleData& bundle);

private:
    const std::string bundleRoot;
    Dict<std::string, bool> folderExists;
};

namespace BundleFiles {

/// No bundle's file is larger, packed or unpacked: the largest that the game ships unpacks to about half a megabyte, so
/// this leaves room for content sixty times that. A body, or the size that a packed one states, past it is refused.
constexpr int64_t MaxBundleSize = int64_t{32} << 20;
/// What writing bundles always leaves free on the data folder's disk: room for the version's index, whose stream is
/// bounded at 32 MiB, for saves and logs, and for the rest of the device.
constexpr int64_t DiskReserve = int64_t{128} << 20;

/// The bytes free to this program on the disk that holds `folder`, which may not exist yet. Throws an Io Error when
/// the file system cannot tell.
using FreeSpaceQuery = std::function<int64_t(const std::string& folder)>;
/// Replaces the file system's answer, for a test; an empty query restores it.
void SetFreeSpaceQuery(FreeSpaceQuery query);
/// Called on the writing thread after each piece of a file is on the disk, with the bytes claimed for the file and
/// those written so far; a test holds a writer there. An empty gate removes it.
using WriteGate = std::function<void(int64_t size, int64_t written)>;
void SetWriteGate(WriteGate gate);

/// A file refused for want of room, before a byte of it was written: an Io Error that says how much room was missing.
class NoRoom final : public Error {
public:
    NoRoom(int64_t size, int64_t shortfall, std::string message)
        : Error(ErrorKind::Io, std::move(message)), size(size), shortfall(shortfall) {}

    /// The file's bytes, and those of them that did not fit.
    const int64_t size;
    const int64_t shortfall;
};

/// The bytes that a file of `size` would lack under `folder` now, as a claim would count them; 0 where it fits. The
/// room is only looked at, not taken. Throws an Io Error when the file system cannot tell.
int64_t Shortfall(const std::string& folder, int64_t size);

/// Writes a whole file downloaded for the game, such as a picture, where it fits in the free space less `DiskReserve`
/// and less what the files being written at the same time have still to write, as a bundle must. Throws an Io Error,
/// naming the bytes needed and the bytes free, before a byte is written where it does not; and for a failed write.
void WriteWithinDisk(const std::string& path, ByteView bytes);

/// Below the bundle root.
std::string RelativePath(const AssetBundleData& bundle);
/// The first of the version's folder and its downloadable files that would lie outside the bundle root, if any.
std::optional<std::string> FindEscapingPath(const std::string& version, const AssetBundleDatas& index);

/// Unpacks a delivered file if need be, and gives its checksum. Only a file whose checksum is the record's takes its
/// place under `bundleRoot`, in one step. Before a byte is written, the file's size, as a packed one states it, must
/// fit in the free space less `DiskReserve` and less what the files being written at the same time have still to write,
/// their bytes on the disk counted once; so the files written at once never add up to more than that. Throws an Io
/// Error, naming the bytes needed and the bytes free, where it does not fit; a format Error for damaged LZMA data, for
/// a header that does not state its size, and for a size past `MaxBundleSize`; and an Io Error for a failed write.
/// The room missing is a NoRoom. `onClaimed` hears that the file's room was taken.
///
/// A file is unpacked and checked on its way to the disk, in one pass. With `checkFirst`, as for a delivery that once
/// failed its unpacking or its checksum, it is unpacked into the checksum alone first, and claims and writes nothing
/// unless that is the record's.
uint32_t Install(IWorker& worker, const AssetBundleData& bundle, ByteView delivered, const std::string& bundleRoot,
                 bool checkFirst = false, const std::function<void()>& onClaimed = {});

} // namespace BundleFiles

} // namespace game

#include "resources/download/BundleFiles.h"

#include "base/File.h"
#include "base/Format.h"
#include "base/Guid.h"
#include "net/streams/CRC.h"
#include "resources/download/LZMA_Coder.h"

#include <atomic>
#include <filesystem>
#include <fstream>
#include <memory>
#include <mutex>
#include <shared_mutex>

namespace game {

namespace {

uint32_t CrcOfFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    CRC checksum;
    char buffer[16384];
    while (file.read(buffer, sizeof buffer), file.gcount() > 0)
        checksum.write(AsBytes({buffer, static_cast<size_t>(file.gcount())}));
    return checksum.crc();
}

int64_t FileSystemFreeSpace(const std::string& folder) {
    namespace fs = std::filesystem;
    std::error_code error;
    fs::path existing(folder);
    while (!existing.empty() && !fs::exists(existing, error))
        existing = existing.parent_path();
    const fs::space_info space = fs::space(existing.empty() ? fs::path(".") : existing, error);
    if (error)
        Throw(ErrorKind::Io, "cannot tell the free space of the disk: " + error.message());
    return static_cast<int64_t>(std::min<uintmax_t>(space.available, INT64_MAX));
}

/// The room that the files being written now have still to take, and where the free space is learnt. A claim is made
/// with `lock` held alone, and bytes are written with it shared, each piece leaving its claim as it reaches the file:
/// so the free space that a claim learns and what the others still claim never both count a byte, nor both miss one.
struct Disk {
    std::shared_mutex lock;
    std::atomic<int64_t> claimed = 0;
    BundleFiles::FreeSpaceQuery query;
    std::shared_ptr<const BundleFiles::WriteGate> gate;
};

Disk& TheDisk() {
    [[clang::no_destroy]] static Disk disk;
    return disk;
}

/// Room on the disk for a file that is about to be written, held until it is in place or given up. Claims are made one
/// at a time, each against the free space less the reserve and less what the others have still to write.
class Claim {
public:
    Claim(const std::string& folder, int64_t size) : size(size), left(size) {
        Disk& disk = TheDisk();
        const std::lock_guard hold(disk.lock);
        const int64_t free = FreeSpace(disk, folder);
        const int64_t claimed = disk.claimed;
        if (const int64_t shortfall = Shortfall(size, free, claimed); shortfall > 0)
            throw BundleFiles::NoRoom(size, shortfall,
                                      Format("the file needs {0} bytes on disk and {1} are free, of which {2} are kept "
                                             "in reserve and {3} are claimed by files being written",
                                             size, free, BundleFiles::DiskReserve, claimed));
        disk.claimed += size;
    }

    /// With the disk's lock held.
    static int64_t FreeSpace(const Disk& disk, const std::string& folder) {
        return disk.query ? disk.query(folder) : FileSystemFreeSpace(folder);
    }
    static int64_t Shortfall(int64_t size, int64_t free, int64_t claimed) {
        return std::max<int64_t>(size - (free - BundleFiles::DiskReserve - claimed), 0);
    }
    Claim(const Claim&) = delete;
    ~Claim() { TheDisk().claimed -= left; }

    /// Puts `bytes` more of the file on the disk with `write`, which has them there when it returns. Throws an Io
    /// Error, before writing, for bytes past the claim.
    void Write(int64_t bytes, const std::function<void()>& write) {
        Disk& disk = TheDisk();
        std::shared_ptr<const BundleFiles::WriteGate> gate;
        {
            const std::shared_lock hold(disk.lock);
            if (bytes > left)
                Throw(ErrorKind::Io, Format("the file passes the {0} bytes claimed for it on disk", size));
            write();
            left -= bytes;
            disk.claimed -= bytes;
            gate = disk.gate;
        }
        if (gate)
            (*gate)(size, size - left);
    }

    /// Gives the written file its name with `move`, with the lock shared as for its bytes: a look at the room, which
    /// may count the files on the disk, never falls between its two names and misses it.
    void Place(const std::function<void()>& move) {
        const std::shared_lock hold(TheDisk().lock);
        move();
    }

private:
    const int64_t size;
    int64_t left;
};

/// The size of the file that a delivered one makes, within the bound for any bundle.
int64_t UnpackedSize(const AssetBundleData& bundle, ByteView delivered) {
    constexpr auto bound = static_cast<uint64_t>(BundleFiles::MaxBundleSize);
    if (bundle.needCompress)
        return static_cast<int64_t>(LZMA_Coder::StatedSize(delivered, bound));
    if (delivered.size() > bound)
        Throw(ErrorKind::Format, Format("the file has {0} bytes, more than the {1} allowed", delivered.size(), bound));
    return std::ssize(delivered);
}

/// A file that is removed again unless it is given its final name, and whose bytes leave `room` as they are written.
class PartialFile {
public:
    PartialFile(std::string target, Claim& room)
        : target(std::move(target)), path(this->target + "." + Guid::NewGuid().ToString("N") + ".part"), room(room) {
        Directory::Create(Path::Folder(path));
        file.open(path, std::ios::binary);
    }
    ~PartialFile() { std::remove(path.c_str()); }

    void Write(ByteView piece) {
        room.Write(std::ssize(piece), [&] { file.write(AsText(piece).data(), std::ssize(piece)).flush(); });
    }
    void Commit() {
        file.close();
        if (!file)
            Throw(ErrorKind::Io, "cannot write " + target);
        room.Place([&] { File::Move(path, target); });
    }

private:
    const std::string target;
    const std::string path;
    Claim& room;
    std::ofstream file;
};

} // namespace

bool VertionCatch::HasVersion(const std::string& ver) {
    const bool* known = folderExists.Find(ver);
    return known ? *known : folderExists.Add(ver, Directory::Exists(bundleRoot + ver));
}

bool VertionCatch::IsInstalled(const AssetBundleData& bundle) {
    if (!HasVersion(bundle.ver))
        return false;
    if (File::Exists(bundleRoot + bundle.ver + "/" + AssetBundleDatas::cAllFileListName))
        return true;
    const std::string path = bundleRoot + BundleFiles::RelativePath(bundle);
    return File::Exists(path) && CrcOfFile(path) == bundle.crc;
}

void BundleFiles::SetFreeSpaceQuery(FreeSpaceQuery query) {
    Disk& disk = TheDisk();
    const std::lock_guard hold(disk.lock);
    disk.query = std::move(query);
}

void BundleFiles::SetWriteGate(WriteGate gate) {
    Disk& disk = TheDisk();
    const std::lock_guard hold(disk.lock);
    disk.gate = gate ? std::make_shared<const WriteGate>(std::move(gate)) : nullptr;
}

int64_t BundleFiles::Shortfall(const std::string& folder, int64_t size) {
    Disk& disk = TheDisk();
    const std::lock_guard hold(disk.lock);
    return Claim::Shortfall(size, Claim::FreeSpace(disk, folder), disk.claimed);
}

void BundleFiles::WriteWithinDisk(const std::string& path, ByteView bytes) {
    Claim room(Path::Folder(path), std::ssize(bytes));
    room.Write(std::ssize(bytes), [&] { File::WriteBytes(path, bytes); });
}

std::string BundleFiles::RelativePath(const AssetBundleData& bundle) {
    return Format("{0}/{1}{2}", bundle.ver, bundle.name, bundle.extension);
}

std::optional<std::string> BundleFiles::FindEscapingPath(const std::string& version, const AssetBundleDatas& index) {
    if (!Path::StaysInside(version))
        return version;
    for (const Ref<AssetBundleData>& bundle : index.bundles)
        if (bundle->download && !Path::StaysInside(RelativePath(*bundle)))
            return RelativePath(*bundle);
    return std::nullopt;
}

uint32_t BundleFiles::Install(IWorker& worker, const AssetBundleData& bundle, ByteView delivered,
                              const std::string& bundleRoot, bool checkFirst, const std::function<void()>& onClaimed) {
    if (!Path::StaysInside(RelativePath(bundle)))
        Throw(ErrorKind::Argument, RelativePath(bundle) + " leaves the bundle root");
    const std::string target = bundleRoot + RelativePath(bundle);
    const int64_t size = UnpackedSize(bundle, delivered);
    const auto unpack = [&](const ByteSink& output) {
        if (bundle.needCompress)
            LZMA_Coder::Of(worker)->DecompressFileLZMA(delivered, output, static_cast<uint64_t>(size));
        else
            output(delivered);
    };
    if (checkFirst) {
        CRC checksum;
        unpack([&](ByteView piece) { checksum.write(piece); });
        if (checksum.crc() != bundle.crc)
            return checksum.crc();
    }
    Claim room(Path::Folder(target), size);
    if (onClaimed)
        onClaimed();
    PartialFile file(target, room);
    CRC checksum;
    unpack([&](ByteView piece) {
        checksum.write(piece);
        file.Write(piece);
    });
    if (checksum.crc() == bundle.crc)
        file.Commit();
    return checksum.crc();
}

} // namespace game

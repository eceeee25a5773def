#include "resources/download/BundleFiles.h"

#include "base/File.h"
#include "base/Format.h"
#include "base/Guid.h"
#include "net/streams/CRC.h"
#include "resources/download/LZMA_Coder.h"

#include <filesystem>
#include <fstream>
#include <mutex>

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

/// The room that the files being written now will take, and where the free space is learnt.
struct Disk {
    std::mutex lock;
    int64_t claimed = 0;
    BundleFiles::FreeSpaceQuery query;
};

Disk& TheDisk() {
    [[clang::no_destroy]] static Disk disk;
    return disk;
}

/// Room on the disk for a file that is about to be written, held until it is in place or given up. Claims are made one
/// at a time, each against the free space less the reserve and less the others.
class Claim {
public:
    Claim(const std::string& folder, int64_t size) : size(size) {
        Disk& disk = TheDisk();
        const std::lock_guard hold(disk.lock);
        const int64_t free = disk.query ? disk.query(folder) : FileSystemFreeSpace(folder);
        if (size > free - BundleFiles::DiskReserve - disk.claimed)
            Throw(ErrorKind::Io, Format("the file needs {0} bytes on disk and {1} are free, of which {2} are kept in "
                                        "reserve and {3} are claimed by files being written",
                                        size, free, BundleFiles::DiskReserve, disk.claimed));
        disk.claimed += size;
    }
    Claim(const Claim&) = delete;
    ~Claim() {
        Disk& disk = TheDisk();
        const std::lock_guard hold(disk.lock);
        disk.claimed -= size;
    }

private:
    const int64_t size;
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

/// A file that is removed again unless it is given its final name.
class PartialFile {
public:
    explicit PartialFile(std::string target)
        : target(std::move(target)), path(this->target + "." + Guid::NewGuid().ToString("N") + ".part") {
        Directory::Create(Path::Folder(path));
        file.open(path, std::ios::binary);
    }
    ~PartialFile() { std::remove(path.c_str()); }

    void Write(ByteView piece) { file << AsText(piece); }
    void Commit() {
        file.close();
        if (!file)
            Throw(ErrorKind::Io, "cannot write " + target);
        File::Move(path, target);
    }

private:
    const std::string target;
    const std::string path;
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

void BundleFiles::WriteWithinDisk(const std::string& path, ByteView bytes) {
    const Claim room(Path::Folder(path), std::ssize(bytes));
    File::WriteBytes(path, bytes);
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
                              const std::string& bundleRoot) {
    if (!Path::StaysInside(RelativePath(bundle)))
        Throw(ErrorKind::Argument, RelativePath(bundle) + " leaves the bundle root");
    const std::string target = bundleRoot + RelativePath(bundle);
    const int64_t size = UnpackedSize(bundle, delivered);
    const Claim room(Path::Folder(target), size);
    PartialFile file(target);
    CRC checksum;
    const auto write = [&](ByteView piece) {
        checksum.write(piece);
        file.Write(piece);
    };
    if (bundle.needCompress)
        LZMA_Coder::Of(worker)->DecompressFileLZMA(delivered, write, static_cast<uint64_t>(size));
    else
        write(delivered);
    if (checksum.crc() == bundle.crc)
        file.Commit();
    return checksum.crc();
}

} // namespace game

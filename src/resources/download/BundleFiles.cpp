#include "resources/download/BundleFiles.h"

#include "base/File.h"
#include "base/Format.h"
#include "base/Guid.h"
#include "net/streams/CRC.h"
#include "resources/download/LZMA_Coder.h"

#include <fstream>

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
    PartialFile file(bundleRoot + RelativePath(bundle));
    CRC checksum;
    const auto write = [&](ByteView piece) {
        checksum.write(piece);
        file.Write(piece);
    };
    if (bundle.needCompress)
        LZMA_Coder::Of(worker)->DecompressFileLZMA(delivered, write);
    else
        write(delivered);
    if (checksum.crc() == bundle.crc)
        file.Commit();
    return checksum.crc();
}

} // namespace game

/*
 * Groups the files of a content folder into records, links the records by the names that templates
 * and materials mention, and refuses cycles before anything is delivered. Each record is then
 * built in memory and compared by checksum with the previous index: an equal one keeps its old
 * version and size, and the others are written into the new version's folder. The index goes out
 * last. Records refer to each other by id, which is their position in the list plus one, so the
 * list must not be reordered.
 */
#include "tools/pack/Packer.h"

#include "base/Dict.h"
#include "base/File.h"
#include "base/Format.h"
#include "base/Set.h"
#include "base/Text.h"
#include "net/streams/CRC.h"
#include "resources/download/LZMA_Coder.h"

#include <lzma.h>
#include <zip.h>

namespace game::tool {

namespace {

using Records = List<Ref<AssetBundleData>>;

// In lower case, because it is compared with the keys that KeyOf gives.
constexpr std::string_view ShippedFolder = "streamingassets/";

// The lower-case path without its extension: UI/Skin/Gallery.xml gives ui/skin/gallery. Files that
// differ only in extension or case share a key.
std::string KeyOf(const std::string& file) {
    return ToLower(file.substr(0, file.size() - Path::Extension(file).size()));
}

std::string IndexPath(const std::string& output, const std::string& version) {
    return Format("{0}/{1}/{2}{3}", output, version, AssetBundleDatas::cAllFileListNameWithoutExtension,
                  AssetBundleDatas::cBundleZipExtension);
}

// With a depth of 2, UI/Skin/Icons/Star.png goes into ui/skin. A file outside any folder goes into
// root.
std::string BundleNameOf(const std::string& file, int depth) {
    const List<std::string> folders = Split(ToLower(Path::Folder(file)), '/', SplitOptions::RemoveEmpty);
    return folders.IsEmpty() ? "root" : Join("/", folders.GetRange(0, std::min(folders.Count(), depth)));
}

Records GroupFiles(const PackOptions& options) {
    Dict<std::string, Ref<AssetBundleData>> byName;
    for (const std::string& file : Directory::FilesRecursive(options.content)) {
        const std::string key = KeyOf(file);
        // The configuration and the packaged bundles are read before any download is.
        if (key == "streamingassets/config" || key.starts_with("streamingassets/native/"))
            continue;
        const bool isBundle = !key.starts_with(ShippedFolder);
        // A shipped file has a record to itself under its own key. A second one that differs only
        // in extension finds that record taken, and the loop below throws.
        const std::string name = isBundle ? BundleNameOf(file, options.depth) : key;
        Ref<AssetBundleData>& record = byName.GetOrAdd(name);
        if (!record) {
            record = New<AssetBundleData>();
            // GetOrAdd has already inserted the entry, so the first id is 1.
            record->id = byName.Count();
            record->name = name;
            record->download = true;
            record->isBundle = record->needCompress = isBundle;
            record->extension = isBundle ? AssetBundleDatas::cBundleExtension : Path::Extension(file);
        }
        // The client asks a bundle for an asset by its bare file name.
        for (const std::string& other : record->Assets)
            if (!isBundle || EqualsIgnoreCase(Path::FileName(other), Path::FileName(file)))
                Throw(ErrorKind::DuplicateKey, Format("{0} and {1} have the same name in {2}", other, file, name));
        record->Assets.Add(file);
    }
    // RefuseCycles looks for id n at index n - 1, which holds only while the values come in the
    // order in which they were added.
    return byName.Values();
}

void FindDependencies(const Records& records, const std::string& content) {
    // Bundled files with the same key also share a folder and so a record, which is why TryAdd may
    // ignore the second.
    Dict<std::string, int> holderOf;
    for (const Ref<AssetBundleData>& record : records)
        for (const std::string& file : record->Assets)
            holderOf.TryAdd(KeyOf(file), record->id);

    // A reference is any word that equals a key: source="UI/Skin/Frame" splits into source= and
    // ui/skin/frame, and the second is found. Words that match nothing fall back to the record's
    // own id, which is removed afterwards together with references inside the bundle.
    for (const Ref<AssetBundleData>& record : records) {
        Set<int> depends;
        for (const std::string& file : record->Assets)
            if (file.ends_with(".xml") || file.ends_with(".mat"))
                for (const std::string& word : SplitAny(ToLower(File::ReadText(content + "/" + file)), "\"'<>;() \r\n"))
                    depends.Add(holderOf.Get(word, record->id));
        depends.Remove(record->id);
        record->depends = depends.ToList();
    }
}

// Walks the dependencies depth first. The trail holds the names on the current path, and cleared
// the ids whose dependencies have been entered, so shared ones are walked once.
void RefuseCycles(const Records& records, int id, List<std::string>& trail, Set<int>& cleared) {
    const AssetBundleData& record = *records[id - 1];
    // This has to come before the test of cleared, which already contains every record on the
    // trail and would hide the cycle. If a needs b and b needs a, the error reads a -> b -> a.
    const bool closesCycle = trail.Contains(record.name);
    trail.Add(record.name);
    if (closesCycle)
        Throw(ErrorKind::InvalidOperation, "bundles depend on each other: " + Join(" -> ", trail));
    if (cleared.Add(id))
        for (const int depend : record.depends)
            RefuseCycles(records, depend, trail, cleared);
    trail.RemoveLast();
}

/// Stored and undated: LZMA does the packing, and equal content has to give equal bytes.
Bytes Archive(const AssetBundleData& record, const std::string& content) {
    // A DOS date keeps the month from bit 5 up and the day below it, so 0x21 is 1 * 32 + 1, the
    // first of January 1980. Zero would have no valid month or day.
    constexpr zip_uint16_t FirstDosDate = 0x21;
    const std::string folder = Directory::CreateTemporary();
    const std::string path = folder + "/bundle";
    zip_t* archive = zip_open(path.c_str(), ZIP_CREATE, nullptr);
    bool written = archive != nullptr;
    for (const std::string& file : record.Assets) {
        if (!written)
            break;
        zip_source_t* source = zip_source_file(archive, (content + "/" + file).c_str(), 0, -1);
        const zip_int64_t entry = source ? zip_file_add(archive, file.c_str(), source, ZIP_FL_ENC_UTF_8) : -1;
        written = entry >= 0 && zip_set_file_compression(archive, entry, ZIP_CM_STORE, 0) == 0 &&
                  zip_file_set_dostime(archive, entry, 0, FirstDosDate, 0) == 0 &&
                  zip_file_set_external_attributes(archive, entry, 0, ZIP_OPSYS_DOS, 0) == 0;
    }
    // libzip reads the added files only while closing, so an unreadable one can fail here. The
    // close stands before the test of written so that it also runs after an entry has failed.
    written = archive && zip_close(archive) == 0 && written;
    const Bytes bytes = written ? File::ReadBytes(path) : Bytes();
    Directory::Remove(folder);
    if (!written)
        Throw(ErrorKind::Io, "cannot make the bundle " + record.name);
    return bytes;
}

// Without an earlier version the result has no bundles, so Pack finds no match and delivers every
// record.
Ref<AssetBundleDatas> ReadPrevious(const PackOptions& options) {
    if (options.previous.empty()) {
        const auto shipped = New<AssetBundleDatas>();
        shipped->allVersions.Add({options.shipped});
        return shipped;
    }
    const Bytes packed = File::ReadBytes(IndexPath(options.output, options.previous));
    return AssetBundleDatas::FromXml(AsText(LZMA_Coder().DecompressFileLZMA(packed)));
}

} // namespace

Bytes CompressLzma(ByteView plain) {
    lzma_options_lzma settings;
    lzma_lzma_preset(&settings, LZMA_PRESET_DEFAULT);
    // Each worker of a download allocates a dictionary of the size that is stated here.
    settings.dict_size =
        static_cast<uint32_t>(std::clamp<size_t>(plain.size(), LZMA_DICT_SIZE_MIN, settings.dict_size));
    // The bound is meant for .xz, which can store incompressible data as it is. The .lzma form
    // cannot, so a sixteenth of the input is added; the buffer does not grow later.
    Bytes packed(lzma_stream_buffer_bound(plain.size()) + plain.size() / 16);
    lzma_stream stream = LZMA_STREAM_INIT;
    lzma_ret result = lzma_alone_encoder(&stream, &settings);
    stream.next_in = plain.data();
    stream.avail_in = plain.size();
    stream.next_out = packed.data();
    stream.avail_out = packed.size();
    // All input is present, so LZMA_OK only means that there is more to do. A failed set-up skips
    // the loop and is reported below.
    while (result == LZMA_OK)
        result = lzma_code(&stream, LZMA_FINISH);
    packed.resize(stream.total_out);
    lzma_end(&stream);
    if (result != LZMA_STREAM_END)
        Throw(ErrorKind::General, "LZMA compression failed");

    // The encoder leaves the size open; the format that the clients read states it.
    constexpr size_t PropertyBytes = 5;
    // The size follows the five property bytes, lowest byte first: 1000 is 0x3E8, so packed[5]
    // becomes 0xE8, packed[6] 0x03 and the other six 0.
    for (size_t i = 0; i < sizeof(uint64_t); ++i)
        packed[PropertyBytes + i] = static_cast<uint8_t>(plain.size() >> (8 * i));
    return packed;
}

// The checksum is that of the plain file, while the size is that of the delivered form. The
// record's version, name, extension and needCompress must be set beforehand, as they decide the
// path and the form.
void Deliver(AssetBundleData& record, ByteView file, const std::string& output) {
    const Bytes delivered = record.needCompress ? CompressLzma(file) : Bytes(file.begin(), file.end());
    record.crc = CRC::ComputeCrc(file).crc();
    record.size = static_cast<int>(delivered.size());
    File::WriteBytes(Format("{0}/{1}/{2}{3}", output, record.ver, record.name, record.Extension()), delivered);
}

void DeliverIndex(const AssetBundleDatas& index, const std::string& output) {
    File::WriteBytes(IndexPath(output, index.curVersion), CompressLzma(AsBytes(index.ToXml())));
}

Ref<AssetBundleDatas> Pack(const PackOptions& options) {
    if (!Directory::Exists(options.content))
        Throw(ErrorKind::Argument, "there is no folder " + options.content);
    const Ref<AssetBundleDatas> previous = ReadPrevious(options);
    const auto index = New<AssetBundleDatas>();
    index->curVersion = options.version;
    index->allVersions = previous->allVersions;
    index->allVersions.Add({options.version});
    index->bundles = GroupFiles(options);
    FindDependencies(index->bundles, options.content);
    List<std::string> trail;
    Set<int> cleared;
    for (const Ref<AssetBundleData>& record : index->bundles)
        RefuseCycles(index->bundles, record->id, trail, cleared);

    for (const Ref<AssetBundleData>& record : index->bundles) {
        const Bytes file = record->isBundle ? Archive(*record, options.content)
                                            : File::ReadBytes(options.content + "/" + record->Assets[0]);
        record->crc = CRC::ComputeCrc(file).crc();
        const Ref<AssetBundleData> same = previous->bundles.Find(
            [&](const auto& old) { return old->name == record->name && old->crc == record->crc; });
        record->ver = same ? same->ver : options.version;
        if (same)
            record->size = same->size;
        else
            Deliver(*record, file, options.output);
    }
    // Written last, so that a delivery that throws leaves no new index naming files that are not
    // there.
    DeliverIndex(*index, options.output);
    return index;
}

} // namespace game::tool

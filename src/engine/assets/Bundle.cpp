/*
 * Serves the entries of a zip archive as a store of assets. The constructor opens the archive and
 * indexes its entries, ReadFile unpacks one on demand, and Open adds the finished bundle to the
 * list in Assets, through which scene lookups and other bundles' references find it. The archive
 * handle belongs to the bundle and is given up by Close or the destructor, whichever comes first.
 */
#include "engine/assets/Bundle.h"

#include "base/File.h"
#include "base/Format.h"
#include "base/Log.h"
#include "engine/assets/Assets.h"
#include "engine/scene/Engine.h"

#include <memory>
#include <zip.h>

namespace game {

namespace {

/// A damaged or hostile entry could otherwise unpack until memory runs out.
constexpr size_t LargestEntry = size_t{512} << 20;

std::string OpenErrorText(int code) {
    zip_error_t error;
    zip_error_init_with_code(&error, code);
    // Copied, because the text belongs to the error and goes with zip_error_fini.
    const std::string text = zip_error_strerror(&error);
    zip_error_fini(&error);
    return text;
}

} // namespace

BundleRequest::BundleRequest(std::string file) : file(std::move(file)) {}

BundleRequest::~BundleRequest() = default;

// Opens the bundle in a single step. A failure also counts as done, with `bundle` left null.
bool BundleRequest::Advance() {
    bundle = Bundle::Open(file);
    return true;
}

Ref<Bundle> Bundle::Open(const std::string& file) {
    Ref<Bundle> bundle;
    // Added only once the constructor has succeeded. The list holds weak references, so it does
    // not keep the bundle open.
    if (RunGuarded("cannot open bundle " + file, [&] { bundle = New<Bundle>(file); }))
        Assets::Get().bundles.Add(bundle);
    return bundle;
}

Ref<BundleRequest> Bundle::OpenAsync(std::string file) {
    Ref<BundleRequest> request = New<BundleRequest>(std::move(file));
    Engine::Current().Start(request);
    return request;
}

Bundle::Bundle(const std::string& file) {
    int code = 0;
    archive = zip_open(file.c_str(), ZIP_RDONLY, &code);
    if (!archive)
        Throw(ErrorKind::Io, OpenErrorText(code));

    // Names that end in a slash are folders and have no content to load.
    for (zip_int64_t i = 0, count = zip_get_num_entries(archive, 0); i < count; ++i)
        if (const char* entry = zip_get_name(archive, i, 0); entry && !std::string_view(entry).ends_with('/'))
            Index(entry);
    // After all paths, which take precedence.
    for (const std::string& entry : Files()) {
        // "Scenes/Main.xml" also answers to "Main.xml" and "Main".
        AddAlias(Path::FileName(entry), entry);
        AddAlias(Path::Stem(entry), entry);
    }
}

Bundle::~Bundle() {
    if (archive)
        zip_discard(archive);
}

void Bundle::Close() {
    if (!archive)
        return;
    // With the handle null, a second Close returns early and the destructor does not discard the
    // archive again.
    zip_discard(std::exchange(archive, nullptr));
    ForgetAll();
    MarkDestroyed();
}

Bytes Bundle::ReadFile(const std::string& file) {
    const std::unique_ptr<zip_file_t, int (*)(zip_file_t*)> entry(zip_fopen(archive, file.c_str(), 0), zip_fclose);
    if (!entry)
        Throw(ErrorKind::Io, Format("{0}: {1}", file, zip_strerror(archive)));

    // To the very end, and not just to the declared size: that is where the checksum is tested.
    Bytes bytes;
    uint8_t block[16384];
    while (const zip_int64_t count = zip_fread(entry.get(), block, sizeof block)) {
        // Must come before the size test: added to an unsigned size, a negative count would wrap
        // and could pass it.
        if (count < 0)
            Throw(ErrorKind::Io, Format("{0}: {1}", file, zip_file_strerror(entry.get())));
        if (bytes.size() + count > LargestEntry)
            Throw(ErrorKind::Io, file + " is too large");
        bytes.insert(bytes.end(), block, block + count);
    }
    return bytes;
}

List<Ref<AssetStore>> Bundle::ReferenceScope() {
    List<Ref<AssetStore>> stores = Assets::Get().AllStores();
    // Moves this bundle to the front. If A opened before B, A searches A, B, built-in, although
    // AllStores gives B, A, built-in.
    stores.Remove(this);
    stores.Insert(0, this);
    return stores;
}

} // namespace game

/*
 * Finds files by path without regard to case or extension, loads them on demand and remembers the
 * result. Index and AddAlias fill the lookup; the loading calls all end in LoadOrThrow, which
 * tries the files under a path in turn and has LoadFile decode those not yet loaded. Load reports
 * a failure to the console and returns null, while Require throws.
 */
#include "engine/assets/AssetStore.h"

#include "base/File.h"
#include "base/Format.h"
#include "base/Log.h"
#include "base/Text.h"
#include "engine/assets/Assets.h"
#include "engine/scene/Engine.h"
#include "engine/templates/Template.h"

namespace game {

// Asks the stores in order and takes the first fitting asset. `exists` only chooses the message:
// wrong kind, or no such path. An error while loading ends the search at once.
Ref<Asset> AssetFile::Require(std::string_view path, const std::function<bool(const Ref<Asset>&)>& suits) const {
    bool exists = false;
    for (const Ref<AssetStore>& candidate : store ? store->ReferenceScope() : List<Ref<AssetStore>>{&Assets::Get()}) {
        if (Ref<Asset> asset = candidate->LoadOrThrow(path, suits))
            return asset;
        exists = exists || candidate->Contains(path);
    }
    Throw(ErrorKind::MissingKey, Format(exists ? "\"{0}\" is the wrong kind of asset" : "no asset \"{0}\"", path));
}

AssetRequest::AssetRequest(Ref<AssetStore> store, std::string path) : store(std::move(store)), path(std::move(path)) {}

AssetRequest::~AssetRequest() = default;

// The whole load happens in this one step, and the request then lets go of the store, so it must
// not be advanced twice.
bool AssetRequest::Advance() {
    asset = std::exchange(store, nullptr)->Load(path);
    return true;
}

// Where several files share a path, a template among them is preferred.
Ref<Asset> AssetStore::Load(std::string_view path) {
    const bool ambiguous = filesByKey.Get(ToLower(path)).Count() > 1;
    const Ref<Asset> preferred = ambiguous ? Load<Template>(path) : nullptr;
    return preferred ? preferred : Load<Asset>(path);
}

Ref<AssetRequest> AssetStore::LoadAsync(std::string path) {
    Ref<AssetRequest> request = New<AssetRequest>(this, std::move(path));
    Engine::Current().Start(request);
    return request;
}

bool AssetStore::Contains(std::string_view path) const {
    return filesByKey.ContainsKey(ToLower(path));
}

// "ui/Panel.xml" is found as "ui/panel". Indexing a file again empties its slot, so it is decoded
// anew when next asked for.
void AssetStore::Index(const std::string& file) {
    files.Set(file, {});
    AddAlias(std::string_view(file).substr(0, file.size() - Path::Extension(file).size()), file);
}

void AssetStore::AddAlias(std::string_view alias, const std::string& file) {
    List<std::string>& namesakes = filesByKey.GetOrAdd(ToLower(alias));
    // Listed once per key, so that a count above one really means different files.
    if (!namesakes.Contains(file))
        namesakes.Add(file);
}

void AssetStore::ForgetAll() {
    filesByKey.Clear();
    files.Clear();
}

void AssetStore::ReleaseKept() {
    for (auto& [file, slot] : files)
        slot.kept = nullptr;
}

Ref<Asset> AssetStore::Load(std::string_view path, const Filter& suits) {
    try {
        return LoadOrThrow(path, suits);
    } catch (const std::exception& error) {
        console::Error(Format("cannot load \"{0}\": {1}", path, error.what()));
        return {};
    }
}

// Empty for an unknown path or if nothing suits. A file must be loaded before `suits` can judge
// it, so unsuitable namesakes get loaded too. Being in the middle of loading counts as an error
// only when no other file will do.
Ref<Asset> AssetStore::LoadOrThrow(std::string_view path, const Filter& suits) {
    bool circular = false;
    for (const std::string& file : filesByKey.Get(ToLower(path))) {
        // Not an error yet: Panel.xml may well show Panel.svg.
        if (files[file].loading)
            circular = true;
        else if (Ref<Asset> asset = LoadFile(file); suits(asset))
            return asset;
    }
    if (circular)
        Throw(ErrorKind::Format, Format("\"{0}\" refers to itself", path));
    return {};
}

Ref<Asset> AssetStore::LoadFile(const std::string& file) {
    Ref<Asset> asset = files[file].loaded;
    if (!asset) {
        // Marks the file while it is decoded, which may load others that refer back to it. Both
        // handlers clear the mark, or every later attempt would look circular.
        files[file].loading = true;
        try {
            asset = Assets::Get().Decode({file, Path::Stem(file), ReadFile(file), this});
        } catch (const Error& error) {
            files[file].loading = false;
            // A template names itself with the line; a picture or a sound says only what is wrong with it.
            if (error.message().starts_with(file))
                throw;
            Throw(error.kind(), file + ": " + error.message());
        } catch (...) {
            files[file].loading = false;
            throw;
        }
    }
    // Done for an asset already loaded as well, so one let go by ReleaseKept is kept again once it
    // is asked for.
    files[file] = {asset, asset, false};
    return asset;
}

} // namespace game

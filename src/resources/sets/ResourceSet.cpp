/*
 * Loads assets by path and puts their pictures on images, raw images and sprite renderers. The
 * blocking calls for images and raw images take a record and pass its asset to SetImage, which
 * picks the sprite or the texture out of it. The asynchronous calls share call_backs and
 * call_back_id: a request notes its number for the graphic, and its callback touches the graphic
 * only while that number is still the one noted.
 */
#include "resources/sets/ResourceSet.h"

#include "engine/assets/Texture.h"
#include "engine/canvas/graphics/Image.h"
#include "engine/canvas/graphics/RawImage.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Node.h"
#include "framework/log/MyLog.h"
#include "resources/loading/BaseLoadInfo.h"
#include "resources/loading/ResourceUseRecorder.h"
#include "resources/sets/AssetSet.h"

namespace game {

namespace {

constexpr const char* BareTextureText = "load :{0} type error: resource use sprite or ui elment use RawImage";

// An asset set is asked for a texture first and for a sprite only if it has none, so the recursion
// goes no more than one step deep.
Ref<Texture> TextureOf(const Ref<Asset>& asset) {
    if (const auto sprite = As<Sprite>(asset))
        return sprite->texture;
    if (const auto set = As<AssetSet>(asset)) {
        const Ref<Texture> texture = set->GetAsset<Texture>();
        return texture ? texture : TextureOf(set->GetAsset<Sprite>());
    }
    return As<Texture>(asset);
}

/// A picture file brings its own sprite, as an asset set does. For any other texture one has to be made, which
/// `onBareTexture` complains of. A sprite asset on its own is not taken.
Ref<Sprite> SpriteOf(const Ref<Asset>& asset, Vector2 pivot, const Action<>& onBareTexture) {
    const Ref<AssetSet> set = As<AssetSet>(asset);
    // The set's sprite is returned as it is, so `pivot` has no effect on it.
    if (set && set->GetAsset<Sprite>())
        return set->GetAsset<Sprite>();
    const Ref<Texture> texture = set ? set->GetAsset<Texture>() : As<Texture>(asset);
    if (!texture)
        return nullptr;
    const bool isPictureFile = !texture->encoded.empty();
    // Another pivot, such as (0, 0), goes on to the copy below, so that the sprite which the
    // texture returns is not altered.
    if (isPictureFile && pivot == ResourceSet::CentrePivot)
        return texture->sprite();
    if (!isPictureFile)
        onBareTexture();
    // A texture without encoded bytes gets here even with the centre pivot, so a new sprite is
    // made at each call for it.
    const auto sprite = New<Sprite>(*texture->sprite());
    sprite->pivot = pivot;
    return sprite;
}

bool CheckTarget(const Ref<Component>& target, const std::string& path) {
    if (!target)
        MyLog::LogError("LoadImage error!img is null ," + path);
    return static_cast<bool>(target);
}

// Dereferences the target and its node, so the callers run CheckTarget first.
std::string NothingToLoad(const Component& target, const std::string& path) {
    return "LoadImage error!img:" + target.node()->Path() + " ," + path;
}

/// Whether the load of the record has ended with an asset, as a wait for it would at once.
bool HasComeBack(const ResourceSet::ResourceInfo& record) {
    // A failed load has left the Loding state but has no asset, so it does not count as come back
    // and takes the way through a callback.
    return record.resObject() && record.internalLoadInfo()->loadState() != LoadState::Loding;
}

bool CheckAsset(const Ref<Asset>& asset, const std::string& path) {
    if (!asset)
        MyLog::LogDebugErrorReleaseWarning("path:" + path + " not find");
    return static_cast<bool>(asset);
}

} // namespace

Ref<Asset> ResourceSet::AddResource(std::string_view path) {
    const Ref<ResourceInfo> record = _AddResourceEx(path);
    return record ? record->resObject() : nullptr;
}

void ResourceSet::DeleteResource(const Ref<ResourceInfo>& record, bool immediate) {
    if (record)
        record->Release(immediate);
}

void ResourceSet::AddResourcesAsync(const List<std::string>& paths, Action<> allLoadEnd, Action<float> progress) {
    const int total = paths.Count();
    // The copies of this callback share one counter. With four paths, progress gets 0.25, 0.5,
    // 0.75 and 1 in the order in which the loads end, whatever their order in the list. The fourth
    // also calls allLoadEnd, unless the set has been destroyed by then.
    const OnLoadResEnd onOneEnded = [=, this, ended = std::make_shared<int>(0)](const Ref<ResourceInfo>&) {
        const int count = ++*ended;
        Invoke(progress, static_cast<float>(count) / static_cast<float>(total));
        if (count == total && !hasDestroy())
            Invoke(allLoadEnd);
    };
    // The loop goes through a copy, so a callback that changes the caller's list during the loop
    // does not disturb it.
    for (const std::string& path : List(paths))
        _AddResourceAsync(path, onOneEnded);
}

Ref<Sprite> ResourceSet::LoadSprite(const std::string& path) {
    const Ref<Sprite> sprite =
        SpriteOf(AddResource(path), CentrePivot, [&] { MyLog::LogDebugError(BareTextureText, path); });
    if (!sprite)
        MyLog::LogWarning("LoadSprite path:" + path + " not have sprite");
    return sprite;
}

Ref<Texture> ResourceSet::LoadImageTexture(const std::string& path) {
    const Ref<Texture> texture = TextureOf(AddResource(path));
    if (!texture)
        MyLog::LogWarning("LoadImageTexture2D path:" + path + " not have img");
    return texture;
}

void ResourceSet::SetImage(const Ref<Image>& image, const Ref<Asset>& asset, const std::string& path, Vector2 pivot) {
    if (!image || !CheckAsset(asset, path))
        return;
    const Ref<Sprite> sprite =
        SpriteOf(asset, pivot, [&] { MyLog::LogDebugErrorReleaseWarning(BareTextureText, path); });
    // An asset without a usable sprite sets null here and is logged below, while a missing asset
    // has returned above and leaves the image as it was.
    image->SetSprite(sprite);
    if (!sprite || !sprite->texture)
        MyLog::LogDebugErrorReleaseWarning("path:{0} , objType:{1} not have sprite , {2}", path, asset->ClassName(),
                                           ResourceUseRecorder::CallStack());
}

void ResourceSet::SetImage(const Ref<RawImage>& rawImage, const Ref<Asset>& asset, const std::string& path) {
    if (!rawImage || !CheckAsset(asset, path))
        return;
    rawImage->SetTexture(TextureOf(asset));
    if (!rawImage->texture())
        MyLog::LogDebugErrorReleaseWarning("path:{0} objType:{1} not have img", path, asset->ClassName());
}

// The default is tried only when the path gives no record at all. A record whose asset is null
// counts as found, and SetImage then logs the path.
Ref<ResourceSet::ResourceInfo> ResourceSet::AddWithDefault(const std::string& path, const std::string& defaultStr) {
    const Ref<ResourceInfo> record = _AddResourceEx(path);
    return record ? record : _AddResourceEx(defaultStr);
}

void ResourceSet::LoadImage(const Ref<Image>& image, const std::string& path, const std::string& defaultStr) {
    if (!CheckTarget(image, path))
        return;
    if (const auto record = AddWithDefault(path, defaultStr))
        SetImage(image, record->resObject(), path);
    else
        MyLog::LogError(NothingToLoad(*image, path));
}

void ResourceSet::LoadImage(const Ref<Image>& image, const std::string& path, Vector2 pivot,
                            const std::string& defaultStr) {
    if (!CheckTarget(image, path))
        return;
    if (const auto record = AddWithDefault(path, defaultStr))
        SetImage(image, record->resObject(), path, pivot);
    else
        MyLog::LogDebugErrorReleaseWarning(NothingToLoad(*image, path));
}

void ResourceSet::LoadImage(const Ref<SpriteRenderer>& renderer, const std::string& path,
                            const std::string& defaultStr) {
    if (!CheckTarget(renderer, path))
        return;
    // Here the sprite decides and not the record, so the default is tried also when the path loads
    // an asset that has no sprite in it.
    renderer->sprite = LoadSprite(path);
    if (!renderer->sprite)
        renderer->sprite = LoadSprite(defaultStr);
}

void ResourceSet::LoadImage(const Ref<RawImage>& rawImage, const std::string& path) {
    if (!CheckTarget(rawImage, path))
        return;
    if (const auto record = _AddResourceEx(path))
        SetImage(rawImage, record->resObject(), path);
    else
        MyLog::LogDebugErrorReleaseWarning(NothingToLoad(*rawImage, path));
}

// A picture that the set holds comes back before the request returns. Its callback is then run here, as the load would
// run it, without the memory that a callback takes.

void ResourceSet::LoadImageAsync(const Ref<Image>& image, const std::string& path, Vector2 pivot) {
    if (!CheckTarget(image, path))
        return;
    // Asks without a callback first, to learn whether the picture is there already. If it is, this
    // use is the one that the set keeps. If not, the request below takes a use of its own and this
    // one is given back.
    const Ref<ResourceInfo> held = _AddResourceAsync(path, {});
    if (held && HasComeBack(*held)) {
        // The latest request of the image, which takes the place of any earlier one and is over.
        ++call_back_id;
        // Without its entry, an earlier request that is still loading fails its check when it
        // ends, so an old picture cannot replace the one set now.
        if (call_backs.Count() > 0)
            call_backs.Remove(image);
        SetImage(image, held->resObject(), path, pivot);
        return;
    }
    // The number is noted while the callback is being built, before the request starts, so a
    // callback that ran at once would still find its entry.
    _AddResourceAsync(path, [=, this, id = AddCallback(image)](const Ref<ResourceInfo>& record) {
        if (validataCallbackAndRemove(image, id))
            SetImage(image, record->resObject(), path, pivot);
    });
    // The request holds a use of its own.
    if (held)
        held->Release();
}

void ResourceSet::LoadImageAsync(const Ref<RawImage>& rawImage, const std::string& path, Action<> loadEnd) {
    if (!CheckTarget(rawImage, path))
        return;
    const Ref<ResourceInfo> held = _AddResourceAsync(path, {});
    if (held && HasComeBack(*held)) {
        ++call_back_id;
        if (call_backs.Count() > 0)
            call_backs.Remove(rawImage);
        SetImage(rawImage, held->resObject(), path);
        // Called before this method returns, so the caller must be ready for `loadEnd` at once as
        // well as later.
        Invoke(std::move(loadEnd));
        return;
    }
    _AddResourceAsync(path, [=, this, id = AddCallback(rawImage)](const Ref<ResourceInfo>& record) {
        if (validataCallbackAndRemove(rawImage, id))
            SetImage(rawImage, record->resObject(), path);
        Invoke(loadEnd);
    });
    if (held)
        held->Release();
}

int ResourceSet::AddCallback(const Ref<Graphic>& graphic) {
    call_backs.Set(graphic, call_back_id);
    return call_back_id++;
}

// Removes the entry only when the number matches. If request 3 waits for a graphic and request 4
// follows, the entry says 4: the end of 3 fails and leaves the entry alone, and the end of 4
// passes and removes it.
bool ResourceSet::validataCallbackAndRemove(const Ref<Graphic>& graphic, int id) {
    const int* latest = call_backs.Find(graphic);
    return latest && *latest == id && call_backs.Remove(graphic);
}

} // namespace game

#pragma once

#include "resources/sets/BaseResourceSet.h"

namespace game {

class Graphic;
class Image;
class RawImage;
class Sprite;
class SpriteRenderer;
class Texture;

/// The set of a window, a widget or a scene: assets by path, and pictures put straight on their graphics. Of several
/// asynchronous requests for one graphic the latest wins, whichever ends first.
class ResourceSet : public BaseResourceSet {
public:
    static constexpr Vector2 CentrePivot{0.5f, 0.5f};

    Ref<ResourceInfo> AddResourceEx(std::string_view path) { return _AddResourceEx(path); }
    Ref<Asset> AddResource(std::string_view path);
    void DeleteResource(const Ref<ResourceInfo>& record, bool immediate = false);

    Ref<ResourceInfo> AddResourceAsync(std::string_view path, OnLoadResEnd onLoadEnd) {
        return _AddResourceAsync(path, std::move(onLoadEnd));
    }
    Task<Ref<ResourceInfo>> AddResourceAsync(std::string_view path) { return _AddResourceAsync(path); }
    /// An empty list never calls back.
    void AddResourcesAsync(const List<std::string>& paths, Action<> allLoadEnd, Action<float> progress = {});

    Ref<Sprite> LoadSprite(const std::string& path);
    Ref<Texture> LoadImageTexture(const std::string& path);

    /// `defaultStr` is the picture to show when `path` names none.
    void LoadImage(const Ref<Image>& image, const std::string& path, const std::string& defaultStr = {});
    void LoadImage(const Ref<Image>& image, const std::string& path, Vector2 pivot, const std::string& defaultStr = {});
    void LoadImage(const Ref<SpriteRenderer>& renderer, const std::string& path, const std::string& defaultStr = {});
    void LoadImage(const Ref<RawImage>& rawImage, const std::string& path);
    void LoadImageAsync(const Ref<Image>& image, const std::string& path, Vector2 pivot = CentrePivot);
    /// `loadEnd` is called also when the load failed or a newer request has won.
    void LoadImageAsync(const Ref<RawImage>& rawImage, const std::string& path, Action<> loadEnd = {});

    static void SetImage(const Ref<Image>& image, const Ref<Asset>& asset, const std::string& path,
                         Vector2 pivot = CentrePivot);
    static void SetImage(const Ref<RawImage>& rawImage, const Ref<Asset>& asset, const std::string& path);

private:
    Ref<ResourceInfo> AddWithDefault(const std::string& path, const std::string& defaultStr);
    int AddCallback(const Ref<Graphic>& graphic);
    bool validataCallbackAndRemove(const Ref<Graphic>& graphic, int id);

    /// The latest request of each graphic that is still waiting for one.
    Dict<Weak<Graphic>, int> call_backs;
    int call_back_id = 0;
};

} // namespace game

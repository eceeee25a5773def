#include "ui/pictures/UIResourceMgr.h"

#include "engine/assets/Texture.h"
#include "engine/canvas/graphics/RawImage.h"
#include "framework/log/MyLog.h"
#include "resources/config/GameConfig.h"
#include "resources/loading/BaseLoadInfo.h"
#include "resources/loading/ResourceUseRecorder.h"
#include "resources/sets/AssetSet.h"
#include "resources/sets/ResourceSet.h"
#include "ui/core/UIItemWidget.h"
#include "ui/pictures/WWWImage.h"
#include "ui/text/UILanguageImg.h"

#include <algorithm>

namespace game {

namespace {

constexpr Color Transparent{0, 0, 0, 0};

/// `folder` + `name`, on the stack when it fits, so that asking for a held picture takes no memory.
class JoinedPath {
public:
    JoinedPath(std::string_view folder, std::string_view name) {
        if (folder.size() + name.size() <= sizeof(room)) {
            std::ranges::copy(name, std::ranges::copy(folder, room).out);
            joined = {room, folder.size() + name.size()};
        } else {
            spilled.append(folder).append(name);
            joined = spilled;
        }
    }
    JoinedPath(const JoinedPath&) = delete;
    JoinedPath& operator=(const JoinedPath&) = delete;

    std::string_view view() const { return joined; }
    std::string ToString() const { return std::string(joined); }

private:
    char room[200];
    std::string spilled;
    std::string_view joined;
};

/// Whether the load of the record has ended with an asset, as a wait for it would at once.
bool HasComeBack(const ResourceSet::ResourceInfo& record) {
    return record.resObject() && record.internalLoadInfo()->loadState() != LoadState::Loding;
}

/// The sprite that ResourceSet::SetImage puts on an image at the centre pivot without a word about it; null where that
/// makes a sprite of its own or complains, which is left to it. A picture file's sprite is kept with its load entry.
Ref<Sprite> SpriteToShow(const ResourceSet::ResourceInfo& record) {
    const Ref<Asset>& asset = record.resObject();
    // Casts without references of their own: this runs for every picture that a list shows.
    const auto* set = dynamic_cast<const AssetSet*>(asset.get());
    if (set)
        if (Ref<Sprite> sprite = set->GetAsset<Sprite>())
            return sprite->texture ? sprite : nullptr;
    const Ref<Texture> texture = set ? set->GetAsset<Texture>() : As<Texture>(asset);
    if (!texture || texture->encoded.empty())
        return nullptr;
    Ref<Sprite>& kept = record.internalLoadInfo()->wholeSprite;
    if (!kept || kept->texture != texture)
        kept = texture->sprite();
    return kept && kept->texture ? kept : nullptr;
}

bool CheckIcon(const Ref<Image>& icon, const std::string& path) {
    if (!icon)
        MyLog::Log("LoadImgUrl " + path + " icon is null;StackTrace=" + ResourceUseRecorder::CallStack());
    return static_cast<bool>(icon);
}

void ShowWebImage(const Ref<Graphic>& graphic, const Ref<WebResource>& res, const std::string& defaultImageUrl) {
    try {
        if (res)
            graphic->node()->GetOrAdd<WWWImage>()->SetImageUrl(res, defaultImageUrl);
    } catch (const std::exception& error) {
        MyLog::LogError("LoadWebImage error:{0}", error);
    }
}

} // namespace

std::string UIResourceMgr::LANGUAGE_PATH() {
    if (!_language.empty())
        return _language;
    const std::string folder = UI_ROOT + GameConfig::Current().language + "/";
    if (GameConfig::singleton())
        _language = folder;
    return folder;
}

std::string UIResourceMgr::GetLanguagePath(const std::string& path) {
    return path.empty() ? path : GameConfig::Current().language + "/" + path;
}

Ref<UIItemWidget> UIResourceMgr::GetResourceSet(const Ref<Node>& node) {
    if (const auto widget = node->GetAbove<UIItemWidget>())
        return widget;
    MyLog::LogDebugErrorReleaseWarning("not find Widget at :" + node->Path());
    return node->Add<UIItemWidget>();
}

Task<> UIResourceMgr::LoadImg(const Ref<Image>& icon, std::string_view path) {
    return LoadImg(icon, path, {});
}

Task<> UIResourceMgr::LoadImg(Icon icon, std::string_view id, std::string_view prefix) {
    const JoinedPath path(prefix, id);
    if (!icon)
        return Load(icon, path.ToString());
    // The load of the request is asked for first, of the widget's set. A picture that the set holds has come back
    // already, and its request ends here; any other is waited for by Load, which asks the set again.
    const Ref<UIItemWidget> widget = GetResourceSet(icon->node());
    const Ref<ResourceSet::ResourceInfo> record = widget->resources()->AddResourceAsync(path.view(), {});
    if (!record || !HasComeBack(*record)) {
        Task<> load = Load(icon, path.ToString());
        // Load holds a use of its own now.
        if (record)
            record->Release();
        return load;
    }
    // Load's request, for a load that has come back: it is the image's latest request, takes the place of any earlier
    // one and ends with the picture. Its clear and the colour that its end gives back meet in this call and leave the
    // colour as it was, so the image is not touched for them, and is meshed once, for its picture, if that changed.
    ++requestCount;
    if (loadAsyncMsgs.Count() > 0)
        loadAsyncMsgs.Remove(icon);
    if (Ref<Sprite> sprite = SpriteToShow(*record))
        icon->SetSprite(std::move(sprite));
    else
        ResourceSet::SetImage(icon, record->resObject(), path.ToString());
    return {};
}

Task<> UIResourceMgr::Load(Ref<Image> icon, std::string path) {
    if (!CheckIcon(icon, path))
        co_return;
    // Loads whose widget went first never come back to take their entry out. They are swept out whenever the
    // entries have doubled since the last sweep, which keeps a screen that loads hundreds of icons at once linear.
    if (loadAsyncMsgs.Count() >= sweepAt) {
        for (const Weak<Image>& image : loadAsyncMsgs.Keys())
            if (!image)
                loadAsyncMsgs.Remove(image);
        sweepAt = std::max(MinSweep, 2 * loadAsyncMsgs.Count());
    }

    const int request = ++requestCount;
    loadAsyncMsgs.Set(icon, request);
    const Color color = icon->color();
    // Held by its widget or not, the image is clear until the load has come back.
    icon->SetColor(Transparent);
    const auto loading = GetResourceSet(icon->node())->resources()->AddResourceAsync(path);
    const auto record = co_await loading;

    // A missing picture leaves the image as it was, and its entry for the sweep.
    if (record->resObject() && loadAsyncMsgs.Get(icon) == request) {
        loadAsyncMsgs.Remove(icon);
        ResourceSet::SetImage(icon, record->resObject(), path);
    }
    // A colour that was set meanwhile stays. A second request remembers only Transparent; the first has the real one.
    if (icon->color() == Transparent)
        icon->SetColor(color);
}

void UIResourceMgr::LoadSyncImg(Icon icon, Id id, const std::string& prefix) {
    const std::string path = prefix + id;
    if (const auto record = CheckIcon(icon, path) ? GetResourceSet(icon->node())->AddResourceEx(path) : nullptr)
        ResourceSet::SetImage(icon, record->resObject(), path);
}

void UIResourceMgr::LoadLanguageImg(Icon icon, const std::string& prefix, Id id) {
    if (!icon)
        return;
    if (const auto own = icon->node()->Get<UILanguageImg>())
        own->m_auto = false;
    LoadImg(icon, id, LANGUAGE_PATH() + prefix);
}

void UIResourceMgr::LoadRawImg(const Ref<RawImage>& image, const std::string& path, const Ref<ResourceSet>& res,
                               Action<> loadEnd) {
    if (!image || image->texture())
        return res->LoadImageAsync(image, path, std::move(loadEnd));
    const Color color = image->color();
    image->SetColor(Transparent);
    res->LoadImageAsync(image, path, Bind(this, [image, color, loadEnd] {
                            // A colour that was set meanwhile stays.
                            if (image->texture() && image->color() == Transparent)
                                image->SetColor(color);
                            Invoke(loadEnd);
                        }));
}

void UIResourceMgr::LoadImg_Path(const Ref<RawImage>& image, Id id, const std::string& path,
                                 const Ref<ResourceSet>& res) {
    LoadRawImg(image, path + id, res);
}

void UIResourceMgr::LoadLiHuiImg(Icon image, Id id, const Ref<ResourceSet>& res) {
    const Ref<Texture> shown = image ? image->texture() : nullptr;
    if (!shown || shown->name != id)
        res->LoadImageAsync(image, LIHUI_PATH + id);
}

void UIResourceMgr::LoadLiHuiImg(const Ref<RawImage>& image, Id id, const Ref<ResourceSet>& res, Action<> LoadEnd) {
    LoadRawImg(image, LIHUI_PATH + id, res, std::move(LoadEnd));
}

void UIResourceMgr::LoadWebImage(Icon icon, const Ref<WebResource>& url, const std::string& defaultImageUrl) {
    ShowWebImage(icon, url, defaultImageUrl);
}

void UIResourceMgr::LoadWebRawImage(const Ref<RawImage>& image, const Ref<WebResource>& res,
                                    const std::string& defaultImageUrl) {
    ShowWebImage(image, res, defaultImageUrl);
}

} // namespace game

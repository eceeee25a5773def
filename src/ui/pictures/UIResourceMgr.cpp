#include "ui/pictures/UIResourceMgr.h"

#include "engine/assets/Texture.h"
#include "engine/canvas/graphics/RawImage.h"
#include "framework/log/MyLog.h"
#include "resources/config/GameConfig.h"
#include "resources/loading/ResourceUseRecorder.h"
#include "ui/pictures/WWWImage.h"
#include "ui/text/UILanguageImg.h"

#include <algorithm>

namespace game {

namespace {

constexpr Color Transparent{0, 0, 0, 0};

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
    return Load(icon, std::string(path));
}

Task<> UIResourceMgr::LoadImg(Icon icon, std::string_view id, std::string_view prefix) {
    std::string path;
    path.reserve(prefix.size() + id.size());
    path.append(prefix).append(id);
    return Load(icon, std::move(path));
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

void UIResourceMgr::LoadRawImg(const Ref<RawImage>& image, const std::string& path, const Ref<ResourceSet>& res) {
    res->LoadImageAsync(image, path);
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
    res->LoadImageAsync(image, LIHUI_PATH + id, std::move(LoadEnd));
}

void UIResourceMgr::LoadWebImage(Icon icon, const Ref<WebResource>& url, const std::string& defaultImageUrl) {
    ShowWebImage(icon, url, defaultImageUrl);
}

void UIResourceMgr::LoadWebRawImage(const Ref<RawImage>& image, const Ref<WebResource>& res,
                                    const std::string& defaultImageUrl) {
    ShowWebImage(image, res, defaultImageUrl);
}

} // namespace game

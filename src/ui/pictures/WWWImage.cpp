/*
 * Loads a web picture into the node's raw image if it has one, otherwise into its image.
 * SetImageUrl starts the load and gives the loader two callbacks: one for the download's result
 * and one for a picture that is in the package. Draw is a separate way in, for a texture that is
 * already at hand. The widget holds one web resource at a time, and returns it before taking
 * another and when it is destroyed.
 */
#include "ui/pictures/WWWImage.h"

#include "engine/assets/Texture.h"
#include "engine/canvas/graphics/RawImage.h"
#include "framework/log/MyLog.h"
#include "records/common/WebResource.h"
#include "resources/web/WebRequestResourceLoad.h"
#include "ui/pictures/UIResourceMgr.h"

namespace game {

void WWWImage::Describe(Class<WWWImage>& c) {
    c.Base<UIItemWidget>();
    c.Field<&WWWImage::disableOnStart>();
}

void WWWImage::SetImageUrl(const Ref<WebResource>& res, const std::string& defaultDir) {
    // An empty address returns before anything changes, so the earlier picture and its resource
    // are kept.
    if (res->url.empty())
        return;
    // Hiding comes before the load is started; done afterwards, it could undo a result that
    // arrived at once.
    if (disableOnStart)
        node()->Get<Graphic>()->SetEnabled(false);
    // The old resource must go back before mWebResource is overwritten, or nothing would be left
    // to release it by.
    ReleaseWebResource();
    mWebResource = res;
    defaultImg = defaultDir;
    const auto loader = WebRequestResourceLoad::singleton();
    const auto onResult = Bind<&WWWImage::OnLoadResult>(this);
    if (const auto rawImage = node()->Get<RawImage>())
        loader->LoadWebRawImage(rawImage, res, onResult, Bind<&WWWImage::ShowPackagedTexture>(this));
    else
        loader->LoadWebImage(node()->Get<Image>(), res, onResult, Bind<&WWWImage::ShowPackagedSprite>(this));
}

// A picture of the package ends its load without a result, so it shows the graphic itself once it has come: hidden
// at the start, it would otherwise stay hidden.
void WWWImage::ShowPackagedTexture(const std::string& url) {
    const Ref<RawImage> rawImage = node()->Get<RawImage>();
    resources()->LoadImageAsync(rawImage, UIResourceMgr::UI_ROOT + url, Bind(this, [rawImage] {
                                    // If no texture has come, a hidden graphic stays hidden and
                                    // shows no blank area.
                                    if (rawImage->texture())
                                        rawImage->SetEnabled(true);
                                }));
}

Task<> WWWImage::ShowPackagedSprite(std::string url) {
    const Ref<Image> image = node()->Get<Image>();
    co_await UIResourceMgr::singleton()->LoadImg(image, url, UIResourceMgr::UI_ROOT);
    // The widget can be destroyed during the wait, so that is checked once the load has returned.
    if (image->sprite() && !hasDestroy())
        image->SetEnabled(true);
}

void WWWImage::OnLoadResult(const Ref<WebResource>& res, bool bSuc) {
    MyLog::LogDebug("WWWImage loadResult {0} download {1}", res->url, bSuc);
    // A failed download leaves the graphic's state alone: with disableOnStart it remains hidden.
    if (bSuc)
        node()->Get<Graphic>()->SetEnabled(true);
}

void WWWImage::Draw(const Ref<Texture>& texture) {
    node()->Get<Graphic>()->SetEnabled(true);
    // The graphic is enabled even for a null texture, because the default picture is then loaded
    // into it.
    if (!texture)
        OnLoadLocal(defaultImg);
    else if (const auto rawImage = node()->Get<RawImage>())
        rawImage->SetTexture(texture);
    else
        node()->Get<Image>()->SetSprite(texture->sprite());
}

void WWWImage::OnLoadLocal(const std::string& url) {
    if (const auto rawImage = node()->Get<RawImage>())
        UIResourceMgr::singleton()->LoadRawImg(rawImage, "UI/Dynamic//" + url, resources());
    else
        UIResourceMgr::singleton()->LoadImg(node()->Get<Image>(), url, UIResourceMgr::UI_ROOT);
}

void WWWImage::ReleaseWebResource() {
    // The exchange empties mWebResource as it hands the resource over, so a second call releases
    // nothing twice.
    if (const auto loader = WebRequestResourceLoad::singleton(); loader && mWebResource)
        loader->UnloadWebResourceRef(std::exchange(mWebResource, nullptr));
}

void WWWImage::DestroyImp() {
    ReleaseWebResource();
    UIItemWidget::DestroyImp();
}

} // namespace game

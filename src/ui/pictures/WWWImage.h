#pragma once

#include "ui/core/UIItemWidget.h"

namespace game {

class WebResource;

/// What WWWImage needs of the downloader of web pictures. A record without a version names a packaged picture, for
/// which no result is reported.
class IWebImageLoader {
public:
    using OnResult = Action<const Ref<WebResource>&, bool>;

    virtual ~IWebImageLoader() = default;
    virtual Task<> LoadWebImage(Ref<Image> image, Ref<WebResource> res, OnResult onSuccess) = 0;
    virtual Task<> LoadWebRawImage(Ref<RawImage> image, Ref<WebResource> res, OnResult onSuccess,
                                   Ref<ResourceSet> resources) = 0;
    virtual void UnloadWebResourceRef(const Ref<WebResource>& res) = 0;
};

/// Shows a picture that the server names, in the image or raw image of its node.
class WWWImage final : public UIItemWidget {
public:
    static void Describe(Class<WWWImage>& c);

    void SetImageUrl(const Ref<WebResource>& res, const std::string& defaultDir);
    /// Shows a texture; for null, the default picture.
    void Draw(const Ref<Texture>& texture);

    /// Hides the graphic until the download has arrived.
    bool disableOnStart = false;

private:
    void DestroyImp() override;
    void OnLoadResult(const Ref<WebResource>& res, bool bSuc);
    void OnLoadLocal(const std::string& url);
    void ReleaseWebResource();

    std::string defaultImg;
    Ref<WebResource> mWebResource;
};

} // namespace game

#pragma once

#include "base/Task.h"
#include "ui/core/UIItemWidget.h"

namespace game {

class WebResource;

/// Shows a picture that the server names, in the image or raw image of its node.
class WWWImage : public UIItemWidget {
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
    void ShowPackagedTexture(const std::string& url);
    Task<> ShowPackagedSprite(std::string url);
    void ReleaseWebResource();

    std::string defaultImg;
    Ref<WebResource> mWebResource;
};

} // namespace game

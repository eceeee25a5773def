#pragma once

#include "ui/text/UILanguageItemWidget.h"

namespace game {

/// Gives the image on its node a picture from the language's folder.
class UILanguageImg final : public UILanguageItemWidget {
public:
    static void Describe(Class<UILanguageImg>& c);

    /// Loads nothing by itself.
    void SetPath(std::string name) { imgName = std::move(name); }
    void TryLoad() override;
    /// Only while `m_auto` is set.
    void LoadImg();
    /// Loads the picture again, if one is shown.
    void ResetImage();
    void SetAlpha(float alpha);

    bool CleanAsset() override;
    Ref<Component> GetUIComponent() override { return image(); }
    bool HasAssetRef() override { return image() && image()->sprite(); }

    /// Cleared once anybody has loaded a language picture into the image.
    bool m_auto = true;

private:
    void OnCreate() override;
    Routine WaitResourceLoader();
    Ref<Image> image() const { return node()->Get<Image>(); }

    std::string imgName;
};

} // namespace game

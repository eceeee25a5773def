#pragma once

#include "ui/core/UIItemWidget.h"

namespace game {

/// A component whose asset, a font or a picture, depends on the language.
class IUILanguage {
public:
    virtual ~IUILanguage() = default;

    /// Takes the asset off; false when there was none.
    virtual bool CleanAsset() = 0;
    virtual Ref<Component> GetUIComponent() = 0;
    virtual bool HasAssetRef() = 0;
    virtual void TryLoad() = 0;
    /// The component is there, but without its asset.
    virtual bool NoAssetRef() = 0;
};

class UILanguageItemWidget : public UIItemWidget, public IUILanguage {
public:
    bool CleanAsset() override { return true; }
    Ref<Component> GetUIComponent() override { return nullptr; }
    bool HasAssetRef() override { return false; }
    void TryLoad() override { bLoaded = true; }
    bool NoAssetRef() override { return GetUIComponent() && !HasAssetRef(); }

    bool bLoaded = false;
};

} // namespace game

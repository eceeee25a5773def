#pragma once

#include "resources/fonts/FontSetting.h"
#include "ui/text/UILanguageItemWidget.h"

namespace game {

/// Gives the label on its node the language's font for a text style.
class UILanguageText final : public UILanguageItemWidget {
public:
    static void Describe(Class<UILanguageText>& c);

    bool IsStyle(TextStlye t) const { return textStlye == t; }
    void SetStyle(TextStlye t) { textStlye = t; }
    /// The font of the Custom style.
    void SetName(std::string name) { fontPath = std::move(name); }

    void TryLoad() override;
    bool CleanAsset() override;
    Ref<Component> GetUIComponent() override { return txt(); }
    bool HasAssetRef() override { return txt() && txt()->font(); }

private:
    void OnCreate() override { TryLoad(); }
    Ref<Label> txt() const { return node()->Get<Label>(); }

    TextStlye textStlye = TextStlye::Common;
    std::string fontPath;
};

} // namespace game

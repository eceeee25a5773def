/*
 * Asks FontManager for the label's font at creation and on each TryLoad, and takes the font off in
 * CleanAsset. A change of style or path shows only after the next TryLoad.
 */
#include "ui/text/UILanguageText.h"

#include "engine/canvas/text/Font.h"
#include "resources/fonts/FontManager.h"

namespace game {

void UILanguageText::Describe(Class<UILanguageText>& c) {
    c.Base<UILanguageItemWidget>();
    c.Field<&UILanguageText::textStlye>();
    c.Field<&UILanguageText::fontPath>();
}

void UILanguageText::TryLoad() {
    UILanguageItemWidget::TryLoad();
    const Ref<Label> label = txt();
    if (!label)
        return;
    const bool custom = textStlye == TextStlye::Custom;
    // A Custom style without a path names no font, so the label keeps the one it has.
    if (const auto fonts = FontManager::singleton(); fonts && !(custom && fontPath.empty()))
        fonts->SetFont(label, textStlye, custom ? fontPath : "");
    // Another language's font may be taller than the box was made for.
    label->SetTruncate(false);
}

bool UILanguageText::CleanAsset() {
    if (!HasAssetRef())
        return false;
    txt()->SetFont(nullptr);
    return true;
}

} // namespace game

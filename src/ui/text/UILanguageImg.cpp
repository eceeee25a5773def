/*
 * Loads the language's picture into the node's image through UIResourceMgr. TryLoad loads at once
 * or starts a routine that waits for the manager; both ways end in LoadImg, which adds a missing
 * image. ResetImage ignores `m_auto`, but needs an image that has a sprite.
 */
#include "ui/text/UILanguageImg.h"

#include "base/Log.h"
#include "engine/assets/Texture.h"
#include "ui/pictures/UIResourceMgr.h"

namespace game {

void UILanguageImg::Describe(Class<UILanguageImg>& c) {
    c.Base<UILanguageItemWidget>();
    c.Field<&UILanguageImg::m_auto>();
    c.Field<&UILanguageImg::imgName>();
}

void UILanguageImg::OnCreate() {
    // Without the manager no wait is started here; a later call of TryLoad does that.
    if (UIResourceMgr::singleton())
        TryLoad();
}

void UILanguageImg::TryLoad() {
    // Sets `bLoaded` at once, even if the picture still has to wait for the manager.
    UILanguageItemWidget::TryLoad();
    if (UIResourceMgr::singleton())
        LoadImg();
    else
        StartRoutine(WaitResourceLoader());
}

Routine UILanguageImg::WaitResourceLoader() {
    co_await Until([] { return UIResourceMgr::singleton() != nullptr; });
    LoadImg();
}

void UILanguageImg::LoadImg() {
    if (m_auto)
        UIResourceMgr::singleton()->LoadLanguageImg(node()->GetOrAdd<Image>(), imgName);
}

void UILanguageImg::ResetImage() {
    if (!image())
        console::Warning(Format("{0} no image", *this));
    else if (!image()->sprite())
        console::Warning(Format("{0} no image sprite", *this));
    else
        UIResourceMgr::singleton()->LoadLanguageImg(image(), imgName);
}

void UILanguageImg::SetAlpha(float alpha) {
    if (image())
        image()->SetAlpha(alpha);
}

bool UILanguageImg::CleanAsset() {
    if (!HasAssetRef())
        return false;
    image()->SetSprite(nullptr);
    return true;
}

} // namespace game

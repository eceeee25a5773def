/*
 * Loads a digit or a word into `img` and fits the node to the sprite. Both setters share `Load`,
 * which sizes the node before it calls `loadOver`, so the callback can already measure the
 * picture.
 */
#include "ui/widgets/numbers/ANumberImg.h"

#include "engine/assets/Texture.h"
#include "ui/pictures/UIResourceMgr.h"

namespace game {

void ANumberImg::Describe(Class<ANumberImg>& c) {
    c.Base<UIItemWidget>();
    c.Field<&ANumberImg::img>();
}

void ANumberImg::SetData(const std::string& path, LoadOver loadOver) {
    isWord = false;
    Load(UIResourceMgr::NUM_PATH + path, OwnHeight, std::move(loadOver));
}

void ANumberImg::SetLanguageData(const std::string& path, float showHeight, LoadOver loadOver) {
    isWord = true;
    Load(path, showHeight, std::move(loadOver));
}

Task<> ANumberImg::Load(std::string path, float height, LoadOver loadOver) {
    const int request = ++requests;
    loaded = false;
    co_await UIResourceMgr::singleton()->LoadImg(img, path);
    // A newer request raises `requests` during the wait, so an older load neither sizes the node
    // nor reports.
    if (request != requests || IsDestroyed())
        co_return;
    FitHeight(height);
    loaded = true;
    Invoke(loadOver, Ref(this));
}

void ANumberImg::FitHeight(float height) {
    if (const Ref<Sprite> sprite = img->sprite())
        node()->SetSize(sprite->rect.size() * (height == OwnHeight ? 1 : height / sprite->rect.height));
}

} // namespace game

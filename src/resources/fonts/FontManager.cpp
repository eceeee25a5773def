/*
 * Turns a text style into a loaded font and puts it on a label. LoadFontSetting fills the table
 * from style to resource path. SetFont looks the style up there, and GetFont answers from the
 * fonts already held or has LoadFont fetch one and remember it under its path.
 */
#include "resources/fonts/FontManager.h"

#include "engine/canvas/text/Font.h"
#include "engine/canvas/text/Label.h"
#include "engine/templates/Template.h"
#include "framework/log/MyLog.h"
#include "framework/log/TestSpeed.h"
#include "resources/_ResourceMgr.h"
#include "resources/config/GameConfig.h"

namespace game {

void FontManager::LoadFontSetting() {
    const TestSpeed timing("FontManager", 0.05);
    const std::string folder = "Font/" + GameConfig::singleton()->LanguageDesc() + "/";
    const Ref<BaseLoadInfo> entry = _ResourceMgr::singleton()->ResourceLoad(folder + "FontManager");
    const Ref<Template> settings = entry ? As<Template>(entry->GetResObject()) : nullptr;
    const Ref<FontSetting> setting = settings ? settings->root()->Get<FontSetting>() : nullptr;
    // Any step above that yields null ends here, with the style table as it was.
    if (!setting)
        return;
    // For a language described as "en", a localized entry on the node "Title" gives
    // "Font/en/Title", while an unlocalized one with the font name "Big" gives "Font/Big".
    for (const Ref<FontType>& font : setting->fontTypes)
        dicFontSetting.TryAdd(font->type,
                              font->bLocalization ? folder + font->node()->name() : "Font/" + font->fontName);
}

void FontManager::AddFont(const std::string& name, const Ref<Font>& font) {
    if (!dicFont.TryAdd(name, font))
        MyLog::LogWarning("Font with name " + name + " has exist !");
}

Ref<Font> FontManager::LoadFont(const std::string& path) {
    const Ref<BaseLoadInfo> entry = _ResourceMgr::singleton()->ResourceLoad(path);
    if (!entry) {
        MyLog::LogWarning("Canot load Font " + path);
        return nullptr;
    }
    const Ref<Font> font = As<Font>(entry->GetResObject());
    AddFont(path, font);
    return font;
}

Ref<Font> FontManager::GetFont(const std::string& path) {
    // A path that LoadFont found no entry for is not in this table, so the next call tries to load
    // it again.
    const Ref<Font>* known = dicFont.Find(path);
    return known ? *known : LoadFont(path);
}

void FontManager::SetFont(const Ref<Label>& text, TextStlye style, const std::string& path) {
    if (!text)
        return;
    const std::string fontPath = dicFontSetting.Get(style, path);
    if (fontPath.empty())
        MyLog::LogWarning("Fontmanager cannot get font which name is {0} style= {1},path={2}", text->node()->name(),
                          style, path);
    else if (const Ref<Font> font = GetFont(fontPath))
        text->SetFont(font);
}

void FontManager::ClearSingleton() {
    dicFont.Clear();
    Singleton::ClearSingleton();
}

} // namespace game

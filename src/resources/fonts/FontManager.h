#pragma once

#include "base/Dict.h"
#include "framework/Singleton.h"
#include "resources/fonts/FontSetting.h"

namespace game {

class Font;
class Label;

/// The fonts of the text styles. A font that was loaded stays loaded.
class FontManager final : public Singleton<FontManager> {
public:
    /// Reads the styles of the configured language. Of two entries for one style the first counts.
    void LoadFontSetting();

    void AddFont(const std::string& name, const Ref<Font>& font);
    Ref<Font> LoadFont(const std::string& path);
    Ref<Font> GetFont(const std::string& path);
    /// `path` serves for a style that has no font. When neither gives one, the text keeps its own.
    void SetFont(const Ref<Label>& text, TextStlye style, const std::string& path);

    void ClearSingleton() override;

private:
    Dict<TextStlye, std::string> dicFontSetting;
    Dict<std::string, Ref<Font>> dicFont;
};

} // namespace game

#pragma once

// The components of the template "Font/<language>/FontManager", which says which font each text style has.

#include "base/Enum.h"
#include "engine/scene/Component.h"

namespace game {

GAME_ENUM(TextStlye, Common, Title, Number, SMOOTH, HeroName, Custom);

class FontType final : public Component {
public:
    static void Describe(Class<FontType>& c);

    TextStlye type = TextStlye::Custom;
    std::string fontName;
    /// The font is not `fontName` but the one named after this node, in the language's own folder.
    bool bLocalization = false;
};

class FontSetting final : public Component {
public:
    static void Describe(Class<FontSetting>& c);

    List<Ref<FontType>> fontTypes;
};

} // namespace game

/*
 * Registers the base class and the serialized fields of the two font components with their Class
 * descriptions, through member pointers.
 */
#include "resources/fonts/FontSetting.h"

#include "base/Class.h"

namespace game {

void FontType::Describe(Class<FontType>& c) {
    c.Base<Component>();
    c.Field<&FontType::type>();
    c.Field<&FontType::fontName>();
    c.Field<&FontType::bLocalization>();
}

void FontSetting::Describe(Class<FontSetting>& c) {
    c.Base<Component>();
    c.Field<&FontSetting::fontTypes>();
}

} // namespace game

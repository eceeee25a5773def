#include "resources/Resources.h"

#include "base/Class.h"
#include "resources/fonts/FontSetting.h"
#include "resources/sets/AssetSet.h"
#include "resources/sets/_Resource.h"

namespace game {

void RegisterResources() {
    RegisterClasses<_Resource, AssetSet, FontSetting, FontType>();
}

} // namespace game

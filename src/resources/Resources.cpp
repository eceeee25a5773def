#include "resources/Resources.h"

#include "base/Class.h"
#include "resources/fonts/FontSetting.h"
#include "resources/lighting/PrefabLightmapData.h"
#include "resources/sets/AssetSet.h"
#include "resources/sets/CacheResourcesConfig.h"
#include "resources/sets/ObjectResourceRefrence.h"
#include "resources/sets/_Resource.h"
#include "resources/tracking/ResourceInfo.h"
#include "resources/video/VideoItem.h"
#include "resources/video/VideoManager.h"

namespace game {

void RegisterResources() {
    RegisterClasses<_Resource, AssetSet, FontSetting, FontType>();
    RegisterClasses<CacheResourcesConfig, ObjectResourceRefrence, VideoData, VideoItem>();
    RegisterClasses<PrefabLightmapData, ResourceTypes::ResourceInfo>();
}

} // namespace game

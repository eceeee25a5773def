/*
 * Describes an asset's name to templates; BytesAsset adds no fields to it.
 */
#include "engine/assets/Asset.h"

#include "base/Class.h"

namespace game {

void Asset::Describe(Class<Asset>& c) {
    c.Field<&Asset::name>();
}

void BytesAsset::Describe(Class<BytesAsset>& c) {
    c.Base<Asset>();
}

} // namespace game

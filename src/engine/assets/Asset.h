#pragma once

#include "base/Bytes.h"
#include "base/Ref.h"

#include <string>
#include <string_view>

namespace game {

/// Something loaded from a file and shared by all who ask for it. A described `Ref` to an asset class is written in a
/// template as the asset's path.
class Asset : public Object {
public:
    static void Describe(Class<Asset>& c);

    /// Another form of the same file, for those who ask for a class that this asset is not: a texture's sprite.
    virtual Ref<Object> OtherForm() { return {}; }

    std::string name; // the file's name without folder and extension
};

/// The asset, or its other form, as a T; null if it is neither.
template <class T>
Ref<T> AssetAs(const Ref<Asset>& asset) {
    Ref<T> direct = As<T>(asset);
    return direct || !asset ? direct : As<T>(asset->OtherForm());
}

/// A file as it is. Every file that no loader claims is one.
class BytesAsset final : public Asset {
public:
    static void Describe(Class<BytesAsset>& c);

    std::string_view text() const { return AsText(bytes); }

    Bytes bytes;
};

} // namespace game

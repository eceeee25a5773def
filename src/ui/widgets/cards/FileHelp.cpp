/*
 * Saves a texture as a PNG, once for each hero id. SaveRtToFile looks for the file first, and only
 * if it is absent gets a copy with pixels from TextureToTexture2D and writes that.
 */
#include "ui/widgets/cards/FileHelp.h"

#include "base/File.h"
#include "engine/assets/Texture.h"
#include "engine/backend/Backend.h"
#include "engine/device/Device.h"
#include "engine/render/Picture.h"
#include "engine/scene/Engine.h"
#include "framework/log/MyLog.h"

namespace game {

Ref<Texture> FileHelp::TextureToTexture2D(const Ref<Texture>& texture) {
    const Ref<Texture> copy = New<Texture>(texture->width, texture->height);
    // Pixels already in memory are used first, then the encoded picture is decoded; only a texture
    // with neither is read back from the backend.
    if (!texture->pixels.empty())
        copy->pixels = texture->pixels;
    else if (!texture->encoded.empty())
        copy->pixels = DecodePicture(texture->encoded).pixels;
    else
        copy->pixels = Engine::Current().backend().ReadPixels(*texture);
    // What was never drawn is transparent.
    copy->pixels.resize(size_t{4} * copy->width * copy->height);
    return copy;
}

std::string FileHelp::SaveRtToFile(const Ref<Texture>& texture, int heroid) {
    const std::string path = Format("{0}/texture/{1}.png", Device::Current().dataFolder(), heroid);
    // The id alone decides: a different texture for a saved id leaves the old file in place.
    if (File::Exists(path))
        return path;
    // Covers the copying and the folder as well as the writing, so a picture that cannot be
    // decoded by throwing also ends in the log.
    try {
        const Ref<Texture> copy = TextureToTexture2D(texture);
        Directory::Create(Path::Folder(path));
        SavePng({copy->width, copy->height, std::move(copy->pixels)}, path);
        return path;
    } catch (const std::exception& failure) {
        MyLog::LogError("FileHelp SaveRtToFile heroid={0},filePath={1} ex={2}", heroid, path, failure.what());
        return {};
    }
}

} // namespace game

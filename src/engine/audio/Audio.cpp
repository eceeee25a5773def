/*
 * Turns sound files into Sound assets, either through the asset loaders or straight from disk.
 * Both ways measure the length and keep the file encoded.
 */
#include "engine/audio/Audio.h"

#include "base/Class.h"
#include "base/Error.h"
#include "base/File.h"
#include "engine/assets/Assets.h"
#include "engine/audio/Samples.h"
#include "engine/audio/Sound.h"
#include "engine/audio/SoundSource.h"

namespace game {

namespace {

Ref<Asset> LoadSound(const AssetFile& file) {
    const Ref<Sound> sound = New<Sound>();
    // Throws if the bytes are no sound, so a bad file gives no asset.
    sound->length = MeasureSound(file.bytes);
    sound->encoded = file.bytes;
    return sound;
}

} // namespace

void Sound::Describe(Class<Sound>& c) {
    c.Base<Asset>();
}

Ref<Sound> LoadSoundFile(std::string_view path) {
    // Covers reading as well as measuring. No store is involved, so each successful call makes a
    // new Sound.
    try {
        const Ref<Sound> sound = New<Sound>();
        sound->encoded = File::ReadBytes(path);
        sound->length = MeasureSound(sound->encoded);
        return sound;
    } catch (const Error&) {
        return nullptr;
    }
}

void RegisterAudio() {
    RegisterClasses<Sound, SoundSource>();
    for (const char* extension : {".wav", ".ogg", ".mp3"})
        Assets::Get().AddLoader(extension, LoadSound);
}

} // namespace game

/*
 * Plays the engine's voices through OpenAL. Follow compares the list it is given with `channels`:
 * it adjusts or ends the sources it has, drops buffers whose sound is gone, and starts the voices
 * that are new. Sources of one sound share a buffer. Without an output nothing is started, so both
 * lists stay empty.
 */
#include "engine/backend/desktop/Speaker.h"

#include "base/Log.h"
#include "engine/audio/Samples.h"
#include "engine/audio/Voices.h"

#include <AL/al.h>
#include <AL/alc.h>

#include <algorithm>
#include <cstdlib>
#include <dlfcn.h>

namespace game {

namespace {

void IgnoreAlsaError(const char*, int, const char*, int, const char*, ...) {}

/// Without a sound card OpenAL and ALSA print some ten lines, which read like a crash. Setting ALSOFT_LOGLEVEL brings
/// them back.
ALCdevice* OpenDeviceQuietly() {
    if (!std::getenv("ALSOFT_LOGLEVEL")) {
        setenv("ALSOFT_LOGLEVEL", "0", 0);
        using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
        // Looked up, because ALSA is in the process only where the libraries that we link use it.
        if (void* setHandler = dlsym(RTLD_DEFAULT, "snd_lib_error_set_handler"))
            reinterpret_cast<int (*)(Handler)>(setHandler)(IgnoreAlsaError);
    }
    return alcOpenDevice(nullptr);
}

bool IsSounding(ALuint source) {
    // Stays so if the query fails, as it does for source 0, which therefore counts as silent.
    ALint state = AL_STOPPED;
    alGetSourcei(source, AL_SOURCE_STATE, &state);
    return state == AL_PLAYING;
}

void Adjust(ALuint source, const Voice& voice, bool loops) {
    // OpenAL rejects a negative gain and a pitch that is not above zero, so a pitch of 0 becomes
    // 0.001.
    alSourcef(source, AL_GAIN, std::max(0.0f, voice.volume()));
    alSourcef(source, AL_PITCH, std::max(0.001f, voice.source->pitch));
    alSourcei(source, AL_LOOPING, loops);
}

} // namespace

struct Speaker::Output {
    ~Output() {
        // The order is fixed: a current context cannot be destroyed, nor a device closed while it
        // has a context.
        alcMakeContextCurrent(nullptr);
        if (context)
            alcDestroyContext(context);
        if (device)
            alcCloseDevice(device);
    }

    ALCdevice* device = OpenDeviceQuietly();
    ALCcontext* context = device ? alcCreateContext(device, nullptr) : nullptr;
};

Speaker::Speaker() : output(std::make_unique<Output>()) {
    if (!output->context || !alcMakeContextCurrent(output->context)) {
        output.reset();
        console::Info("no sound device: running silent");
    }
}

Speaker::~Speaker() {
    // This body runs before `output` is destroyed, so the context is still there. Sources go
    // first, as OpenAL refuses to delete a buffer in use.
    for (const Channel& channel : channels)
        alDeleteSources(1, &channel.source);
    for (const Buffer& buffer : buffers)
        alDeleteBuffers(1, &buffer.name);
}

void Speaker::Follow(const List<Ref<Voice>>& voices) {
    if (!output)
        return;
    // The test also does the work, so it must run once for each channel.
    channels.RemoveAll([&](const Channel& channel) {
        const Voice& voice = *channel.voice;
        // One that only rings out is past stopping, so it must not pick up the source's `loop` any more.
        const bool ringsOut = !voices.Contains(channel.voice);
        // A stopped voice is cut off at once; one that left the list plays to its end. One still
        // listed keeps its channel after its source runs out, or the loop below would start it
        // again.
        const bool over = voice.stopped || (ringsOut && !IsSounding(channel.source));
        if (over)
            alDeleteSources(1, &channel.source);
        else
            Adjust(channel.source, voice, !ringsOut && voice.loops());
        return over;
    });
    buffers.RemoveAll([](const Buffer& buffer) {
        if (!buffer.sound)
            alDeleteBuffers(1, &buffer.name);
        return !buffer.sound;
    });
    for (const Ref<Voice>& voice : voices)
        if (!channels.Exists([&](const Channel& channel) { return channel.voice == voice; }))
            Start(voice);
}

int Speaker::SoundingCount() const {
    return channels.FindAll([](const Channel& channel) { return IsSounding(channel.source); }).Count();
}

void Speaker::Start(const Ref<Voice>& voice) {
    // If the device has no source left, this stays 0 and the calls on it do nothing.
    ALuint source = 0;
    alGenSources(1, &source);
    alSourcei(source, AL_BUFFER, BufferOf(voice->sound));
    Adjust(source, *voice, voice->loops());
    alSourcePlay(source);
    // Kept even with source 0, so that the voice is not tried again each frame.
    channels.Add({voice, source});
}

unsigned Speaker::BufferOf(const Ref<Sound>& sound) {
    for (const Buffer& buffer : buffers)
        if (buffer.sound == sound)
            return buffer.name;
    ALuint name = 0;
    alGenBuffers(1, &name);
    const auto fill = [name](const Samples& samples, size_t from) {
        // `from` counts values, not frames. A start past the end gives an empty buffer: 6000 of
        // 5000 values leaves 0 bytes.
        from = std::min(from, samples.values.size());
        alBufferData(name, samples.channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, samples.values.data() + from,
                     static_cast<ALsizei>((samples.values.size() - from) * sizeof(int16_t)), samples.rate);
    };
    RunGuarded(sound->name, [&] {
        if (sound->samples)
            fill(*sound->samples, sound->samplesFrom);
        else
            fill(DecodeSound(sound->encoded), 0);
    });
    return buffers.Add({sound, name}).name;
}

} // namespace game

#pragma once

#include "base/List.h"
#include "base/Ref.h"

#include <memory>

namespace game {

class Sound;
struct Voice;

/// Makes the engine's voices heard. Without a sound device it does nothing.
class Speaker {
public:
    Speaker();
    ~Speaker();
    Speaker(const Speaker&) = delete;

    /// Once a frame.
    void Follow(const List<Ref<Voice>>& voices);
    /// How many voices the device is playing.
    int SoundingCount() const;

private:
    struct Output;
    struct Channel {
        Ref<Voice> voice;
        unsigned source;
    };
    struct Buffer {
        Weak<Sound> sound;
        unsigned name;
    };

    void Start(const Ref<Voice>& voice);
    unsigned BufferOf(const Ref<Sound>& sound);

    std::unique_ptr<Output> output;
    List<Channel> channels;
    List<Buffer> buffers;
};

} // namespace game

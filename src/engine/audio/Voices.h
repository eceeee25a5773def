#pragma once

#include "base/KeptBlocks.h"
#include "base/List.h"
#include "engine/audio/Sound.h"
#include "engine/audio/SoundSource.h"

namespace game {

/// One playing of one sound. Voices take their memory from kept blocks, so playing a sound allocates nothing once warm;
/// a voice that is still referred to, by the device or anyone else, is never one of them.
struct Voice final : Object {
    float volume() const {
        return source->volume * volumeScale * (source->ignoreListenerVolume ? 1 : SoundSource::listenerVolume);
    }
    bool loops() const { return !oneShot && source->loop; }

    Ref<SoundSource> source;
    Ref<Sound> sound;
    float volumeScale = 1;
    bool oneShot = false;
    double position = 0;
    /// Cut short. A voice that merely reached its end is left to ring out on the device.
    bool stopped = false;
};

/// The engine's service that keeps the time of everything that sounds. A back end makes the list heard.
///
/// A voice that ends waits among the ended ones, and serves as a new voice once nothing else holds it (the device holds
/// one while it rings out), so that starting a sound takes no memory once as many have sounded at once before.
class Voices final : public Object {
public:
    void Start(SoundSource& source, const Ref<Sound>& sound, float volumeScale, bool oneShot);
    void Stop(const SoundSource& source, bool oneShotsToo);
    const List<Ref<Voice>>& playing() const { return voices; }

private:
    void OnConstructed() override;
    void Advance();
    /// Moves the voices that match from the list playing to the ended ones.
    template <class Predicate>
    void End(Predicate matches);
    /// An ended voice that nothing else holds any more, or null.
    Ref<Voice> TakeEnded();
    /// Has the ended voices that nothing else holds any more let go of their sources and sounds.
    void LetGoOfEnded();

    List<Ref<Voice>> voices;
    /// Oldest first. Once nothing else holds one, it keeps neither its source nor its sound alive.
    List<Ref<Voice>> ended;
};

} // namespace game

/*
 * Adds sources to the host's node, and adds one again if the weakly held source is gone.
 */
#include "resources/audio/AudioHost.h"

#include "engine/audio/SoundSource.h"
#include "engine/scene/Node.h"

namespace game {

Ref<SoundSource> AudioHost::AddSource() {
    return node()->Add<SoundSource>();
}

Ref<SoundSource> AudioHost::Ensure(Weak<SoundSource>& source) {
    if (!source)
        source = AddSource();
    return source;
}

} // namespace game

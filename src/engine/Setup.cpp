#include "engine/Setup.h"

#include "engine/audio/Audio.h"
#include "engine/canvas/CanvasSystem.h"
#include "engine/render/Rendering.h"

namespace game {

void RegisterEngine() {
    RegisterRendering();
    RegisterAudio();
    RegisterCanvas();
}

} // namespace game

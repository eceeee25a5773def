/*
 * Registration is one call per subsystem, covering rendering, models, audio, animation and canvas;
 * this function adds nothing of its own.
 */
#include "engine/Setup.h"

#include "engine/animation/Animation.h"
#include "engine/audio/Audio.h"
#include "engine/canvas/CanvasSystem.h"
#include "engine/models/Models.h"
#include "engine/render/Rendering.h"

namespace game {

void RegisterEngine() {
    RegisterRendering();
    RegisterModels();
    RegisterAudio();
    RegisterAnimation();
    RegisterCanvas();
}

} // namespace game

/*
 * Registers the component classes of automatic play and the scene's Deleter in one call, so that
 * templates can name them.
 */
#include "shell/helpers/HelperClasses.h"

#include "base/Class.h"
#include "shell/helpers/autoplay/SystemAIUI.h"
#include "shell/helpers/autoplay/SystemUIMask.h"
#include "shell/helpers/scene/Deleter.h"

namespace game {

void RegisterHelperClasses() {
    RegisterClasses<SystemAIUI, SystemAIScript, SystemUIMask, Deleter>();
}

} // namespace game

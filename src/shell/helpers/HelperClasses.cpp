#include "shell/helpers/HelperClasses.h"

#include "base/Class.h"
#include "shell/helpers/autoplay/SystemAIUI.h"

namespace game {

void RegisterHelperClasses() {
    RegisterClasses<SystemAIUI, SystemAIScript>();
}

} // namespace game

/*
 * Registers the helper classes and then the shell's own components; a new shell component has to
 * be added to this list before templates can use it.
 */
#include "shell/ShellClasses.h"

#include "base/Class.h"
#include "shell/helpers/HelperClasses.h"
#include "shell/main/GameMain.h"
#include "shell/main/MapLoader.h"
#include "shell/main/UIStart.h"
#include "shell/patches/PatchComponents.h"
#include "shell/services/StatisticBehavior.h"

namespace game {

void RegisterShell() {
    RegisterHelperClasses();
    RegisterClasses<GameMain, InterpreterPatchHelper, LuaManager, MapLoader, StatisticBehavior, UIStart>();
}

} // namespace game

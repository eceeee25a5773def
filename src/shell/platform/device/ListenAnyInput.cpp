/*
 * While it is open, runs the callback in each frame in which a pointer was pressed.
 */
#include "shell/platform/device/ListenAnyInput.h"

#include "engine/input/Input.h"

namespace game {

void ListenAnyInput::OnUpdate() {
    if (isOpen && Input::Current().WasPointerPressed())
        Invoke(callBack);
}

} // namespace game

/*
 * Closes the mask along with its singleton, and wraps a handle as a callback.
 */
#include "ui/loading/CommMaskUIMgr.h"

namespace game {

void CommMaskUIMgr::ClearSingleton() {
    Singleton::ClearSingleton();
    Close();
}

Action<> CommMaskUIMgr::BlockInput() {
    return [handle = Open()] { handle->Dispose(); };
}

} // namespace game

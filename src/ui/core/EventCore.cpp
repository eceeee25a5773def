/*
 * Calls the handlers of one event by index.
 */
#include "ui/core/EventCore.h"

namespace game {

void EventCore::dispatchRMetaEvent(const std::string& type, const Value& data) const {
    for (int next = 0;; ++next) {
        // Looked up anew before each call, since a handler may remove the last listener and with
        // it the entry.
        const auto* handlers = handlersData.Find(type);
        if (!handlers || next >= handlers->Count())
            return;
        handlers->Handlers()[next](type, data);
    }
}

} // namespace game

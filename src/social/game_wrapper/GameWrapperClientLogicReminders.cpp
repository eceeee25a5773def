/*
 * Schedules the offline reminders on the device, pairing each row's delay with the title and text
 * of the same id.
 */
#include "social/game_wrapper/GameWrapperClientLogic.h"

#include "shell/push/IPushClientLogic.h"
#include "shell/push/PushMgrClient.h"

namespace game::game_wrapper {
namespace {

/// The rows of the reminders after 24, 48 and 72 hours offline.
constexpr int OfflineReminders[] = {5, 6, 7};
constexpr int64_t SecondsPerHour = 3600;

} // namespace

void GameWrapperClientLogic::RegisterPushMessage() {
    const auto texts = GetPlayerLogic<push::IPushClientLogic>();
    const Ref<push::PushMgrClient> device = push::PushMgrClient::singleton();
    if (!device)
        return;
    for (const int id : OfflineReminders) {
        const Ref<push::push_ITEM> row = texts->GetPushMessage(id);
        const Ref<push::push_s_ITEM> text = texts->GetPushMessage_s(id);
        // A missing row or text costs that one reminder; the others are still scheduled.
        if (!row || !text) {
            LogError("push or push_s item is null,id:{0}", id);
            continue;
        }
        // The row's parameter counts hours and the device is given seconds: 24 becomes 86400.
        device->AddPushMessage(text->title, text->des, row->parameter * SecondsPerHour);
    }
}

} // namespace game::game_wrapper

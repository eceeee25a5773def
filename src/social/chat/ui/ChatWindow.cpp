/*
 * Prepares the chat before its window shows: clears the old history, logs in if needed, polls
 * until the rooms are ready, then loads the private partner's details and the history. The steps
 * run in one coroutine, which leaves early when the window is closing or the wait runs out.
 */
#include "social/chat/ui/ChatWindow.h"

#include "base/Class.h"
#include "framework/time/TimeMgr.h"
#include "shell/player/Player.h"
#include "social/chat/api/IChatLogic.h"
#include "social/chat/manager/ChatMgr.h"
#include "social/chat/ui/AlertPanel.h"
#include "ui/loading/ConnectingUIMgr.h"

namespace game::chat {

void ChatWindowData::Describe(Class<ChatWindowData>& c) {
    c.Base<WindowData>();
}

Task<> ChatWindow::PrepareData() {
    // Held so that the window outlives the coroutine's suspensions, after which its members are
    // used again.
    const Ref<ChatWindow> keep = this;
    const Ref<OverlayHandle> waiting = ConnectingUIMgr::singleton()->Open();
    const Ref<ChatWindowData> data = As<ChatWindowData>(windowData);
    const Ref<ChatMgr> chat = ChatMgr::singleton();
    const auto logic = GetPlayerLogic<IChatLogic>();
    if (!data || !chat)
        co_return;
    logic->CleanHistory();
    if (!chat->HasLogined())
        chat->Login(false);
    const Ref<TimeMgr> time = TimeMgr::singleton();
    // The deadline is fixed once, before the loop; a wait begun at 100 s gives up at the first
    // check from 110 s on.
    const double giveUp = time->totalSecondD() + RoomWaitSeconds;
    while (!chat->AllRoomReady()) {
        // Closing is checked before the deadline, so a window the player has already shut raises
        // no timeout alert.
        if (isClosing())
            co_return;
        if (time->totalSecondD() >= giveUp) {
            AlertPanel::Instance()->ShowAlert(EnumName(im::ImCode::Timeout));
            Close();
            co_return;
        }
        co_await time->TimeAsync(0.1);
    }
    if (data->type == im::ImChatType::Private)
        co_await logic->GetChatUserinfoSync(data->chatUID);
    co_await chat->GetAllHistory();
}

void ChatEntryClick::Describe(Class<ChatEntryClick>& c) {
    c.Base<Component>();
    c.Method<&ChatEntryClick::OnPointerClick>();
}

void ChatEntryClick::OnPointerClick() {
    if (const Ref<ChatMgr> chat = ChatMgr::singleton())
        chat->OpenChatRoom();
}

} // namespace game::chat

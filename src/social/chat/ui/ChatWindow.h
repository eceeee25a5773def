#pragma once

// What happens between the request to open the chat and its view: the login, the wait for the rooms and the history.

#include "engine/scene/Component.h"
#include "records/common/ObjectNetGuid.h"
#include "records/im/ImData.h"
#include "ui/windows/Window.h"
#include "ui/windows/WindowData.h"

namespace game::chat {

class ChatWindowData final : public WindowData {
public:
    static void Describe(Class<ChatWindowData>& c);

    /// Room chat, or a private chat with `chatUID`.
    im::ImChatType type = im::ImChatType::Room;
    ObjectNetGuid chatUID;
};

/// Logs in when needed, waits until every room is joined and loads the history. It gives up after ten seconds of
/// waiting for the rooms: the window then does not show, and the alert says "Timeout".
class ChatWindow final : public Window {
public:
    static constexpr double RoomWaitSeconds = 10;

protected:
    Task<> PrepareData() override;
};

/// A button elsewhere that opens the chat on its rooms: its click calls `ChatEntryClick.OnPointerClick`.
class ChatEntryClick final : public Component {
public:
    static void Describe(Class<ChatEntryClick>& c);

    void OnPointerClick();
};

} // namespace game::chat

/*
 * Registers the chat's types, its logic and its two UI entries with the framework, then fills the
 * shared tuning values. Create binds ChatLogic to its fixed id and each UI name to its path, and
 * Start reads ChatValues. Both finish their work before they return an empty task.
 */
#include "social/chat/ChatClientPlugin.h"

#include "social/chat/ChatLogic.h"
#include "social/chat/ChatValues.h"
#include "social/chat/manager/ChatImService.h"
#include "social/chat/manager/ChatUtilities.h"
#include "social/chat/ui/AlertPanel.h"
#include "social/chat/ui/ChatWidgets.h"
#include "social/chat/ui/ChatWindow.h"
#include "social/chat/ui/MessageList.h"
#include "social/chat/ui/RoomViews.h"
#include "social/chat/ui/UIChatRoom.h"
#include "social/chat/ui/VoiceMsgBehaviour.h"

namespace game::chat {

void ChatClientPlugin::DeclareClasses() {
    RegisterClasses<ChatImService, TaskUtil, TipChatModel, AlertPanel, ChatWindowData, ChatEntryClick,
                    IMMessageItemBehaviour, UnionMessageItemBehaviour, TipMessageItemBehaviour,
                    IMChatMessageViewBehaviour, IMTabBehaviour, IMPrivateTabBehaviour, IMEmotionTabBehaviour,
                    IMEmotionItem, IMCommonUseItem, EmotionPanelsInit, RoomInfo, UnionChatView, PrivateChatItem,
                    PrivateChatView, UIChatRoom, VoiceMsgBehaviour>();
}

Task<> ChatClientPlugin::Create() {
    RegTemplate<ChatLogic>(ChatLogicId);
    RegUI<ChatWindow, ChatWindowData>(UIConfig(UIChatRoom::UIName, "UI/Chat/UIChatRoom"));
    RegUI(UIConfig(AlertPanel::UIName, "UI/Chat/AlertCanvas").MakeTop().KeepAcrossScenes().IgnoreCloseBack());
    return {};
}

Task<> ChatClientPlugin::Start() {
    // The application key and its secret are empty strings until this has run, so nothing that
    // reads them may run before it.
    ChatValues::InitAll();
    return {};
}

} // namespace game::chat

// The chat window's rooms: creation, the tabs and the routing of every message to its list.

#include "social/chat/ui/UIChatRoom.h"

#include "base/Class.h"
#include "base/File.h"
#include "engine/audio/SoundSource.h"
#include "engine/canvas/controls/InputField.h"
#include "engine/canvas/controls/Toggle.h"
#include "framework/log/MyLog.h"
#include "framework/time/TimeMgr.h"
#include "shell/player/Player.h"
#include "social/chat/ChatValues.h"
#include "social/chat/api/IChatLogic.h"
#include "social/chat/manager/ChatDataManager.h"
#include "social/chat/manager/ChatImMessageManager.h"
#include "social/chat/manager/ChatImService.h"
#include "social/chat/manager/ChatMgr.h"
#include "social/chat/ui/AlertPanel.h"
#include "social/chat/ui/ChatWidgets.h"
#include "social/chat/ui/ChatWindow.h"
#include "social/chat/ui/MessageList.h"
#include "social/chat/ui/RoomViews.h"
#include "ui/core/Setters.h"
#include "ui/tweens/UINodeBaseTween.h"

namespace game::chat {
namespace {

using namespace im;

// Weak, so that this variable does not keep a closed window alive. OnCreate overwrites it, so the
// newest window wins.
Weak<UIChatRoom> instance;

} // namespace

// Registers the parts and the handlers that can be reached by name. Running state such as
// currentRoom, currentIndex and autoPlayChanels is left out, because the code sets it itself.
void UIChatRoom::Describe(Class<UIChatRoom>& c) {
    c.Base<View>();
    c.Field<&UIChatRoom::AnchorIdInput>();
    c.Field<&UIChatRoom::roomInfos>();
    c.Field<&UIChatRoom::inputText>();
    c.Field<&UIChatRoom::chatPanel>();
    c.Field<&UIChatRoom::sendButton>();
    c.Field<&UIChatRoom::sendButtonInactive>();
    c.Field<&UIChatRoom::recordButton>();
    c.Field<&UIChatRoom::emotionsPanel>();
    c.Field<&UIChatRoom::voiceMsgPanel>();
    c.Field<&UIChatRoom::imTabs>();
    c.Field<&UIChatRoom::privateChatIndex>();
    c.Field<&UIChatRoom::translate>();
    c.Field<&UIChatRoom::audioSource>();
    c.Field<&UIChatRoom::rightAreaHideButtonObj>();
    c.Field<&UIChatRoom::isHide>();
    c.Field<&UIChatRoom::rectTransform>();
    c.Field<&UIChatRoom::rt_emotionPanel>();
    c.Field<&UIChatRoom::obj_bottom>();
    c.Field<&UIChatRoom::privateChat>();
    c.Field<&UIChatRoom::unionChat>();
    c.Field<&UIChatRoom::chatWindowRect>();
    c.Field<&UIChatRoom::recordObj>();
    c.Field<&UIChatRoom::openTween>();
    c.Field<&UIChatRoom::closeTween>();
    c.Method<&UIChatRoom::ShowIM>();
    c.Method<&UIChatRoom::HideIM>();
    c.Method<&UIChatRoom::CloseIM>();
    c.Method<&UIChatRoom::OnClickSend>();
    c.Method<&UIChatRoom::OnEditEnd>();
    c.Method<&UIChatRoom::OnClickInputField>();
    c.Method<&UIChatRoom::ShowEmotions>();
    c.Method<&UIChatRoom::OnClickEmotions>();
    c.Method<&UIChatRoom::CloseEmotions>();
    c.Method<&UIChatRoom::OnClickImTab>();
    c.Method<&UIChatRoom::SwtichMsgModel>();
    c.Method<&UIChatRoom::SwitchCurrentChannelVoicePlayModel>();
    c.Method<&UIChatRoom::UseTranslate>();
}

// Null before the first window is made and after the last one is gone, so callers must check the
// result.
Ref<UIChatRoom> UIChatRoom::Instance() {
    return instance.Lock();
}

void UIChatRoom::OnCreate() {
    View::OnCreate();
    instance = this;
    SoundSource::listenerVolume = 1;
    // A source set in the template has priority; the window's own node is the fallback.
    if (!audioSource)
        audioSource = node()->Get<SoundSource>();
    if (audioSource) {
        // Voice messages keep their own full volume even if the listener volume is lowered later,
        // for example while something else is muted.
        audioSource->ignoreListenerVolume = true;
        audioSource->volume = 1;
    }
    SetUpAudioFolder();
    if (const Ref<ChatImService> service = ChatImService::Current())
        service->SetLogoutCallback(Bind<&UIChatRoom::OnLogout>(this));
    // Resting height of the window, remembered before anything moves it; 0 when the template has
    // no such node.
    rectOriginalPos = rectTransform ? rectTransform->anchoredPosition().y : 0;
    // Built from roomInfos so that flag i belongs to tab i. AddMessageToView relies on this
    // pairing.
    autoPlayChanels = List<bool>();
    for (int i = 0; i < roomInfos.Count(); ++i)
        autoPlayChanels.Add(false);
    // Binds OnRoomChange to the tabs. Until this has run, switching a tab on does not reach the
    // window.
    RefreshRoom();
    if (inputText) {
        inputText->onValueChanged.Add<&UIChatRoom::InputChange>(this);
        inputText->characterLimit = ChatValues::Get().maxChatCharLimit;
    }
    EnableRecord(GetPlayerLogic<IChatLogic>()->VoiceEnable());
}

// Opens the partner named in the window's data or, for any other chat type, the first tab. Without
// data no tab is chosen here.
void UIChatRoom::CreateImp() {
    const Ref<ChatWindowData> data = Data<ChatWindowData>();
    if (!data)
        return;
    if (data->type == ImChatType::Private)
        OpenPrivateChatWithUserID(data->chatUID);
    else
        AutoSwitchTab(0);
}

void UIChatRoom::OnStart() {
    View::OnStart();
    SetActive(chatPanel, true);
    SetActive(emotionsPanel, false);
    StartEnterRooms();
    ShowIM();
    SetSendMode(false);
    chatInterval = 0;
    // Divides old private messages from new ones: AddMessageToView reports only those created
    // after this moment. With 1000 here, a message created at 1000 is not reported and one at 1001
    // is.
    openTime = ChatUtil::UnixNow();
    // Repeats until it is cancelled, so the handle is kept for DestroyImp.
    statusTimer = TimeMgr::singleton()->AddEvent(StatusSeconds, Bind(this, [] {
                                                     if (const Ref<ChatMgr> chat = ChatMgr::singleton())
                                                         chat->QueryUserStatus();
                                                 }));
}

void UIChatRoom::OnUpdate() {
    // The rooms are entered again once the chat manager's join watcher, which turns automatic receiving off at its
    // end, is done; entering earlier would leave the rooms silent.
    const Ref<ChatMgr> chat = ChatMgr::singleton();
    if (relogined && !(chat && chat->JoinWatching())) {
        // Cleared before the rooms are entered, so one re-login leads to one entry and not to one
        // in every frame.
        relogined = false;
        StartEnterRooms();
    }
    // A logout is remembered only until the end of the next update.
    loggedOut = false;
}

void UIChatRoom::DestroyImp() {
    View::DestroyImp();
    if (statusTimer)
        statusTimer->Cancle();
    // A re-login that is still under way is answered to the chat manager.
    if (reloginAsked)
        GiveLoginSlotBack();
    // LeaveIMRooms stops automatic receiving and takes back the callbacks bound to this window. It
    // is skipped when the application is quitting.
    if (!onQuit)
        LeaveIMRooms();
}

void UIChatRoom::OpenPrivateChatWithUserID(const ObjectNetGuid& netID) {
    const std::string uid = ChatUtil::GetChatUserId(netID);
    // There is no conversation with oneself: the call ends before any tab is switched.
    if (const Ref<Player> me = Player::Me(); me && me->netID() == netID)
        return;
    // The tab comes first, then the partner. Activating the tab marks the previously selected
    // partner as read, and SelectUser then moves the selection to the new one.
    GotoPrivateChat();
    if (privateChat)
        privateChat->SelectUser(uid);
    if (isHide)
        ShowIM();
}

void UIChatRoom::GotoPrivateChat() {
    AutoSwitchTab(privateChatIndex);
}

// Switches every toggle off without raising its change, so OnRoomChange is not run for the tabs
// being left, and then selects the wanted one. With five tabs, an index of -1 or 5 leaves all of
// them off and selects nothing.
void UIChatRoom::AutoSwitchTab(int tabIndex) {
    for (const Ref<RoomInfo>& room : roomInfos)
        if (room->tab)
            if (const Ref<Toggle> toggle = room->tab->toggle())
                toggle->SetOnSilently(false);
    if (roomInfos.HasIndex(tabIndex))
        roomInfos[tabIndex]->SetActive(true);
}

void UIChatRoom::RefreshRoom() {
    for (const Ref<RoomInfo>& room : roomInfos)
        RefreshRoomImpl(room);
}

// Runs at creation and again whenever a room is joined or left, because the ChatRoom behind a tab
// can change or disappear. A null room is passed on as it is and gives the tab an empty room id.
void UIChatRoom::RefreshRoomImpl(const Ref<RoomInfo>& room) {
    if (!room || !room->tab)
        return;
    const Ref<ChatMgr> chat = ChatMgr::singleton();
    const auto callback = Bind<&UIChatRoom::OnRoomChange>(this);
    switch (room->tab->type) {
    case ChannelType::Union:
        room->SetRoomInfo(chat ? chat->GetChatRoom(ChannelType::Union) : nullptr, callback, unionChat);
        break;
    case ChannelType::Private:
        // The private tab has no room in the chat manager, so it gets a local one whose id is the
        // fixed text "Private".
        room->SetRoomInfo(ChannelType::Private, "Private", callback, privateChat);
        break;
    default:
        room->SetRoomInfo(chat ? chat->GetChatRoom(room->tab->type) : nullptr, callback, nullptr);
    }
}

void UIChatRoom::ResetRoomInfo(const std::string& roomId) {
    // The tab is found by channel and not by room id, because before a join the tab may not be
    // bound to that room yet. Only the first tab of the channel is bound anew.
    const ChannelType channel = ChatUtil::GetRoomChannel(roomId);
    for (const Ref<RoomInfo>& room : roomInfos)
        if (room->tab && room->tab->type == channel) {
            RefreshRoomImpl(room);
            return;
        }
}

void UIChatRoom::OnRoomChange(const Ref<IMTabBehaviour>& tab, bool bIsOn) {
    // Only the tab being switched on matters; switching the old one off is handled in the loop
    // below.
    if (!bIsOn)
        return;
    CloseEmotions();
    // Reset first, so that a null after the loop means that no entry owns this tab. currentIndex
    // keeps its former value in that case.
    currentRoom = nullptr;
    if (const Ref<AlertPanel> alert = AlertPanel::Instance())
        alert->ForceHideAlert();
    // Does not stop at the match, since the remaining tabs still have to be shown as inactive.
    for (int i = 0; i < roomInfos.Count(); ++i) {
        const Ref<RoomInfo>& room = roomInfos[i];
        if (!room->tab)
            continue;
        room->tab->Active(room->tab == tab);
        if (room->tab == tab) {
            currentRoom = room;
            currentIndex = i;
            // Hides the input bar where nothing can be sent, such as System, Team or a guild tab
            // without a guild room.
            SetActive(obj_bottom, room->ChatInputShown());
        }
    }
    if (currentRoom) {
        // Opening a room counts as reading it, so its new messages are cleared.
        if (const Ref<ChatMgr> chat = ChatMgr::singleton())
            chat->CleanNewMsg(ImChatType::Room, currentRoom->roomId());
    } else {
        MyLog::LogError("{0}:UIChatRoom-OnTabClick:room with channel {1} is null", ToString(),
                        tab ? EnumName(tab->type) : std::string());
    }
}

// Binds the tab to the room just joined, which the manager may not have had when the window was
// created.
void UIChatRoom::OnJoinRoom(const std::string& roomid) {
    ResetRoomInfo(roomid);
}

void UIChatRoom::OnLeaveRoom(const std::string& roomid) {
    // The bubbles must be cleared before the tab is bound anew: afterwards roomId() no longer has
    // to equal the room that was left, and the list would keep its old messages.
    for (const Ref<RoomInfo>& room : roomInfos)
        if (room->roomId() == roomid)
            room->ResetMsgView();
    ResetRoomInfo(roomid);
}

// Used at the start and again after a re-login. Nothing is subscribed unless both the chat manager
// and the service exist.
void UIChatRoom::StartEnterRooms() {
    const Ref<ChatMgr> chat = ChatMgr::singleton();
    const Ref<ChatImService> service = ChatImService::Current();
    if (!chat || !service)
        return;
    chat->SetChatRoomAutoRecv(true);
    // Entering again replaces the earlier subscriptions.
    Unsubscribe();
    // Subscribed in the name of privateChat, not of the window, so Unsubscribe has to remove it
    // with that same owner.
    if (privateChat)
        chat->OnDeletePrivate.Add<&PrivateChatView::RemovePrivate>(privateChat);
    chat->OnLeaveRoom.Add<&UIChatRoom::OnLeaveRoom>(this);
    chat->OnJoinRoom.Add<&UIChatRoom::OnJoinRoom>(this);
    // The message, download and sending callbacks are single slots and not events: setting one
    // replaces the earlier one, and Unsubscribe empties them.
    if (const Ref<ChatImMessageManager> messages = ChatImMessageManager::Instance())
        messages->SetMessageChangeCallBack(Bind<&UIChatRoom::OnMessageAdd>(this));
    service->SetDownloadCallBack(Bind<&UIChatRoom::OnVoiceDownload>(this));
    service->SetSendVoiceMessageCallBack(Bind<&UIChatRoom::OnSendMyVoiceMessageCallback>(this));
    // History is requested only after the callbacks are in place, so that the messages it brings
    // can be routed to the lists.
    if (const Ref<ChatDataManager> users = ChatDataManager::singleton())
        users->GetAllPrivateHistory();
    InitChatRooms();
}

void UIChatRoom::InitChatRooms() {
    if (const Ref<ChatMgr> chat = ChatMgr::singleton())
        chat->LoadCachedHistoryMessage();
    // Raised even when there is no chat manager, so listeners are not left waiting.
    initEnd.Raise();
}

// The opposite of StartEnterRooms: automatic receiving is turned off first, then the window stops
// listening.
void UIChatRoom::LeaveIMRooms() {
    if (const Ref<ChatMgr> chat = ChatMgr::singleton())
        chat->SetChatRoomAutoRecv(false);
    Unsubscribe();
}

void UIChatRoom::Unsubscribe() {
    const Ref<ChatMgr> chat = ChatMgr::singleton();
    if (!chat)
        return;
    // The owners here must match those used in StartEnterRooms; a subscription made under another
    // owner would stay and be called twice after the rooms are entered again.
    if (privateChat)
        chat->OnDeletePrivate.RemoveAll(privateChat.get());
    chat->OnLeaveRoom.RemoveAll(this);
    chat->OnJoinRoom.RemoveAll(this);
    if (const Ref<ChatImMessageManager> messages = ChatImMessageManager::Instance())
        messages->SetMessageChangeCallBack({});
    if (const Ref<ChatImService> service = ChatImService::Current()) {
        service->SetDownloadCallBack({});
        service->SetSendVoiceMessageCallBack({});
    }
}

// A voice message whose sound file is not on disk goes to the download and is not shown yet.
// Everything else, including a voice message with its file present, goes straight to its list.
void UIChatRoom::OnMessageAdd(const Ref<MessageModel>& msg) {
    if (msg->IsVoice() && (msg->AudioFilePath.empty() || !File::Exists(msg->AudioFilePath))) {
        DownloadVoice(msg);
        return;
    }
    AddMessageToView(msg);
}

void UIChatRoom::AddMessageToView(const Ref<MessageModel>& msg) {
    const Ref<ChatMgr> chat = ChatMgr::singleton();
    if (!chat)
        return;
    if (msg->Message->chatType == ImChatType::Room) {
        // Index i stands for the manager's room, the tab and the auto-play flag alike, so the
        // manager must list its rooms in the order of the tabs. A message for the manager's room 2
        // appears in the list of roomInfos[2].
        for (int i = 0; i < chat->GetRoomCount(); ++i) {
            const Ref<ChatRoom> room = chat->GetChatRoom(i);
            if (!room || room->roomInfo->channelName.str() != msg->Message->receiverId)
                continue;
            // Marked before the message is added, so that the bubble already sees the flag.
            if (msg->IsVoice() && autoPlayChanels.HasIndex(i) && autoPlayChanels[i])
                msg->IsAutoPlay = true;
            if (roomInfos.HasIndex(i) && roomInfos[i]->msgView)
                roomInfos[i]->msgView->AddMessage(msg, nullptr, roomInfos[i]->roomId());
            // Counts as new only if another tab is open. On the private tab the current id is
            // "Private", which differs from the receiver, so room messages are counted there.
            if (currentRoom && msg->Message->receiverId != currentRoom->roomId())
                chat->ProcessNewMessageAdd(msg);
        }
        // Ends here even if no room matched: a message for a room that the manager does not hold
        // is not shown.
        return;
    }
    if (msg->IsVoice() && autoPlayChanels.HasIndex(privateChatIndex) && autoPlayChanels[privateChatIndex])
        msg->IsAutoPlay = true;
    // Also stores the message under its partner, whether or not the private tab is open.
    if (privateChat)
        privateChat->AddMessageToView(msg);
    const Ref<PrivateChatItem> selected = privateChat ? privateChat->currentPrivate : nullptr;
    // True unless the private tab is open with the sender as the selected partner. For an own
    // message the sender is never the partner, so the next test has to exclude those separately.
    const bool elsewhere = !selected || currentIndex != privateChatIndex || !selected->chatUser ||
                           msg->SenderId() != selected->chatUser->uid;
    // Messages from before the window was opened are history and are not announced again.
    if (elsewhere && !msg->FromSelf && openTime < msg->Message->createTime)
        chat->ProcessNewMessageAdd(msg);
    // The same object stays in privateMsgDic and is shown again at every change of partner; with
    // the flag left on it would ask to be played each time.
    msg->IsAutoPlay = false;
}

void UIChatRoom::ShowIM() {
    // Done before the check, so the panel appears even in a template without opening tweens.
    // isHide then keeps its value.
    SetActive(chatPanel, true);
    if (openTween.IsEmpty() || !rightAreaHideButtonObj)
        return;
    for (const Ref<UINodeBaseTween>& tween : openTween)
        if (tween) {
            // Enabled before it is run, here and in HideIM.
            tween->SetEnabled(true);
            tween->RunTween();
        }
    isHide = false;
    SetActive(rightAreaHideButtonObj, true);
}

void UIChatRoom::HideIM() {
    // The emotion panel is closed at once, without an animation of its own beside the folding
    // window.
    CloseEmotionWithoutAnimation();
    SetActive(rightAreaHideButtonObj, false);
    for (const Ref<UINodeBaseTween>& tween : closeTween)
        if (tween) {
            tween->SetEnabled(true);
            tween->RunTween();
        }
    // Lets OpenPrivateChatWithUserID know that it must unfold the window again.
    isHide = true;
}

void UIChatRoom::CloseIM() {
    HideIM();
    // HideIM has just set this. Clearing it keeps OpenPrivateChatWithUserID from unfolding a
    // window that is about to close.
    isHide = false;
    // With no first closing tween there is no end to wait for, so the window closes immediately.
    if (closeTween.IsEmpty() || !closeTween[0]) {
        Close();
        return;
    }
    // Only the first tween decides when to close, even if others run longer. The tween belongs to
    // the window, so the callback holds the window weakly and does nothing if it is already gone.
    closeTween[0]->endCallback = [weak = Weak<UIChatRoom>(this)](const Ref<UINodeBaseTween>&) {
        if (const Ref<UIChatRoom> self = weak.Lock())
            self->Close();
    };
}

} // namespace game::chat

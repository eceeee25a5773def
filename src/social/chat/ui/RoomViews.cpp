/*
 * Ties every chat tab to its room, its message list and, for the guild and private tabs, a view
 * that reacts to the tab. A tab change runs the window's callback first and then the view's
 * ProcessViewActivate. The private view files each message under its partner's uid in
 * privateMsgDic and shows the selected partner's messages in one list that all partners share.
 * Selecting another partner therefore empties that list and fills it again from the dictionary.
 * Unread counts are held by ChatMgr; the code here reads them and tells it when a partner has been
 * looked at.
 */
#include "social/chat/ui/RoomViews.h"

#include "base/Class.h"
#include "engine/canvas/controls/Toggle.h"
#include "engine/canvas/text/Label.h"
#include "framework/log/MyLog.h"
#include "social/chat/manager/ChatDataManager.h"
#include "social/chat/manager/ChatImMessageManager.h"
#include "social/chat/manager/ChatMgr.h"
#include "social/chat/ui/ChatWidgets.h"
#include "social/chat/ui/MessageList.h"
#include "social/chat/ui/UIChatRoom.h"
#include "ui/core/Setters.h"
#include "ui/red_points/RedPointManager.h"
#include "ui/red_points/RedPointParent.h"

namespace game::chat {
namespace {

using namespace im;

// Red point id of the first partner. CreatePrivateTab adds the number of existing entries before
// it appends the new one, so the first partner gets 0 + 5 = 5 and the second 1 + 5 = 6.
constexpr int FirstPartnerRedPoint = 5;

// Looks at direct children only and passes over those without a Toggle. A null group is left
// alone.
void SwitchAllOff(const Ref<Node>& groupNode) {
    if (!groupNode)
        return;
    for (const Ref<Node>& child : groupNode->children())
        if (const Ref<Toggle> toggle = child->Get<Toggle>())
            toggle->SetOn(false);
}

} // namespace

// `room` is not registered because SetRoomInfo binds it at run time.
void RoomInfo::Describe(Class<RoomInfo>& c) {
    c.Base<Component>();
    c.Field<&RoomInfo::tab>();
    c.Field<&RoomInfo::msgView>();
    c.Field<&RoomInfo::mRoomView>();
}

// Empty when no room is bound or the room has no info, so callers can compare ids without checking
// for null first.
std::string RoomInfo::roomId() const {
    return room && room->roomInfo ? room->roomInfo->channelName.str() : std::string();
}

// The view is held as a plain Component, and the cast finds its chat interface. The result is null
// when there is no view or when the component does not implement IChatView; callers then fall back
// to the tab's own rules.
IChatView* RoomInfo::View() const {
    return dynamic_cast<IChatView*>(mRoomView.get());
}

void RoomInfo::SetRoomInfo(const Ref<ChatRoom>& bound, Action<const Ref<IMTabBehaviour>&, bool> tabcallback,
                           const Ref<Component>& roomView) {
    // Room and view are stored before the tab is checked, so an entry without a tab still knows
    // its room.
    room = bound;
    mRoomView = roomView;
    if (!tab)
        return;
    // The callback is handed to the tab, which this object owns. A strong reference in it would
    // make the two keep each other alive.
    const Weak<RoomInfo> weak = Ref<RoomInfo>(this);
    tab->SetSelectedCallback([weak, tabcallback](const Ref<IMTabBehaviour>& changed, bool isOn) {
        // The window goes first, so it has already chosen its current room when the view is told
        // about the change. A change to off reaches the view too, with isOn false.
        if (tabcallback)
            tabcallback(changed, isOn);
        if (const Ref<RoomInfo> self = weak.Lock())
            if (IChatView* view = self->View())
                view->ProcessViewActivate(isOn);
    });
}

// For a tab with no room in the chat manager: a local ChatRoom carries the type and id, so
// roomId() works as it does for real rooms. The private tab is bound this way with the id
// "Private".
void RoomInfo::SetRoomInfo(ChannelType type, const std::string& id,
                           Action<const Ref<IMTabBehaviour>&, bool> tabcallback, const Ref<Component>& roomView) {
    const auto local = New<ChatRoom>();
    local->roomInfo = New<ChannelInfo>();
    local->roomInfo->channelType = type;
    local->roomInfo->channelName = id;
    SetRoomInfo(local, std::move(tabcallback), roomView);
}

// Selects the tab; the argument is not read, so passing false selects it as well.
void RoomInfo::SetActive(bool) {
    const Ref<Toggle> toggle = tab ? tab->toggle() : nullptr;
    if (!toggle)
        return;
    toggle->SetOn(true);
    // Raised by hand so that the selection handlers run even if the toggle was already on.
    toggle->onValueChanged.Raise(true);
}

void RoomInfo::ResetMsgView() {
    if (msgView)
        msgView->Clear();
}

// A view decides for its own tab. Without one, the input bar is hidden for System and Team and
// shown for every other channel, and also when there is no tab.
bool RoomInfo::ChatInputShown() const {
    if (const IChatView* view = View())
        return view->ChatInputShown();
    return !tab || (tab->type != ChannelType::System && tab->type != ChannelType::Team);
}

void UnionChatView::Describe(Class<UnionChatView>& c) {
    c.Base<Component>();
    c.Field<&UnionChatView::objNoUnion>();
}

namespace {

// A room with an empty channel name counts as no guild room. Both the input bar and the hint for
// players without a guild follow this one test.
bool HasGuildRoom() {
    const Ref<ChatMgr> chat = ChatMgr::singleton();
    const Ref<ChatRoom> room = chat ? chat->GetChatRoom(ChannelType::Union) : nullptr;
    return room && !room->roomInfo->channelName.str().empty();
}

} // namespace

bool UnionChatView::ChatInputShown() const {
    return HasGuildRoom();
}

// The hint needs both an active tab and a missing guild room, so leaving the tab always hides it.
void UnionChatView::ProcessViewActivate(bool isActivate) {
    ::game::SetActive(objNoUnion, isActivate && !HasGuildRoom());
}

void PrivateChatItem::Describe(Class<PrivateChatItem>& c) {
    c.Base<Component>();
    c.Field<&PrivateChatItem::txtName>();
    c.Field<&PrivateChatItem::btnSelect>();
    c.Field<&PrivateChatItem::objChat>();
    c.Field<&PrivateChatItem::redpoint>();
    c.Field<&PrivateChatItem::content>();
    c.Method<&PrivateChatItem::OnSelect>();
    c.Method<&PrivateChatItem::OnDeleteChat>();
}

// chatUser has to be set before SetRedpointInfo, which registers no counter while it is null.
void PrivateChatItem::SetPrivateInfo(const Ref<ChatUserData>& data, int redPointid) {
    chatUser = data;
    SetText(txtName, data ? data->Name() : std::string());
    SetRedpointInfo(redPointid);
}

// Gives the anchor node its id and registers a counter under the same id, so the two must stay
// equal for the point to show this partner's unread messages.
void PrivateChatItem::SetRedpointInfo(int redPointid) {
    redpointID = redPointid;
    if (redpoint)
        if (const Ref<RedPointParentID> anchor = redpoint->Get<RedPointParentID>())
            anchor->SetID(redPointid);
    const Ref<RedPointManager> points = RedPointManager::singleton();
    if (!points || !chatUser)
        return;
    // The counter captures a copy of the uid and not the entry, so evaluating it never touches an
    // entry that has been destroyed.
    const std::string partner = chatUser->uid;
    points->AddRedChildData(PointType::Chat, redPointid, false, this, [partner] {
        const Ref<ChatMgr> chat = ChatMgr::singleton();
        return chat ? chat->GetNewPrivateFMessageResv(partner) : 0;
    });
}

// Tells the chat manager that this partner was chosen; the red point node itself is not changed
// here.
void PrivateChatItem::RemoveRedpointInfo() {
    if (const Ref<ChatMgr> chat = ChatMgr::singleton())
        chat->ChooseChatFriend(chatUser);
}

// Asks the manager to remove the chat and leaves the entry alone. The entry goes in
// PrivateChatView::RemovePrivate, which the window subscribes to the manager's OnDeletePrivate.
void PrivateChatItem::OnDeleteChat() {
    if (const Ref<ChatMgr> chat = ChatMgr::singleton())
        chat->RemovePrivateChat(chatUser);
}

void PrivateChatItem::DestroySelf() {
    node()->Destroy();
}

void PrivateChatItem::OnSelect() {
    if (clickCallBack)
        clickCallBack(this);
}

void PrivateChatItem::Open() {
    ::game::SetActive(objChat, true);
}

void PrivateChatItem::Close() {
    ::game::SetActive(objChat, false);
}

void PrivateChatView::Describe(Class<PrivateChatView>& c) {
    c.Base<UIItemWidget>();
    c.Field<&PrivateChatView::privateGroup>();
    c.Field<&PrivateChatView::itemTemplate>();
    c.Field<&PrivateChatView::chatView>();
    c.Field<&PrivateChatView::arrowUpObj>();
    c.Field<&PrivateChatView::textCurPrivateName>();
    c.Field<&PrivateChatView::btnSelectChat>();
    c.Field<&PrivateChatView::objSelectPrivate>();
    c.Method<&PrivateChatView::OnClickSelect>();
}

// Gives both directions of a conversation the same key. With own account A and partner B, a
// message from A to B yields the receiver B, and one from B to A yields the sender B.
std::string PrivateChatView::PartnerOf(const MessageModel& msg) {
    const Ref<ChatMgr> chat = ChatMgr::singleton();
    return chat && msg.SenderId() == chat->ChatAccount() ? msg.Message->receiverId : msg.SenderId();
}

void PrivateChatView::AddMessageToView(const Ref<MessageModel>& msg) {
    const std::string partner = PartnerOf(*msg);
    // Runs for every message, so the first message of a known partner also creates that partner's
    // entry. It is null for a partner the chat does not know.
    const Ref<PrivateChatItem> entry = FindOrCreateTab(partner, false);
    // Testing currentPrivate first keeps a null entry from matching an empty selection, so entry
    // is not null inside.
    if (currentPrivate && currentPrivate == entry && chatView) {
        if (msg->FromSelf)
            chatView->AddMessage(msg, nullptr, "");
        else
            chatView->AddMessage(msg, entry->content, partner);
    }
    // Kept even if the partner is not selected or has no entry; ResetPrivateChat shows it once the
    // partner is chosen.
    InsertPrivateDictionary(msg);
}

// Shows messages that are already stored and does not store them again, which would double them at
// each change of partner.
void PrivateChatView::AddMessageToView(const List<Ref<MessageModel>>& msgs) {
    if (chatView)
        for (const Ref<MessageModel>& msg : msgs)
            chatView->AddMessage(msg, nullptr, "");
}

void PrivateChatView::InsertPrivateDictionary(const Ref<MessageModel>& msg) {
    privateMsgDic.GetOrAdd(PartnerOf(*msg)).Add(msg);
}

Ref<PrivateChatItem> PrivateChatView::CreatePrivateTab(const Ref<ChatUserData>& usr, bool select) {
    if (!usr || !privateGroup)
        return nullptr;
    const Ref<PrivateChatItem> entry = AddWidget<PrivateChatItem>(itemTemplate, privateGroup);
    entry->SetPrivateInfo(usr, infos.Count() + FirstPartnerRedPoint);
    const Weak<PrivateChatView> weak = Ref<PrivateChatView>(this);
    // The view holds the entry and the entry holds this callback, hence the weak reference.
    entry->clickCallBack = [weak](const Ref<PrivateChatItem>& item) {
        if (const Ref<PrivateChatView> self = weak.Lock())
            self->OnPrivateTabClick(item);
    };
    // All entries share the one message panel; what it shows depends on currentPrivate.
    if (chatView)
        entry->content = chatView->msgsPanel;
    infos.Add(entry);
    if (select)
        StartRoutine(SwitchEntriesOff());
    return entry;
}

// Waits a frame, so the entry just added is switched off together with the others.
Routine PrivateChatView::SwitchEntriesOff() {
    co_await NextFrame();
    SwitchAllOff(privateGroup);
}

// An unknown uid gives a null entry. OnPrivateTabClick ignores it, except that with nothing
// selected yet null equals currentPrivate and the partner list is folded.
void PrivateChatView::SelectUser(const std::string& uid) {
    OnPrivateTabClick(FindOrCreateTab(uid, true));
}

// `select` matters only when a new entry is made; an existing one is returned unchanged.
Ref<PrivateChatItem> PrivateChatView::FindOrCreateTab(const std::string& uid, bool select) {
    Ref<PrivateChatItem> entry;
    for (const Ref<PrivateChatItem>& each : infos)
        if (each->chatUser && each->chatUser->uid == uid)
            entry = each;
    if (entry)
        return entry;
    const Ref<ChatDataManager> users = ChatDataManager::singleton();
    return CreatePrivateTab(users ? users->FindChatUser(uid) : nullptr, select);
}

void PrivateChatView::OnPrivateTabClick(const Ref<PrivateChatItem>& info) {
    // Choosing the current partner again only folds the partner list; the messages stay as they
    // are.
    if (info == currentPrivate) {
        ::game::SetActive(objSelectPrivate, false);
        return;
    }
    if (!info)
        return;
    if (currentPrivate)
        currentPrivate->Close();
    // Set after the old entry is closed and before ResetPrivateChat, which reads it to find the
    // messages to show.
    currentPrivate = info;
    SetText(textCurPrivateName, info->chatUser ? info->chatUser->Name() : std::string());
    info->RemoveRedpointInfo();
    if (const Ref<ChatMgr> chat = ChatMgr::singleton(); chat && info->chatUser)
        chat->CleanNewMsg(ImChatType::Private, info->chatUser->uid);
    ::game::SetActive(objSelectPrivate, false);
    ::game::SetActive(arrowUpObj, true);
    info->Open();
    ResetPrivateChat();
}

void PrivateChatView::ResetPrivateChat() {
    if (!chatView)
        return;
    // Cleared before the lookup, so a partner without stored messages gets an empty list and not
    // the previous partner's bubbles.
    chatView->Clear();
    if (currentPrivate && currentPrivate->chatUser)
        if (const List<Ref<MessageModel>>* list = privateMsgDic.Find(currentPrivate->chatUser->uid))
            AddMessageToView(*list);
}

// Does nothing for a uid without an entry. The messages in privateMsgDic are not removed with the
// entry.
void PrivateChatView::RemovePrivate(const std::string& uid) {
    Ref<PrivateChatItem> entry;
    for (const Ref<PrivateChatItem>& each : infos)
        if (each->chatUser && each->chatUser->uid == uid)
            entry = each;
    if (!entry)
        return;
    infos.Remove(entry);
    entry->DestroySelf();
    // Dropping the reference keeps later calls from using the destroyed entry as the selection.
    if (entry == currentPrivate) {
        MyLog::LogError("cannot delete current private chat user");
        currentPrivate = nullptr;
    }
}

// Takes no account of the index: it switches every entry's toggle off and leaves currentPrivate
// alone.
void PrivateChatView::AutoSwitchTab(int) {
    SwitchAllOff(privateGroup);
}

// The partner list and the up arrow are opposites: opening the list hides the arrow, closing it
// brings the arrow back.
void PrivateChatView::OnClickSelect() {
    const bool shown = objSelectPrivate && objSelectPrivate->active();
    ::game::SetActive(objSelectPrivate, !shown);
    ::game::SetActive(arrowUpObj, shown);
}

void PrivateChatView::ProcessViewActivate(bool isActivate) {
    if (isActivate) {
        // Messages of the selected partner may have been counted as new while another tab was
        // open; coming back marks them as read.
        if (const Ref<ChatMgr> chat = ChatMgr::singleton(); chat && currentPrivate && currentPrivate->chatUser)
            chat->CleanNewMsg(ImChatType::Private, currentPrivate->chatUser->uid);
    } else if (!infos.IsEmpty()) {
        AutoSwitchTab(0);
    }
}

} // namespace game::chat

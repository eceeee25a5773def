/*
 * RoomInfo is the common part of every tab, and IChatView is the optional part that a tab with
 * special behaviour adds. The window binds a RoomInfo through SetRoomInfo, and from then on tab
 * changes flow through it to the view. PrivateChatView owns one PrivateChatItem per partner and
 * hears of clicks through the item's clickCallBack.
 */
#pragma once

// The tabs of the chat window: each ties a channel tab, a message list and a room together; the guild and private tabs
// also have a view of their own.

#include "base/Callback.h"
#include "base/Dict.h"
#include "engine/scene/Component.h"
#include "records/chat/Enums.h"
#include "ui/core/UIItemWidget.h"

namespace game {
class Label;
class ToggleGroup;
class Toggle;
} // namespace game

namespace game::chat {

class ChatRoom;
class ChatUserData;
class IMChatMessageViewBehaviour;
class IMTabBehaviour;
class MessageModel;

// Implemented by components, so RoomInfo can hold one as a Component and find this interface with
// a cast.
class IChatView {
public:
    virtual ~IChatView() = default;
    virtual void ProcessViewActivate(bool isActivate) = 0;
    virtual bool ChatInputShown() const = 0;
};

class RoomInfo final : public Component {
public:
    static void Describe(Class<RoomInfo>& c);

    std::string roomId() const;
    // Can be called again for the same tab when its room changes; `room` may be null, and roomId()
    // is then empty.
    void SetRoomInfo(const Ref<ChatRoom>& room, Action<const Ref<IMTabBehaviour>&, bool> tabcallback,
                     const Ref<Component>& roomView);
    void SetRoomInfo(ChannelType type, const std::string& id, Action<const Ref<IMTabBehaviour>&, bool> tabcallback,
                     const Ref<Component>& roomView);
    void SetActive(bool active);
    void ResetMsgView();
    bool ChatInputShown() const;
    IChatView* View() const;

    Ref<IMTabBehaviour> tab;
    Ref<IMChatMessageViewBehaviour> msgView;
    Ref<Component> mRoomView;
    // Null while the channel has no room; reach the id through roomId(), which allows for that.
    Ref<ChatRoom> room;
};

// Keeps no guild state: both answers are worked out from the chat manager's Union room at each
// call.
class UnionChatView final : public Component, public IChatView {
public:
    static void Describe(Class<UnionChatView>& c);

    void ProcessViewActivate(bool isActivate) override;
    bool ChatInputShown() const override;

    Ref<Node> objNoUnion;
};

/// One partner in the private tab's list.
class PrivateChatItem final : public Component {
public:
    static void Describe(Class<PrivateChatItem>& c);

    // Sets the partner before the red point, whose counter needs the uid.
    void SetPrivateInfo(const Ref<ChatUserData>& data, int redPointid);
    void SetRedpointInfo(int redPointid);
    void RemoveRedpointInfo();
    void OnDeleteChat();
    void DestroySelf();
    void OnSelect();
    void Open();
    void Close();

    Ref<Label> txtName;
    Ref<Node> btnSelect;
    Ref<Node> objChat;
    Ref<Node> redpoint;
    // The container passed on with the partner's incoming messages; the view sets it to its list's
    // shared panel.
    Ref<Node> content;
    Ref<ChatUserData> chatUser;
    int redpointID = 0;
    // Set by the view that creates the entry; a click does nothing while it is empty.
    Action<const Ref<PrivateChatItem>&> clickCallBack;
};

class PrivateChatView final : public UIItemWidget, public IChatView {
public:
    static void Describe(Class<PrivateChatView>& c);

    void SelectUser(const std::string& uid);
    // Null when the user or privateGroup is missing. It does not look for an existing entry, so
    // use FindOrCreateTab to avoid a second one for the same partner.
    Ref<PrivateChatItem> CreatePrivateTab(const Ref<ChatUserData>& usr, bool select);
    void OnPrivateTabClick(const Ref<PrivateChatItem>& info);
    void ResetPrivateChat();
    void AddMessageToView(const Ref<MessageModel>& msg);
    void AddMessageToView(const List<Ref<MessageModel>>& msgs);
    void InsertPrivateDictionary(const Ref<MessageModel>& msg);
    void RemovePrivate(const std::string& uid);
    void AutoSwitchTab(int tabIndex);
    void OnClickSelect();
    void ProcessViewActivate(bool isActivate) override;
    bool ChatInputShown() const override { return true; }
    static std::string PartnerOf(const MessageModel& msg);

    List<Ref<PrivateChatItem>> infos;
    Ref<Node> privateGroup;
    std::string itemTemplate = "UI/Chat/PrivateChatItem";
    Ref<IMChatMessageViewBehaviour> chatView;
    Ref<Node> arrowUpObj;
    // Null until a partner is chosen, and again after that partner is removed.
    Ref<PrivateChatItem> currentPrivate;
    Ref<Label> textCurPrivateName;
    Ref<Node> btnSelectChat;
    Ref<Node> objSelectPrivate;
    // Messages by partner uid, in order of arrival, for both directions of a conversation.
    Dict<std::string, List<Ref<MessageModel>>> privateMsgDic;

private:
    // Started only for a new entry that was created with `select`.
    Routine SwitchEntriesOff();
    /// The last tab of that partner, or a new one for a partner that the chat knows; null for one that it does not.
    Ref<PrivateChatItem> FindOrCreateTab(const std::string& uid, bool select);
};

} // namespace game::chat

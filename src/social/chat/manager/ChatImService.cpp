/*
 * Turns the chat's calls into requests on a single ImClient and passes the answers on through
 * callbacks that others have installed. Init has to open the link first, because most requests are
 * turned away while Usable is false. Received messages, and histories that no callback has taken
 * over, run through OnRecvMessage, which feeds the message manager, the notification board and the
 * chat history. A sent text takes another way: its copy lies in delaySendDic under its request id
 * until DelayAddMsg hands it to the message manager. A voice goes from StartVoiceMessageRec
 * through the one recording slot to SendVoice, and its result comes back as a model in
 * sendVoiceMessageCallback.
 */
#include "social/chat/manager/ChatImService.h"

#include "base/Class.h"
#include "base/File.h"
#include "engine/audio/Microphone.h"
#include "engine/scene/GameTime.h"
#include "engine/scene/Node.h"
#include "framework/log/LogQuote.h"
#include "framework/log/MyLog.h"
#include "framework/time/TimeMgr.h"
#include "resources/config/GameConfig.h"
#include "shell/helpers/words/WordChecks.h"
#include "shell/messaging/ImClient.h"
#include "social/chat/ChatLogic.h"
#include "social/chat/ChatValues.h"
#include "social/chat/manager/ChatImMessageManager.h"
#include "social/chat/manager/ChatMgr.h"
#include "social/chat/manager/VoiceCache.h"
#include "social/chat/ui/AlertPanel.h"

namespace game::chat {
namespace {

using namespace im;

// Weak, so this variable does not keep the service alive: once the service is gone, Lock gives
// null and Instance makes a new one.
Weak<ChatImService> current;

constexpr int VoiceRate = 16000;
constexpr double MaxRecordSeconds = 60;
// With 16-bit samples the longest recording takes 44 + 2 * 16000 * 60 = 1,920,044 bytes, the 44
// being the WAV header. DownloadVoice refuses anything above MaxVoiceBytes, so a higher rate or a
// longer time must come with a higher limit there, or this stops the build.
static_assert(44 + int64_t{2} * VoiceRate * MaxRecordSeconds <= VoiceCache::MaxVoiceBytes,
              "the longest recording is a voice that may be received");

std::string NameOf(ImCode code) {
    return EnumName(code);
}

} // namespace

void ChatImService::Describe(Class<ChatImService>& c) {
    c.Base<Component>();
}

Ref<ChatImService> ChatImService::Instance() {
    if (Ref<ChatImService> service = current.Lock())
        return service;
    const Ref<Node> node = Node::Create("ChatImService");
    node->KeepAcrossScenes();
    const Ref<ChatImService> made = node->Add<ChatImService>();
    current = made;
    return made;
}

Ref<ChatImService> ChatImService::Current() {
    return current.Lock();
}

void ChatImService::Shutdown() {
    imClient->Close();
    // The weak reference is cleared only if it still points here, so shutting down an older
    // service does not forget a newer one.
    if (current.Lock().get() == this)
        current = nullptr;
    node()->DestroyNow();
}

void ChatImService::OnCreate() {
    // The other methods use imClient without a null test, so none of them may run before this has.
    imClient = New<ImClient>();
    imClient->onReceive.Add<&ChatImService::OnReceive>(this);
    imClient->onKickoff.Add<&ChatImService::OnKickoff>(this);
}

// Drives the link with the time manager's clock and skips that while there is no manager. The
// recording limit runs on GameTime instead: one started at 100.0 is cancelled by the first update
// at or after 160.0. It is not sent, and a later StopRecordAudioMessageAndSend returns Failed.
void ChatImService::OnUpdate() {
    if (const Ref<TimeMgr> time = TimeMgr::singleton())
        imClient->Update(time->curTime());
    // A recording that nobody ended is dropped.
    if (recording && GameTime::real() - recording->startedAt >= MaxRecordSeconds)
        CanelRecordAudioMessage();
}

// Says only that the link has been opened, not that it is connected or that anyone is logged in;
// StartVoiceMessageRec and OnAppQuit ask for more themselves.
bool ChatImService::Usable() const {
    return imClient->IsOpen();
}

// Returns Failed without asking the service when the link cannot be opened. The second argument of
// Call is the result that stands in for a missing answer, which is why the null results further
// down are read as Timeout.
Task<ImCode> ChatImService::Init(int zone) {
    if (!imClient->Open(GameConfig::Current().ImAddress))
        co_return ImCode::Failed;
    // Only the key travels; the secret is for this process alone.
    const ImCode code = co_await imClient->Call(IImServer::Init, ImCode::Timeout, ChatValues::appKey(), zone);
    // Without its start the service cannot be used in this run, so its link stops trying to come up.
    if (code != ImCode::Success)
        imClient->Close();
    co_return code;
}

// Success means only that the request was set going. Whether the login was accepted is known when
// loginCallBack runs.
ImCode ChatImService::Login(const std::string& userName, const std::string& token) {
    if (!Usable())
        return ImCode::Failed;
    WaitLogin(userName, token);
    return ImCode::Success;
}

// The strings are taken by value because the coroutine goes on after Login has returned, when
// references to the caller's strings could be dangling. The same holds for the other coroutines
// here.
Task<> ChatImService::WaitLogin(std::string userName, std::string token) {
    // Keeps the service alive across the wait, since its members are used afterwards.
    const Ref<ChatImService> keep = this;
    const ImCode code = co_await imClient->Call(IImServer::Login, ImCode::Timeout, userName, token);
    // Set before the callback runs, so that the callback can already start a recording, which
    // needs loggedIn.
    loggedIn = code == ImCode::Success;
    if (loginCallBack)
        loginCallBack(code, userName);
}

void ChatImService::Logout() {
    if (!Usable())
        return;
    // Cleared without waiting for the answer, so no voice recording can start from here on.
    loggedIn = false;
    // A logout is confirmed once the service holds no login: it took the logout, or it had none. One that it did not
    // answer, or refused, leaves the login where it was.
    const Task<ImCode> answer = imClient->Call(IImServer::Logout, ImCode::Timeout);
    // The continuation runs later: keep holds the service for it, and the captured task is where
    // it reads the result. The other Then calls that use members follow the same pattern.
    answer.Then([this, keep = Ref<ChatImService>(this), answer] {
        const ImCode code = answer.Result();
        if ((code == ImCode::Success || code == ImCode::NotLoggedIn) && OnLogoutCallBack)
            OnLogoutCallBack();
    });
}

// Success tells that the request was made; the service's verdict comes to joinGroupCallback. The
// room id is captured by value because the caller's string may be gone by then.
ImCode ChatImService::JoinRoom(const std::string& roomId) {
    if (!Usable())
        return ImCode::Failed;
    const Task<ImCode> answer = imClient->Call(IImServer::JoinRoom, ImCode::Timeout, roomId);
    answer.Then([this, keep = Ref<ChatImService>(this), answer, roomId] {
        if (joinGroupCallback)
            joinGroupCallback(answer.Result(), roomId);
    });
    return ImCode::Success;
}

void ChatImService::LevelRoom(const std::string& roomId) {
    if (!Usable())
        return;
    const Task<ImCode> answer = imClient->Call(IImServer::LeaveRoom, ImCode::Timeout, roomId);
    answer.Then([this, keep = Ref<ChatImService>(this), answer, roomId] {
        if (leaveGroupCallback)
            leaveGroupCallback(answer.Result(), roomId);
    });
}

void ChatImService::LeaveAllRoom() {
    if (!Usable())
        return;
    const Task<ImCode> answer = imClient->Call(IImServer::LeaveAllRooms, ImCode::Timeout);
    answer.Then([this, keep = Ref<ChatImService>(this), answer] {
        if (leaveAllGroupCallback)
            leaveAllGroupCallback(answer.Result());
    });
}

void ChatImService::OnReceive(const Ref<ImMessage>& message) {
    OnRecvMessage(message);
}

void ChatImService::OnKickoff() {
    loggedIn = false;
    if (onKickoffCallback)
        onKickoffCallback();
}

// Reached by live messages and by both histories. A true from messageCheckFunc drops the message
// before anything is shown, announced or stored.
void ChatImService::OnRecvMessage(const Ref<ImMessage>& received) {
    if (!received || (messageCheckFunc && messageCheckFunc(received)))
        return;
    Ref<ImMessage> message = received;
    // Gifts and custom messages go on as plain text. A new record is built instead of changing the
    // received one, because the caller may still use it: AskLocalHistory hands the same records to
    // its callback afterwards.
    if (message->bodyType == ImBodyType::Gift || message->bodyType == ImBodyType::Custom) {
        const auto text = New<ImMessage>();
        text->chatType = message->chatType;
        text->createTime = message->createTime;
        text->receiverId = message->receiverId;
        text->requestId = message->requestId;
        text->senderId = message->senderId;
        text->bodyType = ImBodyType::Text;
        // Anchor "a1", gift 7 and count 3 give "anchor:a1|gid:7|count:3". The gift's parameters
        // follow directly, with no separator added.
        text->content = message->bodyType == ImBodyType::Gift
                            ? "anchor:" + message->anchorId + "|gid:" + std::to_string(message->giftId) +
                                  "|count:" + std::to_string(message->giftCount) + message->giftParams
                            : std::string(AsText(message->custom));
        message = text;
    }
    const Ref<ChatImUserModel> user = UserDataManager::Instance()->GetCurrentUserModel();
    // While no current user is set, every message counts as someone else's.
    const bool own = user && user->userName == message->senderId;
    if (const Ref<ChatImMessageManager> messages = ChatImMessageManager::Instance())
        messages->Add(New<MessageModel>(message, own, ""));
    // Posted even if there is no message manager yet, and for the player's own messages too.
    NotificationCenter::DefaultCenter()->PostNotification(this, NotificationReciveNewMessage,
                                                          {{"username", message->senderId}});
    // The history gets the rewritten text of a gift or custom message, not the original record.
    if (const Ref<ChatLogic> logic = ChatLogic::singleton())
        logic->AddHistory(message);
}

// Builds the local copy of an outgoing text. Without a chat manager the sender is left unset. The
// time is not set here either; SendText fills it in from the service's answer.
Ref<MessageModel> ChatImService::OwnCopy(ImChatType chatType, const std::string& receiver, const std::string& text,
                                         const std::string& nickName) {
    const auto copy = New<ImMessage>();
    copy->chatType = chatType;
    copy->bodyType = ImBodyType::Text;
    copy->content = text;
    copy->receiverId = receiver;
    if (const Ref<ChatMgr> chat = ChatMgr::singleton())
        copy->senderId = chat->ChatAccount();
    return New<MessageModel>(copy, true, nickName);
}

// Returns a new request id even when the link is not open. In that case an alert is shown and
// nothing is sent, but the copy still waits under that id.
uint64_t ChatImService::SendMessageToRoom(const std::string& roomId, const std::string& text) {
    const uint64_t requestId = NextRequest();
    const Ref<MessageModel> copy = OwnCopy(ImChatType::Room, roomId, text, "");
    copy->Message->requestId = requestId;
    const ImCode code = Usable() ? ImCode::Success : ImCode::NotLoggedIn;
    if (code != ImCode::Success)
        AlertPanel::Instance()->ForceShowAlert(NameOf(code));
    MyLog::Log("send room message: RequestID:{0}errorcode: {1}", requestId, NameOf(code));
    // Stored before the request goes out, so that the copy can already be found when the status
    // callback asks for it by id.
    AddDelayMsg(requestId, copy);
    if (code == ImCode::Success)
        SendText(copy->Message);
    return requestId;
}

uint64_t ChatImService::SendMessageToUser(const std::string& userId, const std::string& text,
                                          const std::string& nickName, bool realSend) {
    // Stands for a text that is not to be sent. NextRequest counts up from 1, so its ids do not
    // run into this value in practice.
    uint64_t requestId = UINT64_MAX;
    const Ref<MessageModel> copy = OwnCopy(ImChatType::Private, userId, text, nickName);
    if (realSend) {
        requestId = NextRequest();
        copy->Message->requestId = requestId;
        const ImCode code = Usable() ? ImCode::Success : ImCode::NotLoggedIn;
        if (code != ImCode::Success)
            AlertPanel::Instance()->ForceShowAlert(NameOf(code));
        MyLog::Log("send message to user: RequestID:{0}errorcode: {1}", requestId, NameOf(code));
        if (code == ImCode::Success)
            SendText(copy->Message);
    } else {
        MyLog::LogError("send message to user: not sent: {0}", LogQuote(text));
    }
    AddDelayMsg(requestId, copy);
    return requestId;
}

// Sends the text and reports the outcome to SendMessageStatusCallback. The message passed in is
// the very record inside the waiting model, so what is written to it here shows up in the view's
// copy.
Task<> ChatImService::SendText(Ref<ImMessage> message) {
    const Ref<ChatImService> keep = this;
    // A separate record goes to the link, so setting the time on the waiting one below does not
    // change what was sent.
    const auto sent = New<ImMessage>();
    *sent = *message;
    const Ref<ImSendResult> result = co_await imClient->Call(IImServer::Send, Ref<ImSendResult>(), sent);
    const ImCode code = result ? result->code : ImCode::Timeout;
    // The service's time is taken over only if the message has none yet, and before the callback,
    // which may release the copy to the views.
    if (result && code == ImCode::Success && message->createTime == 0)
        message->createTime = static_cast<int>(result->sendTime);
    // A refusal shows its code; a muted player gets the end of the mute instead.
    if (code != ImCode::Success && code != ImCode::ForbidSpeak)
        if (const Ref<AlertPanel> alert = AlertPanel::Instance())
            alert->ForceShowAlert(NameOf(code));
    // Without an answer the callback gets Timeout, with zeros and false for the remaining values.
    if (SendMessageStatusCallback)
        SendMessageStatusCallback(message->requestId, code, result ? result->sendTime : 0,
                                  result && result->isForbidRoom, result ? result->reason : 0,
                                  result ? result->forbidEndTime : 0);
}

// The request id is assigned even when the start fails, so a refused attempt uses up a number too.
ImCode ChatImService::StartVoiceMessageRec(const std::string& targetId, ImChatType chatType, uint64_t& requestId,
                                           bool translate) {
    requestId = NextRequest();
    // Stricter than for texts: the link must be open and connected, and the login accepted. The
    // microphone is started only once all of that holds.
    ImCode code = Usable() && imClient->IsConnected() && loggedIn ? ImCode::Success : ImCode::NotLoggedIn;
    if (code == ImCode::Success && !Microphone::Current().Start(VoiceRate))
        code = ImCode::Failed;
    if (code == ImCode::Success) {
        recording = Recording{targetId, chatType, requestId, translate, GameTime::real()};
    }
    MyLog::LogError("{0}{1} requestid:{2}",
                    translate ? "SendAudioMessage code:" : "SendOnlyAudioMessage code:", NameOf(code), requestId);
    return code;
}

ImCode ChatImService::StopRecordAudioMessageAndSend() {
    if (!recording)
        return ImCode::Failed;
    // The slot is copied and emptied before anything can fail. Whatever happens next, OnUpdate has
    // nothing left to cancel, and a second call returns Failed.
    const Recording done = *recording;
    recording.reset();
    const std::vector<int16_t> samples = Microphone::Current().Stop();
    // Whole seconds, rounded down: 40000 samples at 16000 a second give 2, and 15999 give 0.
    const int duration = static_cast<int>(samples.size() / VoiceRate);
    const Bytes wav = EncodeWav(samples, VoiceRate);
    std::string path;
    try {
        path = VoiceCache::NewPath();
        File::WriteBytes(path, wav);
        VoiceCache::Trim(path);
    } catch (const Error& error) {
        MyLog::LogWarning("ChatImService-StopRecordAudioMessageAndSend: {0}", error);
        // If the file cannot be written, the voice is not sent and sendVoiceMessageCallback is not
        // called; the caller learns of it only from this code.
        return ImCode::Failed;
    }
    SendVoice(done, path, wav, duration);
    return ImCode::Success;
}

// Sends the WAV bytes from memory; the path serves only to tell the callback where the local file
// lies.
Task<> ChatImService::SendVoice(Recording done, std::string path, Bytes wav, int duration) {
    const Ref<ChatImService> keep = this;
    const auto voice = New<ImMessage>();
    voice->chatType = done.chatType;
    voice->bodyType = ImBodyType::Voice;
    voice->receiverId = done.targetId;
    voice->requestId = done.requestId;
    voice->duration = duration;
    const Ref<ImSendResult> result =
        co_await imClient->Call(IImServer::SendVoice, Ref<ImSendResult>(), voice, wav, done.translate);
    const ImCode code = result ? result->code : ImCode::Timeout;
    MyLog::Log("OnSendAudioMessageStatus:" + NameOf(code));
    if (!sendVoiceMessageCallback) {
        MyLog::LogError("sendVoiceMessageCallback==null");
        co_return;
    }
    const auto model = New<IMReciveSelfAudioModel>();
    model->iRequstId = done.requestId;
    model->errorCode = code;
    model->textMsg = result ? result->text : std::string();
    // The local file is passed on even if sending failed, so the receiver of the model has to look
    // at errorCode.
    model->audioPath = path;
    // The service's duration wins if it is positive; with an answer of 0, or none, the locally
    // counted seconds stay.
    model->duration = result && result->duration > 0 ? result->duration : duration;
    sendVoiceMessageCallback(model);
}

// Drops the recording without a request or a callback. It may be called with nothing recording and
// returns Success then as well.
ImCode ChatImService::CanelRecordAudioMessage() {
    recording.reset();
    Microphone::Current().Cancel();
    return ImCode::Success;
}

// Builds the view's model for one of the player's own voices. It neither sends nor stores the
// model. The text passes the word filter first; an empty one leaves the content unset.
Ref<MessageModel> ChatImService::GetVoiceMessageObj(const std::string& receiverId, const std::string& audioPath,
                                                    const std::string& text, bool isPrivate, uint64_t requestId,
                                                    int duration) {
    const auto voice = New<ImMessage>();
    voice->chatType = isPrivate ? ImChatType::Private : ImChatType::Room;
    voice->bodyType = ImBodyType::Voice;
    if (!text.empty()) {
        MyLog::Log("start GetFilterText");
        voice->content = GetFilterText(text);
        MyLog::Log("end GetFilterText");
    }
    voice->receiverId = receiverId;
    voice->duration = duration;
    voice->requestId = requestId;
    if (const Ref<ChatMgr> chat = ChatMgr::singleton())
        voice->senderId = chat->ChatAccount();
    const auto model = New<MessageModel>(voice, true, "");
    model->AudioFilePath = audioPath;
    model->RequestID = requestId;
    return model;
}

void ChatImService::AddDelayMsg(uint64_t requestId, const Ref<MessageModel>& model) {
    delaySendDic.TryAdd(requestId, model);
}

void ChatImService::DelayAddMsg(uint64_t requestId) {
    const Ref<MessageModel> model = delaySendDic.Get(requestId);
    if (!model)
        return;
    // Removed before it is handed on, so a second call with the same id, even one made while Add
    // is running, finds nothing and the message is not added twice.
    delaySendDic.Remove(requestId);
    if (const Ref<ChatImMessageManager> messages = ChatImMessageManager::Instance())
        messages->Add(model);
}

// Leaves the copy waiting, unlike DelayAddMsg; null for an id that is not there.
Ref<MessageModel> ChatImService::TryGetMessage(uint64_t requestId) const {
    return delaySendDic.Get(requestId);
}

// The history is asked for whatever the state of the link, and the returned code only tells
// whether the link is open. The direction is not used.
ImCode ChatImService::QueryRoomHistoryMessageFromServer(const std::string& roomId, int count, int) {
    AskRoomHistory(roomId, count);
    return Usable() ? ImCode::Success : ImCode::NotLoggedIn;
}

Task<> ChatImService::AskRoomHistory(std::string roomId, int count) {
    const Ref<ChatImService> keep = this;
    const Ref<ImHistory> history = co_await imClient->Call(IImServer::RoomHistory, Ref<ImHistory>(), roomId, count);
    const ImCode code = history ? history->code : ImCode::Timeout;
    // Without an answer the list is empty, and the callbacks below still run, with Timeout.
    // historyMsgCheckAction gets the list by a reference it can write to, so it can take messages
    // out before they are used.
    List<Ref<ImMessage>> list = history ? history->messages : List<Ref<ImMessage>>();
    if (historyMsgCheckAction)
        historyMsgCheckAction(list);
    // An installed preQuertHistoryCheck takes over completely: the messages do not pass through
    // OnRecvMessage, and queryHistoryCallback is not called.
    if (preQuertHistoryCheck) {
        preQuertHistoryCheck(code, roomId, list);
        co_return;
    }
    // The messages go first and the callback after them, so its receiver finds them already
    // processed.
    for (const Ref<ImMessage>& message : list)
        OnRecvMessage(message);
    if (queryHistoryCallback)
        queryHistoryCallback(code, roomId);
}

// The start message and the direction are not used; only the target, the type of chat and the
// count reach the service.
ImCode ChatImService::QueryHistoryMessage(const std::string& targetId, ImChatType chatType, uint64_t, int count, int) {
    AskLocalHistory(targetId, chatType, count);
    return Usable() ? ImCode::Success : ImCode::NotLoggedIn;
}

Task<> ChatImService::AskLocalHistory(std::string targetId, ImChatType chatType, int count) {
    const Ref<ChatImService> keep = this;
    const Ref<ImHistory> history =
        co_await imClient->Call(IImServer::LocalHistory, Ref<ImHistory>(), targetId, chatType, count);
    const ImCode code = history ? history->code : ImCode::Timeout;
    List<Ref<ImMessage>> converted;
    if (history)
        for (const Ref<ImMessage>& stored : history->messages) {
            // An empty record is logged and left out, so the callback's list holds no nulls.
            if (!stored) {
                MyLog::LogError("HistoryMessage cannot convert to MessageInfo chatType:{0},msgType:{1}",
                                EnumName(chatType), "none");
                continue;
            }
            converted.Add(stored);
        }
    for (const Ref<ImMessage>& message : converted)
        OnRecvMessage(message);
    // The list still contains messages that messageCheckFunc blocked, because OnRecvMessage drops
    // them only from its own processing.
    if (queryLocalHistoryCallback)
        queryLocalHistoryCallback(code, targetId, history ? history->remaining : 0, converted);
}

ImCode ChatImService::GetHistoryContact() {
    AskContacts();
    return Usable() ? ImCode::Success : ImCode::NotLoggedIn;
}

// Without an answer the contact list is empty, and the callbacks get no code to tell that from a
// player without contacts.
Task<> ChatImService::AskContacts() {
    const Ref<ChatImService> keep = this;
    const List<NullableString> answer = co_await imClient->Call(IImServer::Contacts, List<NullableString>());
    List<std::string> contacts;
    for (const NullableString& each : answer)
        contacts.Add(each.str());
    // Only one of the two is called; preGetContactCallback goes first, and getContactCallback is
    // the fallback.
    if (preGetContactCallback)
        preGetContactCallback(contacts);
    else if (getContactCallback)
        getContactCallback(contacts);
}

Task<ImCode> ChatImService::DeletePrivateChat(std::string userId, std::optional<List<uint64_t>> kept) {
    if (!Usable())
        co_return ImCode::NotLoggedIn;
    const Ref<ChatImService> keep = this;
    // A missing list is sent as an empty one, so passing an empty list has the same effect as
    // passing none.
    co_return co_await imClient->Call(IImServer::DeleteConversation, ImCode::Timeout, userId,
                                      kept.value_or(List<uint64_t>()));
}

// While the link is not open nothing happens, and blockUserCallback is not called either.
void ChatImService::BlockUser(const std::string& userId, bool block) {
    if (!Usable())
        return;
    const Task<ImCode> answer = imClient->Call(IImServer::BlockUser, ImCode::Timeout, userId, block);
    answer.Then([this, keep = Ref<ChatImService>(this), answer, userId, block] {
        if (blockUserCallback)
            blockUserCallback(answer.Result(), userId, block);
    });
}

ImCode ChatImService::QueryUserStatus(const std::string& userId) {
    if (!Usable())
        return ImCode::NotLoggedIn;
    const Task<Ref<ImStatus>> answer = imClient->Call(IImServer::UserStatus, Ref<ImStatus>(), userId);
    answer.Then([this, keep = Ref<ChatImService>(this), answer, userId] {
        const Ref<ImStatus> status = answer.Result();
        // A missing answer is reported as Offline together with Timeout, so the status means
        // something only after a look at the code.
        if (queryUserStatusCallback)
            queryUserStatusCallback(status ? status->code : ImCode::Timeout, userId,
                                    status ? status->status : ImUserStatus::Offline);
    });
    return ImCode::Success;
}

int ChatImService::SetAutoRecvMsg(const List<std::string>& rooms, bool autoRecv) {
    if (!Usable())
        return static_cast<int>(ImCode::NotLoggedIn);
    List<NullableString> list;
    for (const std::string& room : rooms)
        list.Add(room);
    // Nobody waits for this answer; the Success below says only that the request was made.
    imClient->Call(IImServer::SetAutoRecv, ImCode::Timeout, list, autoRecv);
    return static_cast<int>(ImCode::Success);
}

// While there is no ChatCheckMgr the text comes back unfiltered.
std::string ChatImService::GetFilterText(const std::string& text) {
    const Ref<ChatCheckMgr> words = ChatCheckMgr::singleton();
    return words ? words->Filter(text) : text;
}

void ChatImService::TranslateText(const std::string& text, const std::string& language,
                                  Action<ImCode, const std::string&> done) {
    const Task<Ref<ImTranslation>> answer = imClient->Call(IImServer::Translate, Ref<ImTranslation>(), text, language);
    // Captures only the task and the caller's callback, as it uses no member of the service.
    // Without an answer the callback gets Timeout and an empty text.
    answer.Then([answer, done = std::move(done)] {
        const Ref<ImTranslation> translation = answer.Result();
        if (done)
            done(translation ? translation->code : ImCode::Timeout, translation ? translation->text : std::string());
    });
}

void ChatImService::DownloadVoice(uint64_t requestId, const std::string& savePath) {
    const Task<Ref<ImVoice>> answer = imClient->Call(IImServer::Download, Ref<ImVoice>(), requestId);
    answer.Then([this, keep = Ref<ChatImService>(this), answer, requestId, savePath] {
        const Ref<ImVoice> voice = answer.Result();
        // Each step below runs only while the code is still Success and may turn it into Failed,
        // so downloadCallBack is told the result of the whole chain, including the writing of the
        // file.
        ImCode code = voice ? voice->code : ImCode::Timeout;
        // Checked before writing, so an oversized voice never reaches the disk.
        if (code == ImCode::Success && std::ssize(voice->wav) > VoiceCache::MaxVoiceBytes) {
            MyLog::LogWarning("ChatImService-DownloadVoice: a voice of {0} bytes, more than the {1} of the longest",
                              std::ssize(voice->wav), VoiceCache::MaxVoiceBytes);
            code = ImCode::Failed;
        }
        if (code == ImCode::Success) {
            try {
                File::WriteBytes(savePath, voice->wav);
                VoiceCache::Trim(savePath);
            } catch (const Error& error) {
                MyLog::LogWarning("ChatImService-DownloadVoice: {0}", error);
                code = ImCode::Failed;
            }
        }
        // The path is passed only on success; otherwise the callback gets an empty string.
        if (downloadCallBack)
            downloadCallBack(requestId, code, code == ImCode::Success ? savePath : std::string());
    });
}

void ChatImService::OnAppPause(bool paused) {
    const Ref<ChatMgr> chat = ChatMgr::singleton();
    if (!chat || chat->initStatus != 10 || !Usable())
        return;
    imClient->Call(IImServer::Pause, ImCode::Timeout, paused);
}

void ChatImService::OnAppQuit() {
    // An open link may still be without a connection, and then there is nobody to say goodbye to.
    if (!Usable() || !imClient->IsConnected())
        return;
    // The rooms are left before the logout, while the login still stands. Both requests are only
    // set going; this method does not wait for their answers.
    LeaveAllRoom();
    Logout();
}

} // namespace game::chat

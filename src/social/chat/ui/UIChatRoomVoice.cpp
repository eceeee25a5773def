// The chat window's voices: recording and sending, the download of received ones, and the play queue.

#include "base/File.h"
#include "base/Guid.h"
#include "engine/audio/Sound.h"
#include "engine/audio/SoundSource.h"
#include "framework/log/MyLog.h"
#include "social/chat/manager/ChatDataManager.h"
#include "social/chat/manager/ChatImMessageManager.h"
#include "social/chat/manager/ChatImService.h"
#include "social/chat/manager/ChatMgr.h"
#include "social/chat/manager/VoiceCache.h"
#include "social/chat/ui/AlertPanel.h"
#include "social/chat/ui/MessageList.h"
#include "social/chat/ui/RoomViews.h"
#include "social/chat/ui/UIChatRoom.h"
#include "ui/text/ClientString.h"

namespace game::chat {
namespace {

using namespace im;

constexpr int NoPartnerText = 7205;
// Silence between two queued voices, added to the length of the clip.
constexpr float QueueGapSeconds = 0.3f;

/// The first recording start of a run shows no failure.
bool first = true;

} // namespace

void UIChatRoom::SetUpAudioFolder() {
    // A full disk leaves the voices unsaved, not the window unopened.
    try {
        audioDownloadPath = VoiceCache::Folder();
        VoiceCache::Trim(); // what earlier runs left
    } catch (const Error& error) {
        MyLog::LogWarning("UIChatRoom-SetUpAudioFolder: {0}", error);
    }
}

// Starts a recording for the present partner or room and hands the code back to
// VoiceMsgBehaviour::StartRecord, which begins its timing only on Success. The target is noted
// now, so a change of tab before the release does not alter what is shown as sent.
ImCode UIChatRoom::StartRecordVoiceMessage() {
    VoiceMessageSendQuen record;
    uint64_t requestId = 0;
    ImCode code = ImCode::Failed;
    const Ref<ChatImService> service = ChatImService::Instance();
    if (IsPrivateChat()) {
        const Ref<PrivateChatItem> selected = privateChat ? privateChat->currentPrivate : nullptr;
        if (!selected || !selected->chatUser) {
            AlertPanel::Instance()->ForceShowAlert(ClientString::GetClientString(NoPartnerText));
            return ImCode::Failed;
        }
        record.MessageIsPrivate = true;
        // MessageUserName holds the partner's uid for a private voice and the room id for a room
        // voice; MessageIsPrivate tells which.
        record.MessageUserName = selected->chatUser->uid;
        code = service->StartVoiceMessageRec(record.MessageUserName, ImChatType::Private, requestId, translate);
    } else {
        record.MessageIsPrivate = false;
        record.MessageUserName = currentRoom ? currentRoom->roomId() : std::string();
        code = service->StartVoiceMessageRec(record.MessageUserName, ImChatType::Room, requestId, translate);
    }
    if (code != ImCode::Success && !first)
        AlertPanel::Instance()->ForceShowAlert(EnumName(code));
    // The flag belongs to the file and not to the window, so a window opened later in the same run
    // shows its failures from the first press.
    first = false;
    // The id is copied after the start call, which has it as an argument. It is the key by which
    // OnSendMyVoiceMessageCallback finds this record again.
    record.RequestId = requestId;
    voiceMessageSendingList.TryAdd(requestId, record);
    // SendVoiceMessageNow takes its target and request id from here when the button is released.
    lastSendingModel = record;
    // Only a new login is asked for here. The press itself still returns NotLoggedIn, so nothing
    // is recorded and the player has to press again.
    if (code == ImCode::NotLoggedIn) {
        AlertPanel::Instance()->ForceShowAlert("重新登陆中..");
        reloginAsked = true;
        // The callback is set before Login is called, so that even a quick answer arrives here.
        service->SetLoginCallBack(Bind<&UIChatRoom::LoginCallBack>(this));
        const Ref<ChatImUserModel> user = UserDataManager::Instance()->GetCurrentUserModel();
        const Ref<ChatMgr> chat = ChatMgr::singleton();
        // The account's own token, as at every login; no built-in password.
        service->Login(user ? user->userName : std::string(), chat ? chat->ChatToken() : std::string());
    }
    return code;
}

// Hands the login slot back first and then passes the answer on to ChatMgr, whatever the code.
// Only a success sets relogined.
void UIChatRoom::LoginCallBack(ImCode code, const std::string& userId) {
    // One answer, which the chat manager hears too; then the slot is its own again.
    GiveLoginSlotBack();
    if (const Ref<ChatMgr> chat = ChatMgr::singleton())
        chat->LoginCallBack(code, userId);
    reloginAsked = false;
    if (code != ImCode::Success) {
        AlertPanel::Instance()->ShowAlert("IM重新登陆失败:" + EnumName(code));
        return;
    }
    AlertPanel::Instance()->ShowAlert("IM重新登陆成功");
    relogined = true;
}

// The flag is cleared in every case; the callback changes only when both the service and the
// manager exist.
void UIChatRoom::GiveLoginSlotBack() {
    reloginAsked = false;
    if (const Ref<ChatImService> service = ChatImService::Current())
        if (const Ref<ChatMgr> chat = ChatMgr::singleton())
            service->SetLoginCallBack(Bind<&ChatMgr::LoginCallBack>(chat.get()));
}

// Ends the recording and, if that succeeds, shows a bubble at once without waiting for the upload.
// OnSendMyVoiceMessageCallback later brings the result under the same request id.
void UIChatRoom::SendVoiceMessageNow() {
    const ImCode code = ChatImService::Instance()->StopRecordAudioMessageAndSend();
    MyLog::Log("StopRecordAudioMessageAndSend:" + EnumName(code));
    if (code != ImCode::Success) {
        AlertPanel::Instance()->ForceShowAlert(EnumName(code));
        return;
    }
    if (lastSendingModel)
        ShowMyMessageSending(lastSendingModel->MessageUserName, lastSendingModel->MessageIsPrivate,
                             lastSendingModel->RequestId);
}

void UIChatRoom::CancelVoiceMessage() {
    ChatImService::Instance()->CanelRecordAudioMessage();
}

// The message is a placeholder: empty path, empty text and duration 0, since these are known only
// when the callback comes.
void UIChatRoom::ShowMyMessageSending(const std::string& userName, bool isPrivate, uint64_t requestId) {
    AddMessageToView(ChatImService::Instance()->GetVoiceMessageObj(userName, "", "", isPrivate, requestId, 0));
}

// Turns the result of a send into a message for the view. The request id leads to the stored
// target; an id without a record is logged and dropped. A failure carries no path or text and is
// marked by IsFailed, a success carries the path, text and duration.
void UIChatRoom::OnSendMyVoiceMessageCallback(const Ref<IMReciveSelfAudioModel>& sent) {
    const VoiceMessageSendQuen* record = voiceMessageSendingList.Find(sent->iRequstId);
    if (!record) {
        MyLog::Log("can't find message sending info:{0}", sent->iRequstId);
        return;
    }
    const Ref<ChatImService> service = ChatImService::Instance();
    if (sent->errorCode != ImCode::Success) {
        MyLog::Log("OnSendMyVoiceMessageCallback error:" + EnumName(sent->errorCode));
        const Ref<MessageModel> failed =
            service->GetVoiceMessageObj(record->MessageUserName, "", "", record->MessageIsPrivate, sent->iRequstId, 0);
        failed->IsFailed = true;
        AddMessageToView(failed);
    } else {
        MyLog::Log("OnSendMyVoiceMessageCallback success:" + EnumName(sent->errorCode));
        AddMessageToView(service->GetVoiceMessageObj(record->MessageUserName, sent->audioPath, sent->textMsg,
                                                     record->MessageIsPrivate, sent->iRequstId, sent->duration));
    }
    // Removed last because record points at this entry and is read in both branches above.
    voiceMessageSendingList.Remove(sent->iRequstId);
}

// Each call makes a new name, since DownloadVoice uses the path as a key: two downloads with one
// path would share an entry.
std::string UIChatRoom::GetUniqAudioPath() const {
    // The joined path as it is: a path with "\" in it would name a file in the working folder.
    return audioDownloadPath + "/" + Guid::NewGuid().ToString("N") + ".wav";
}

void UIChatRoom::DownloadVoice(const Ref<MessageModel>& msg) {
    const std::string path = GetUniqAudioPath();
    // The entry is stored before the download starts, so that the answer finds its message however
    // soon it comes.
    voiceMessageDownloadCache.Set(path, msg);
    ChatImService::Instance()->DownloadVoice(msg->Message->requestId, path);
}

// The save path, not the request id, leads back to the waiting message. The message gets its
// AudioFilePath before it goes to the view again.
void UIChatRoom::OnVoiceDownload(uint64_t, ImCode errorcode, const std::string& strSavePath) {
    if (errorcode != ImCode::Success) {
        MyLog::Log("download audio file fail:" + EnumName(errorcode) +
                   (strSavePath.empty() ? std::string() : " " + strSavePath));
        return;
    }
    const Ref<MessageModel> msg = voiceMessageDownloadCache.Get(strSavePath);
    if (!msg) {
        MyLog::Log("can't get origin msg from audio save path:" + strSavePath);
        return;
    }
    msg->AudioFilePath = strSavePath;
    voiceMessageDownloadCache.Remove(strSavePath);
    AddMessageToView(msg);
}

// With isOverwriteAll the present voice stops, the queue is emptied and this item plays at once;
// without it the item waits behind the others. An item of another type adds nothing.
void UIChatRoom::AddToVoiceQuen(MsgItemInterface* item, bool isOverwriteAll) {
    if (isOverwriteAll)
        StopAndClearQuen();
    // The queue holds weak references, so it does not keep a bubble alive; CheckAndPlayVoiceInQuen
    // drops those that are gone.
    if (auto* bubble = dynamic_cast<IMMessageItemBehaviour*>(item))
        voiceMsgItemQuen.Add(Weak<Object>(Ref<Object>(bubble)));
    CheckAndPlayVoiceInQuen();
}

// The routine is stopped as well as the sound, because it would otherwise wake after its wait and
// start the next voice. With lastCrotine null the queue can start afresh.
void UIChatRoom::StopAndClearQuen() {
    if (lastCrotine)
        StopRoutine(lastCrotine);
    lastCrotine = nullptr;
    if (audioSource)
        audioSource->Stop();
    voiceMsgItemQuen.Clear();
}

void UIChatRoom::CheckAndPlayVoiceInQuen() {
    // lastCrotine also covers the gap after a clip, when the source is already silent but the next
    // voice must still wait.
    if ((audioSource && audioSource->isPlaying()) || voiceMsgItemQuen.IsEmpty() || lastCrotine)
        return;
    const Ref<IMMessageItemBehaviour> next = As<IMMessageItemBehaviour>(voiceMsgItemQuen.First().Lock());
    // A bubble destroyed while waiting is taken out and the next one tried, until a live one is
    // found or the queue is empty.
    if (!next) {
        voiceMsgItemQuen.RemoveAt(0);
        return CheckAndPlayVoiceInQuen();
    }
    if (audioSource) {
        audioSource->sound = next->GetVoiceClip();
        audioSource->Play();
    }
    // The entry is still at the front here; the routine takes it out.
    lastCrotine = StartRoutine(MakeCheckVoiceQuenScedule());
}

// Follows one voice: takes it from the queue, shows its play status, waits for its length and the
// gap, then looks for the next. A clip of 4 seconds holds the queue for 4.3 seconds; without a
// clip only the gap passes.
Routine UIChatRoom::MakeCheckVoiceQuenScedule() {
    const Ref<IMMessageItemBehaviour> playing =
        voiceMsgItemQuen.IsEmpty() ? nullptr : As<IMMessageItemBehaviour>(voiceMsgItemQuen.First().Lock());
    if (!voiceMsgItemQuen.IsEmpty())
        voiceMsgItemQuen.RemoveAt(0);
    if (playing) {
        playing->ShowVoicePlayStatus();
        if (const Ref<Sound> clip = playing->GetVoiceClip())
            co_await Seconds(clip->length);
    }
    co_await Seconds(QueueGapSeconds);
    // Must be cleared before the check, which returns at once while a routine is noted.
    lastCrotine = nullptr;
    CheckAndPlayVoiceInQuen();
}

// Sets automatic play for the channel now open; an index outside the list changes nothing.
void UIChatRoom::SwitchCurrentChannelVoicePlayModel(bool isOn) {
    if (autoPlayChanels.HasIndex(currentIndex))
        autoPlayChanels[currentIndex] = isOn;
}

} // namespace game::chat

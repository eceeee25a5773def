#include "standin/im/ImService.h"

#include "base/File.h"
#include "framework/time/Clock.h"
#include "net/registry/RemoteRegistry.h"
#include "records/im/Remote.h"

namespace game::standin {
namespace {

using namespace im;

Ref<RemoteRegistry> LoadRegistry(const std::string& contentFolder) {
    const Ref<RemoteRegistry> registry = New<RemoteRegistry>();
    registry->LoadAndInit(File::ReadText(contentFolder + "/Public/NetType.bytes"));
    return registry;
}

int NowSeconds() {
    return static_cast<int>((Clock::Current().LocalNow().ToUniversalTime() - DateTime::UnixEpoch).ticks() /
                            TimeSpan::TicksPerSecond);
}

} // namespace

ImService::ImService(const std::string& contentFolder, int port, std::string appKey)
    : registry(LoadRegistry(contentFolder)), gate(registry, port), appKey(std::move(appKey)) {
    gate.recordCalls = true;
    Bind();
}

void ImService::Poll() {
    gate.Poll();
    List<std::function<void()>> due = std::move(later);
    later.Clear();
    for (const auto& work : due)
        work();
    if (!due.IsEmpty())
        gate.Poll();
}

std::string ImService::IssueToken(const std::string& accountId) {
    std::string token = "im-" + std::to_string(nextToken++) + "-" + std::to_string(NowSeconds() % 100000);
    tokens.Set(accountId, token);
    return token;
}

std::string ImService::PairKey(const std::string& a, const std::string& b) {
    return a < b ? a + "|" + b : b + "|" + a;
}

const List<Ref<ImMessage>>& ImService::Room(const std::string& room) {
    return rooms.GetOrAdd(room);
}

const List<Ref<ImMessage>>& ImService::Conversation(const std::string& a, const std::string& b) {
    return conversations.GetOrAdd(PairKey(a, b));
}

void ImService::AnswerFirstText(const std::string& replier, const std::string& text) {
    firstAnswers.Set(replier, text);
}

Ref<ImMessage> ImService::Compose(ImChatType chatType, const std::string& sender, const std::string& receiver,
                                  const std::string& content, ImBodyType body) {
    const auto message = New<ImMessage>();
    message->chatType = chatType;
    message->bodyType = body;
    message->senderId = sender;
    message->receiverId = receiver;
    message->requestId = nextRequest++;
    message->createTime = NowSeconds();
    message->content = content;
    return message;
}

Ref<ImMessage> ImService::Post(ImChatType chatType, const std::string& sender, const std::string& receiver,
                               const std::string& content, ImBodyType body) {
    const Ref<ImMessage> message = Compose(chatType, sender, receiver, content, body);
    Store(message);
    Deliver(message);
    return message;
}

Ref<ImMessage> ImService::PostVoice(ImChatType chatType, const std::string& sender, const std::string& receiver,
                                    Bytes wav, int seconds, const std::string& text) {
    const Ref<ImMessage> message = Compose(chatType, sender, receiver, text, ImBodyType::Voice);
    message->duration = seconds;
    voices.Set(message->requestId, std::move(wav));
    Store(message);
    Deliver(message);
    return message;
}

void ImService::Store(const Ref<ImMessage>& message) {
    List<Ref<ImMessage>>& kept = message->chatType == ImChatType::Room
                                     ? rooms.GetOrAdd(message->receiverId)
                                     : conversations.GetOrAdd(PairKey(message->senderId, message->receiverId));
    kept.Add(message);
    if (kept.Count() > Kept)
        kept.RemoveRange(0, kept.Count() - Kept);
    if (message->chatType == ImChatType::Private) {
        AddContact(message->senderId, message->receiverId);
        AddContact(message->receiverId, message->senderId);
    }
}

void ImService::AddContact(const std::string& owner, const std::string& partner) {
    if (owner == partner)
        return;
    List<std::string>& list = contacts.GetOrAdd(owner);
    list.Remove(partner);
    list.Insert(0, partner);
}

bool ImService::Blocks(const std::string& sender) const {
    const Set<std::string>* blocked = blocks.Find(account);
    return blocked && blocked->Contains(sender);
}

void ImService::Deliver(const Ref<ImMessage>& message) {
    if (account.empty() || message->senderId == account || Blocks(message->senderId))
        return;
    if (message->chatType == ImChatType::Room) {
        if (!joined.Contains(message->receiverId) || !autoRecv.Contains(message->receiverId))
            return; // kept for the room's history
    } else if (message->receiverId != account) {
        return;
    }
    gate.Push(IImClient::Receive, message);
}

List<Ref<ImMessage>> ImService::Visible(const List<Ref<ImMessage>>& messages, int count) const {
    List<Ref<ImMessage>> shown =
        messages.FindAll([this](const Ref<ImMessage>& each) { return !Blocks(each->senderId); });
    if (count >= 0 && shown.Count() > count)
        shown.RemoveRange(0, shown.Count() - count);
    return shown;
}

ImCode ImService::CheckSender() const {
    if (account.empty())
        return ImCode::NotLoggedIn;
    if (forbidUntil > static_cast<uint64_t>(NowSeconds()))
        return ImCode::ForbidSpeak;
    return ImCode::Success;
}

Ref<ImSendResult> ImService::Accept(const Ref<ImMessage>& message) {
    const auto result = New<ImSendResult>();
    result->requestId = message ? message->requestId : 0;
    result->code = message ? CheckSender() : ImCode::Failed;
    if (result->code == ImCode::ForbidSpeak) {
        result->forbidEndTime = forbidUntil;
        result->isForbidRoom = message->chatType == ImChatType::Room;
    }
    if (result->code != ImCode::Success)
        return result;
    // The chat kind comes from the client: a kind that the service does not know is kept nowhere.
    if (message->chatType != ImChatType::Private && message->chatType != ImChatType::Room) {
        result->code = ImCode::Failed;
        return result;
    }
    if (message->chatType == ImChatType::Room && !joined.Contains(message->receiverId)) {
        result->code = ImCode::Failed;
        return result;
    }
    // The service, not the client, says who sent it, when, and under which id it is kept: clients count their
    // requests afresh each run, so their ids name no message for good. The answer keeps the client's id.
    message->requestId = nextRequest++;
    message->senderId = account;
    message->createTime = NowSeconds();
    result->sendTime = static_cast<uint32_t>(message->createTime);
    Store(message);
    return result;
}

void ImService::Bind() {
    gate.On(IImServer::Init, [this](const std::string& key, int) {
        initialised = !appKey.empty() && key == appKey;
        return initialised ? ImCode::Success : ImCode::Failed;
    });
    gate.On(IImServer::Login, [this](const std::string& user, const std::string& token) {
        if (!initialised)
            return ImCode::Failed;
        const std::string* issued = tokens.Find(user);
        if (user.empty() || !issued || token.empty() || *issued != token)
            return ImCode::TokenInvalid;
        if (!account.empty())
            return ImCode::AlreadyLoggedIn;
        account = user;
        return ImCode::Success;
    });
    gate.On(IImServer::Logout, [this] {
        if (account.empty())
            return ImCode::NotLoggedIn;
        account.clear();
        joined = {};
        autoRecv = {};
        return ImCode::Success;
    });
    gate.On(IImServer::JoinRoom, [this](const std::string& room) {
        if (account.empty())
            return ImCode::NotLoggedIn;
        if (room.empty())
            return ImCode::Failed;
        joined.Add(room);
        return ImCode::Success;
    });
    gate.On(IImServer::LeaveRoom, [this](const std::string& room) {
        if (account.empty())
            return ImCode::NotLoggedIn;
        autoRecv.Remove(room);
        return joined.Remove(room) ? ImCode::Success : ImCode::Failed;
    });
    gate.On(IImServer::LeaveAllRooms, [this] {
        if (account.empty())
            return ImCode::NotLoggedIn;
        joined = {};
        autoRecv = {};
        return ImCode::Success;
    });
    gate.On(IImServer::Send, [this](const Ref<ImMessage>& message) {
        const Ref<ImSendResult> result = Accept(message);
        if (result->code != ImCode::Success || message->chatType != ImChatType::Private)
            return result;
        const std::string* answer = firstAnswers.Find(message->receiverId);
        if (answer && message->bodyType == ImBodyType::Text) {
            const std::string replier = message->receiverId;
            const std::string text = *answer;
            firstAnswers.Remove(replier);
            const std::string to = account;
            later.Add([this, replier, to, text] { Post(ImChatType::Private, replier, to, text); });
        }
        return result;
    });
    gate.On(IImServer::SendVoice, [this](const Ref<ImMessage>& message, const Bytes& wav, bool speechToText) {
        if (message) {
            message->bodyType = ImBodyType::Voice;
            message->content = speechToText ? "Hello there" : "";
        }
        const Ref<ImSendResult> result = Accept(message);
        if (result->code == ImCode::Success) {
            voices.Set(message->requestId, wav);
            result->text = message->content;
            result->duration = message->duration;
        }
        return result;
    });
    gate.On(IImServer::RoomHistory, [this](const std::string& room, int count) {
        const auto history = New<ImHistory>();
        history->targetId = room;
        if (account.empty())
            history->code = ImCode::NotLoggedIn;
        else
            history->messages = Visible(rooms.GetOrAdd(room), count);
        return history;
    });
    gate.On(IImServer::LocalHistory, [this](const std::string& target, ImChatType chatType, int count) {
        const auto history = New<ImHistory>();
        history->targetId = target;
        if (account.empty())
            history->code = ImCode::NotLoggedIn;
        else
            history->messages = Visible(chatType == ImChatType::Room ? rooms.GetOrAdd(target)
                                                                     : conversations.GetOrAdd(PairKey(account, target)),
                                        count);
        return history;
    });
    gate.On(IImServer::DeleteConversation, [this](const std::string& user, const List<uint64_t>& kept) {
        if (account.empty())
            return ImCode::NotLoggedIn;
        conversations.GetOrAdd(PairKey(account, user)).RemoveAll([&](const Ref<ImMessage>& each) {
            return !kept.Contains(each->requestId);
        });
        if (kept.IsEmpty())
            contacts.GetOrAdd(account).Remove(user);
        return ImCode::Success;
    });
    gate.On(IImServer::Contacts, [this] {
        List<NullableString> list;
        if (!account.empty())
            for (const std::string& each : contacts.GetOrAdd(account))
                list.Add(each);
        return list;
    });
    gate.On(IImServer::BlockUser, [this](const std::string& user, bool block) {
        if (account.empty())
            return ImCode::NotLoggedIn;
        Set<std::string>& blocked = blocks.GetOrAdd(account);
        block ? blocked.Add(user) : blocked.Remove(user);
        return ImCode::Success;
    });
    gate.On(IImServer::UserStatus, [this](const std::string& user) {
        const auto status = New<ImStatus>();
        status->userId = user;
        if (account.empty())
            status->code = ImCode::NotLoggedIn;
        status->status = user == account || online.Contains(user) ? ImUserStatus::Online : ImUserStatus::Offline;
        return status;
    });
    gate.On(IImServer::SetAutoRecv, [this](const List<NullableString>& list, bool on) {
        if (account.empty())
            return ImCode::NotLoggedIn;
        for (const NullableString& room : list)
            on ? autoRecv.Add(room.str()) : autoRecv.Remove(room.str());
        return ImCode::Success;
    });
    gate.On(IImServer::Download, [this](uint64_t requestId) {
        const auto voice = New<ImVoice>();
        if (account.empty())
            voice->code = ImCode::NotLoggedIn;
        else if (const Bytes* wav = voices.Find(requestId))
            voice->wav = *wav;
        else
            voice->code = ImCode::Failed;
        return voice;
    });
    gate.On(IImServer::Pause, [this](bool) { return account.empty() ? ImCode::NotLoggedIn : ImCode::Success; });
    gate.On(IImServer::Translate, [](const std::string& text, const std::string& language) {
        const auto translation = New<ImTranslation>();
        if (text.empty())
            translation->code = ImCode::Failed;
        else
            translation->text = language + ": " + text;
        return translation;
    });
}

} // namespace game::standin

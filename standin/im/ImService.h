#pragma once

// The messaging service on loopback: accounts with the tokens that the game server issues, rooms, the last ten
// messages of each room and each conversation, voices, contacts and blocks. It speaks the gate's frames on a port of
// its own and is polled with the gate's stand-in (`server.gate.onPoll`), so tests script it like the gate:
//
//     im->Post(im->Room("0_1"), asterId, "hello");      // a message from someone else
//     im->forbidUntil = 1735689600;                      // the account is muted
//     im->gate.CallsOf(IImServer::Send);
//
// It serves one client link at a time; the account that logged in on it sends, and it sets each message's sender and
// time.

#include "base/Dict.h"
#include "base/List.h"
#include "base/Set.h"
#include "records/im/ImData.h"
#include "standin/gate/Gate.h"

#include <functional>
#include <string>

namespace game::standin {

class ImService final : public Object {
public:
    static constexpr int Kept = 10;

    /// Port 0 lets the system choose. The key is the application's, which Init must bring.
    ImService(const std::string& contentFolder, int port, std::string appKey);

    int port() const { return gate.port(); }
    void Poll();

    /// A fresh token for the account; the earlier one is no good any more.
    std::string IssueToken(const std::string& account);
    /// Stores a message of `sender` and hands it to the account, as the service does for a send.
    Ref<im::ImMessage> Post(im::ImChatType chatType, const std::string& sender, const std::string& receiver,
                            const std::string& content, im::ImBodyType body = im::ImBodyType::Text);
    /// A voice of `sender`, of that many seconds, with the WAV's bytes.
    Ref<im::ImMessage> PostVoice(im::ImChatType chatType, const std::string& sender, const std::string& receiver,
                                 Bytes wav, int seconds, const std::string& text = "");
    /// Messages of a room, or of the conversation of two accounts, oldest first.
    const List<Ref<im::ImMessage>>& Room(const std::string& room);
    const List<Ref<im::ImMessage>>& Conversation(const std::string& a, const std::string& b);
    /// `replier` answers the first private text that the account sends it, once, with `text`.
    void AnswerFirstText(const std::string& replier, const std::string& text);

    const Ref<RemoteRegistry> registry;
    Gate gate;
    /// The account logged in on the link, or empty.
    std::string account;
    bool initialised = false;
    Set<std::string> joined;
    Set<std::string> autoRecv;
    /// Per account: those whose messages it does not get.
    Dict<std::string, Set<std::string>> blocks;
    /// Per account: its partners, newest first.
    Dict<std::string, List<std::string>> contacts;
    /// Accounts that count as online besides the one logged in.
    Set<std::string> online;
    /// Seconds since 1970 until which the account may not speak; 0 for none.
    uint64_t forbidUntil = 0;
    /// Every voice's audio, by request id.
    Dict<uint64_t, Bytes> voices;

private:
    static std::string PairKey(const std::string& a, const std::string& b);
    /// A message of `sender` under the next id, sent now; neither stored nor delivered yet.
    Ref<im::ImMessage> Compose(im::ImChatType chatType, const std::string& sender, const std::string& receiver,
                               const std::string& content, im::ImBodyType body);
    void Store(const Ref<im::ImMessage>& message);
    /// Pushes the message to the logged-in account, unless it blocks the sender or it waits for the room.
    void Deliver(const Ref<im::ImMessage>& message);
    bool Blocks(const std::string& sender) const;
    List<Ref<im::ImMessage>> Visible(const List<Ref<im::ImMessage>>& messages, int count) const;
    void AddContact(const std::string& owner, const std::string& partner);
    im::ImCode CheckSender() const;
    /// Checks and keeps a message that the account sends: one of a chat kind other than private or room, or to a room
    /// that the account has not joined, is refused.
    Ref<im::ImSendResult> Accept(const Ref<im::ImMessage>& message);
    void Bind();

    const std::string appKey;
    Dict<std::string, std::string> tokens;
    Dict<std::string, List<Ref<im::ImMessage>>> rooms;
    Dict<std::string, List<Ref<im::ImMessage>>> conversations;
    Dict<std::string, std::string> firstAnswers;
    /// Work for the next poll, after the answers of this one.
    List<std::function<void()>> later;
    uint64_t nextRequest = 1ULL << 40;
    int nextToken = 1;
};

} // namespace game::standin

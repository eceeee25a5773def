#pragma once

// The game server's side of chat: the chat account ("1_" and the player's GUID with "_"), a fresh token at each
// login that the messaging service then accepts, and the rooms world "0_1", System "1_1" and Team "3_1", then the
// guild's room "2_" and the guild's number while the player is in a guild. When the player joins, leaves or changes
// guild after the chat login, the room change is pushed. Players are looked up among the samples of the friends' and
// the guilds' stand-ins.
//
// The messaging service runs only once it is started: without it every token is empty, and the client stays out of
// chat. `StartIm` seeds world with three texts from Aster and Briar, a tip, an emotion, the player's own text of today,
// which the chat's counters count (a character made before it starts, by `GameServer::MakeNewCharacter`, has none),
// and a voice of one second, the rooms of SilverOaks and EmberWatch with a text each, and gives the
// player two private messages from Aster, who answers the first private text once. The first thanks the player for
// yesterday's help, so a character made today has only the second; none is dated before the character was named.

#include "records/chat/ChatData.h"
#include "standin/im/ImService.h"
#include "standin/server/Answers.h"

namespace game::standin {

class ChatAnswers final : public Answers {
public:
    explicit ChatAnswers(GameServer& server);

    /// Serves the messaging service on that port (0 for a free one) and fills it with the samples.
    Ref<ImService> StartIm(int port);
    /// The client's account at the messaging service.
    std::string Account() const;
    /// The room of the player's guild; empty without one.
    std::string GuildRoom() const;
    /// The chat id of a sample player, by name.
    std::string IdOf(const std::string& name) const;
    static std::string ChatIdOf(const PlayerInfo& player);

    Ref<ImService> im;
    List<Ref<chat::ChannelInfo>> rooms;
    /// The application key of the content's texts.
    std::string appKey;

private:
    /// Pushes the guild room's change once the client has logged in to chat.
    void TellGuildRoom();

    Ref<PlayerInfo> FindPlayer(Guid guid) const;
    Ref<chat::GetChatUserData> UserData(const std::string& chatUid) const;

    /// The guild room the client was last told of, once it has logged in to chat.
    std::optional<std::string> toldGuildRoom;
};

} // namespace game::standin

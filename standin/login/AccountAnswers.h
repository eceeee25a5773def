#pragma once

#include "base/Event.h"
#include "standin/server/Answers.h"

namespace game {
class CreatePlayerResult;
}

namespace game::standin {

/// The gate's side of the handshake, and the creation of a character. The stand-in has one player, which belongs to the
/// account that created it last; a name that the name rules refuse creates none.
class AccountAnswers final : public Answers {
public:
    explicit AccountAnswers(GameServer& server);

    /// What the login service hands out, and the gate asks for.
    static std::string TokenOf(const std::string& account) { return "session-of-" + account; }

    /// Gives the player to that account.
    void GiveCharacter(const std::string& account);

    Event<const PlayerInfo&> onCharacterGiven;

private:
    void Verify(const Dict<std::string, std::string>& values);
    Ref<CreatePlayerResult> CreatePlayer(const std::string& name, int displayId);

    std::string verifiedAccount;
    std::optional<std::string> owner;
};

} // namespace game::standin

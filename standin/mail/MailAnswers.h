#pragma once

#include "records/mail/Remote.h"
#include "records/reward/Reward.h"
#include "standin/server/Answers.h"

namespace game::standin {

/// Four mails: one unread with rewards, one read whose rewards wait, one read without any, and one unread that expires
/// in a day. The server deletes only what the player has handled.
class MailAnswers final : public Answers {
public:
    explicit MailAnswers(GameServer& server);

    void BeforeSelection() override;
    void PushOnSelection() override;
    /// Every mail was sent as the character was named, and none has been opened.
    void OnNewCharacter(DateTime named) override;

    /// M1 to M4, in that order.
    List<Ref<mail::SendClientMail>> Samples() const;
    Ref<mail::SendClientMail> Find(Guid guid) const;
    /// Sends the player a new mail, which keeps for a week, with those rewards waiting in it.
    Ref<mail::SendClientMail> Send(const std::string& title, const std::string& text, const List<Reward>& rewards);

    Dict<Guid, Ref<mail::SendClientMail>> mails;

private:
    int Fetch(Guid guid);

    /// The reward rows of the sample mails, until the first selection fills them in.
    Dict<Guid, int> sampleRewards;
};

} // namespace game::standin

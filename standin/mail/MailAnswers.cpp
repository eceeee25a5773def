/*
 * Keeps the player's mails in one dictionary and answers the gate's calls to read, fetch and
 * delete them. The constructor writes the sample mails without their rewards, which
 * BeforeSelection fills in before PushOnSelection sends the dictionary to the client. A mail's
 * state lies in its two flags, opened and fetched, together with its end time; the handlers change
 * the flags in place, and rewards are weighed by RewardAnswers before a mail is marked as fetched.
 */
#include "standin/mail/MailAnswers.h"

#include "base/Format.h"
#include "framework/time/Clock.h"
#include "standin/reward/RewardAnswers.h"

namespace game::standin {
namespace {

using mail::FatchMailResultData;
using mail::IMailClient;
using mail::IMailServer;
using mail::MailInfo;
using mail::SendClientMail;

// The codes that Fetch returns; a fetch of all mails also reports Refused when at least one mail
// had to stay.
constexpr int Granted = 0;
constexpr int NoLongerValid = 2;
constexpr int Refused = 3;
constexpr const char* Sender = "The quartermaster";
const TimeSpan Keeps = TimeSpan::FromDays(7);

bool HasReward(const SendClientMail& mail) {
    return mail.data->mRewards->Count() > 0;
}

/// A mail whose time is up keeps its attachments.
bool Expired(const SendClientMail& mail) {
    return mail.end_time <= Clock::Current().LocalNow();
}

// Opening is enough for a mail without rewards; one with rewards must also be fetched. So the
// second sample, opened with its rewards waiting, survives a deletion, and the third, a plain note
// already read, does not.
bool IsHandled(const SendClientMail& mail) {
    return mail.has_open && (!HasReward(mail) || mail.isFatch);
}

} // namespace

MailAnswers::MailAnswers(GameServer& server) : Answers(server) {
    const DateTime now = Clock::Current().LocalNow();
    // The number becomes the guid's last twelve digits, 1 giving 000000000001. The time left
    // counts from now, not from the sending: the first mail, sent a day ago with seven days left,
    // has a span of eight. A reward id of 0 means no rewards.
    const auto add = [&](int n, std::string title, std::string text, DateTime sent, TimeSpan left, bool read,
                         int rewardId) {
        const auto mail = New<SendClientMail>();
        mail->guid = Guid::Parse(Format("00000032-0000-4000-8000-{0:D12}", n));
        mail->create_time = sent;
        mail->end_time = now + left;
        mail->has_open = read;
        mail->data = New<MailInfo>();
        mail->data->title = std::move(title);
        mail->data->content = std::move(text);
        mail->data->senderName = Sender;
        mails.Add(mail->guid, mail);
        if (rewardId != 0)
            sampleRewards.Add(mail->guid, rewardId);
    };
    add(1, "Welcome gifts", "A few things for the road, with the compliments of the terrace.", now.AddDays(-1), Keeps,
        false, 1);
    add(2, "For your first climb", "The keeper of the tower sends these for a good start.", now.AddHours(-2), Keeps,
        true, 2);
    add(3, "A note from the keeper", "The lamps of the terrace are lit at dusk. Mind the steps.", now.AddHours(-1),
        Keeps, true, 0);
    add(4, "The festival is near", "Tickets for the lantern festival go fast. This offer ends tomorrow.",
        now.AddHours(-3), TimeSpan::FromHours(23) + TimeSpan::FromMinutes(5) + TimeSpan::FromSeconds(9), false, 0);

    gate.On(IMailServer::ReadMail, [this](Guid guid) {
        const Ref<SendClientMail> mail = Find(guid);
        if (mail)
            mail->has_open = true;
        return static_cast<bool>(mail);
    });
    gate.On(IMailServer::GetEmailReward, [this](Guid guid) { return Fetch(guid); });
    gate.On(IMailServer::GetAllEmailReward, [this] {
        const auto answer = New<FatchMailResultData>();
        const Ref<RewardAnswers> rewards = this->server.Get<RewardAnswers>();
        // Each mail is weighed with the ones fetched before it; one whose rewards would not be booked whole stays.
        List<Reward> fetched;
        for (const auto& [guid, mail] : mails) {
            if (!HasReward(*mail) || mail->isFatch || Expired(*mail))
                continue;
            // Weighed on a copy, so a refused mail leaves the running list as it was and a smaller
            // one after it can still be fetched.
            List<Reward> with = fetched;
            with.AddRange(mail->data->mRewards->rewards);
            if (!rewards->Fits(with)) {
                answer->result = Refused;
                continue;
            }
            fetched = std::move(with);
            mail->has_open = mail->isFatch = true;
            rewards->Book(mail->data->mRewards->rewards);
            answer->guids.Add(guid);
        }
        return answer;
    });
    gate.On(IMailServer::DeleteAlreadyRead, [this] {
        // The guids are gathered first, since removing a mail inside the loop would change the
        // dictionary while it is being walked. The client gets the same list back.
        List<Guid> deleted;
        for (const auto& [guid, mail] : mails)
            if (IsHandled(*mail))
                deleted.Add(guid);
        for (const Guid guid : deleted)
            mails.Remove(guid);
        return deleted;
    });
}

void MailAnswers::BeforeSelection() {
    // The sample mails' rows are read once every feature has said what its books hold, as a grant reads them: a bad
    // cell is left out with a line, and the stand-in starts with the rest.
    const Ref<RewardAnswers> rewards = server.Get<RewardAnswers>();
    // Until this has run, the sample mails count as having no rewards, and fetching one gives
    // NoLongerValid. The list is cleared afterwards, so a later selection does not add the same
    // rewards again.
    for (const auto& [guid, rewardId] : sampleRewards)
        if (const Ref<SendClientMail> mail = Find(guid))
            rewards->Combine(*mail->data->mRewards, rewards->RewardsAtTurn(rewardId));
    sampleRewards.Clear();
}

// Resets every mail held, those from Send included, so rewards already fetched can be fetched
// again. The end times stay as they were.
void MailAnswers::OnNewCharacter(DateTime named) {
    for (const auto& [guid, mail] : mails) {
        mail->create_time = named;
        mail->has_open = mail->isFatch = false;
    }
}

void MailAnswers::PushOnSelection() {
    gate.Push(IMailClient::InitAllEmails, mails);
}

List<Ref<SendClientMail>> MailAnswers::Samples() const {
    List<Ref<SendClientMail>> all;
    for (const auto& [guid, mail] : mails)
        all.Add(mail);
    return all;
}

Ref<SendClientMail> MailAnswers::Find(Guid guid) const {
    return mails.Get(guid);
}

Ref<SendClientMail> MailAnswers::Send(const std::string& title, const std::string& text, const List<Reward>& rewards) {
    const DateTime now = Clock::Current().LocalNow();
    const auto mail = New<SendClientMail>();
    mail->guid = Guid::NewGuid();
    mail->create_time = now;
    mail->end_time = now + Keeps;
    mail->data = New<MailInfo>();
    mail->data->title = title;
    mail->data->content = text;
    mail->data->senderName = Sender;
    // The rewards go in before the push, so the mail that is announced already carries them.
    server.Get<RewardAnswers>()->Combine(*mail->data->mRewards, rewards);
    mails.Add(mail->guid, mail);
    gate.Push(IMailClient::updateNewEamil, {mail});
    return mail;
}

int MailAnswers::Fetch(Guid guid) {
    const Ref<SendClientMail> mail = Find(guid);
    if (!mail || !HasReward(*mail) || mail->isFatch || Expired(*mail))
        return NoLongerValid;
    // A refusal comes before the flags change, so the mail stays as it was and can be fetched
    // later, as long as it has not expired.
    if (!server.Get<RewardAnswers>()->Fits(mail->data->mRewards->rewards))
        return Refused;
    // Both flags are set, so the mail now counts as handled and can be deleted even if it was
    // never opened; a second fetch gets NoLongerValid.
    mail->has_open = mail->isFatch = true;
    server.Get<RewardAnswers>()->Grant(mail->data->mRewards->rewards);
    return Granted;
}

} // namespace game::standin

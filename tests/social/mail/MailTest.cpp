#include "engine/canvas/text/Label.h"
#include "framework/time/TimeMgr.h"
#include "records/backpack/Enums.h"
#include "records/login/Remote.h"
#include "records/mail/Remote.h"
#include "shell/player/Player.h"
#include "social/mail/MailLogic.h"
#include "social/mail/Tables.h"
#include "social/mail/ui/MailUI.h"
#include "standin/mail/MailAnswers.h"
#include "tests/shell/support/GameTest.h"
#include "tests/shell/support/Ledger.h"
#include "tests/ui/support/Drawn.h"

#include <gmock/gmock.h>

#include <limits>

namespace game::mail {
namespace {

using testing::ElementsAre;

class MailTest : public GameTest {
protected:
    // A hidden badge reads as an empty string, so one comparison covers both whether it shows and
    // its number.
    static std::string Badge() { return IsShown("notReadMailRoot") ? TextOf("notReadMailCount") : ""; }
    static List<Ref<Node>> Rows() {
        List<Ref<Node>> rows;
        while (const Ref<Node> row = autopilot::Find(Format("MailUI/item{0}", rows.Count())))
            rows.Add(row);
        return rows;
    }
    void TapRow(int index) {
        WaitOutClickBlock();
        TapAt(autopilot::TapPoint(Rows()[index]).value());
    }
    static Ref<MailMgr> Box() { return MailLogic::singleton()->mailMgr; }
    static DateTime Now() { return TimeMgr::singleton()->Now(); }

    // The guid is n padded to twelve digits, so 7 ends in 000000000007, and two mails of one
    // mailbox need different numbers. The end is counted from the client's present time, and a
    // mail made with a reward has it still to be fetched.
    Ref<SendClientMail> Mail(int n, TimeSpan left, bool read, bool withReward) {
        const auto mail = New<SendClientMail>();
        mail->guid = Guid::Parse(Format("00000032-0000-4000-9000-{0:D12}", n));
        mail->create_time = Now();
        mail->end_time = Now() + left;
        mail->has_open = read;
        mail->data = New<MailInfo>();
        mail->data->title = Format("Mail {0}", n);
        if (withReward)
            mail->data->mRewards->Add(Reward{.count = 5});
        return mail;
    }
    void PushMailbox(const List<Ref<SendClientMail>>& mails) {
        Dict<Guid, Ref<SendClientMail>> box;
        for (const Ref<SendClientMail>& mail : mails)
            box.Add(mail->guid, mail);
        gate.Push(IMailClient::InitAllEmails, box);
        Settle();
    }

    // Members are initialised in the order they are declared: the samples come from answers and m1
    // to m4 from the samples, so these lines cannot change places.
    const Ref<standin::MailAnswers> answers = server.Get<standin::MailAnswers>();
    const List<Ref<SendClientMail>> samples = answers->Samples();
    const Ref<SendClientMail> m1 = samples[0], m2 = samples[1], m3 = samples[2], m4 = samples[3];
};

TEST_F(MailTest, ReadsFetchesAndDeletesWhileTheBadgeFollows) {
    EnterGame();
    EXPECT_EQ(Badge(), "3");
    EXPECT_TRUE(MailTable::Find(1) && Mail_s_Table::Find(1)); // carried, though no mail is made from them
    // The clock has moved since the stand-in made its mails: give the last one its time left anew.
    m4->end_time = Now() + TimeSpan::FromHours(23) + TimeSpan::FromMinutes(5) + TimeSpan::FromSeconds(9.5);
    // The client learns of the new end from this push. The half second is slack: the label still
    // reads 09 if up to 0.5 s passes before it is read.
    gate.Push(IMailClient::InitAllEmails, answers->mails);
    Tap("MainUI/Mail");
    Screenshot("MailUI");
    // The samples are not listed in their own order: m4 takes row 1 and the read m3 ends the list,
    // which the row numbers below depend on.
    EXPECT_THAT(TextsOf("MailUI/list/title"), ElementsAre(m1->data->title.str(), m4->data->title.str(),
                                                          m2->data->title.str(), m3->data->title.str()));
    EXPECT_THAT(TextsOf("MailUI/list/left"), ElementsAre("23:05:09"));
    // A read mail fades whole, down to the units of its time left.
    for (const Ref<Label>& label : Rows()[3]->GetAllBelow<Label>())
        EXPECT_NEAR(label->alpha(), 120 / 255.0f, 1e-4) << label->node()->name();
    EXPECT_FLOAT_EQ(Rows()[1]->GetBelow<Label>()->alpha(), 1);

    // m4 has no attachments, so reading it is enough to take it off the count, from 3 to 2. m1,
    // opened next, goes on counting until its attachments are fetched.
    TapRow(1);
    EXPECT_THAT(gate.CallsOf(IMailServer::ReadMail), ElementsAre(std::tuple{m4->guid}));
    EXPECT_EQ(TextOf("mailContent/heading"), m4->data->title.str());
    EXPECT_EQ(Badge(), "2");

    TapRow(0);
    EXPECT_EQ(Badge(), "2");
    Screenshot("MailUI.content");
    Tap("mailContent/Fetch");
    EXPECT_THAT(gate.CallsOf(IMailServer::GetEmailReward), ElementsAre(std::tuple{m1->guid}));
    StepUntil([] { return IsOpen("RewardUI"); });
    EXPECT_EQ(Badge(), "1");
    EXPECT_TRUE(IsShown("mailContent/fetched") && !IsShown("mailContent/Fetch"));
    Tap("RewardUI/Close");

    Tap("MailUI/FetchAll");
    EXPECT_TRUE(IsShown("rewardPanel"));
    Screenshot("MailUI.fetchAll");
    EXPECT_EQ(Badge(), "");
    Tap("rewardPanel/panel");
    EXPECT_FALSE(IsShown("rewardPanel"));

    // m2 is one of the four though this test has not opened it: a mail whose attachments were
    // fetched with the others is deleted too.
    Tap("MailUI/DeleteRead");
    EXPECT_THAT(Tips(), testing::Contains("4 read mails deleted."));
    EXPECT_TRUE(IsShown("MailUI/noMail"));
    EXPECT_TRUE(Rows().IsEmpty());
}

TEST_F(MailTest, CollectingPaysWhatTheMailShowsOnceAndCollectingAllPaysTheRest) {
    EnterGame();
    // Each check of the ledger counts from the one before, so a payment that came too early or
    // twice would show in the next one.
    Ledger ledger(*this);
    Tap("MainUI/Mail");
    TapRow(0); // the welcome gifts
    const Ledger::Changes attached = Ledger::Shown("mailContent/rewards");
    // Two empty lists would also be equal, so the comparisons below mean something only if the
    // mail shows attachments.
    ASSERT_FALSE(attached.empty());
    ledger.ExpectChanged(); // reading pays nothing
    Tap("mailContent/Fetch");
    StepUntil([] { return IsOpen("RewardUI"); });
    EXPECT_EQ(Ledger::Shown("RewardUI/GridTarget"), attached);
    ledger.ExpectChanged(attached);
    Tap("RewardUI/Close");

    Tap("MailUI/FetchAll");
    ASSERT_TRUE(IsShown("rewardPanel"));
    const Ledger::Changes rest = Ledger::Shown("rewardPanel");
    EXPECT_EQ(rest, Ledger::Of(*m2->data->mRewards));
    ledger.ExpectChanged(rest);
    Tap("rewardPanel/panel");
    Tap("MailUI/FetchAll");
    ledger.ExpectChanged();
    ledger.ExpectSameAfterRelogin();
}

TEST_F(MailTest, TheSendDateReadsWithEvenGapsForOneAndTwoDigits) {
    EnterGame();
    const Ref<SendClientMail> early = Mail(1, TimeSpan::FromDays(3), false, false);
    // The dates give 1 and 5 against 12 and 30, the narrow and the wide case. Mail has already set
    // the ends from the present time, so neither mail expires through this change.
    early->create_time = DateTime(2026, 1, 5);
    const Ref<SendClientMail> late = Mail(2, TimeSpan::FromDays(2), false, false);
    late->create_time = DateTime(2026, 12, 30);
    PushMailbox({early, late});
    Tap("MainUI/Mail");
    Step(2);
    for (const Ref<Node>& row : Rows()) {
        List<Rect> parts;
        for (const char* part : {"year", "s1", "month", "s2", "day"})
            parts.Add(DrawnRectOf(*row->FindBelow(part)).value());
        for (int i = 1; i < parts.Count(); ++i) {
            // The space between the right edge of one part and the left edge of the next: with
            // edges at 100 and 103 it is 3, which passes. Zero or less means that the parts touch
            // or overlap.
            const float gap = parts[i].x - parts[i - 1].right();
            EXPECT_GT(gap, 0) << row->name() << " before part " << i;
            EXPECT_LT(gap, 6) << row->name() << " before part " << i;
        }
    }
}

TEST_F(MailTest, FetchAllWithNothingGrantedOrRefused) {
    EnterGame();
    Open(MailUI::UIName);
    gate.On(IMailServer::GetAllEmailReward, [] {
        const auto answer = New<FatchMailResultData>();
        answer->result = 3;
        return answer;
    });
    Tap("MailUI/FetchAll");
    EXPECT_THAT(Tips(), ElementsAre("The rewards cannot be collected now."));
    EXPECT_FALSE(IsShown("rewardPanel"));

    PushMailbox({});
    Tap("MailUI/FetchAll");
    // Still the one call from above: with an empty mailbox the client gives its tip without asking
    // the server.
    EXPECT_EQ(gate.CountOf(IMailServer::GetAllEmailReward), 1);
    EXPECT_THAT(Tips(), testing::Contains("There is nothing to collect."));
}

// A mail whose rewards would take the bag's stack of timber past the largest int is refused whole, alone or among the
// others, with the mail's tip, and stays to be fetched.
TEST_F(MailTest, AMailThatCannotBeGivenWholeIsRefusedAndKept) {
    constexpr int Timber = 2002;
    // One piece of timber in the bag is enough for the refusal, as 1 + 2147483647 does not fit an
    // int. The mail is sent before entering, so the mailbox loaded at the login has it.
    const Ref<SendClientMail> past =
        answers->Send("Spoils", "",
                      {Reward{eRewardType::BackPack, ToNumber(backpack::BackPackEnum::ItemType::Item_Normal), Timber,
                              std::numeric_limits<int>::max()}});
    EnterGame();
    Ledger ledger(*this);
    Open(MailUI::UIName);
    Tap("MailUI/FetchAll");
    EXPECT_THAT(Tips(), ElementsAre("The rewards cannot be collected now."));
    ledger.ExpectChanged(Ledger::Of(*m1->data->mRewards) + Ledger::Of(*m2->data->mRewards));
    EXPECT_FALSE(past->isFatch);
    EXPECT_EQ(Await(Player::Me()->SendR(IMailServer::GetEmailReward, past->guid).task()), 3);
    ledger.ExpectChanged();
    EXPECT_FALSE(past->isFatch);
    ledger.ExpectSameAfterRelogin();
}

TEST_F(MailTest, AReadRefusedByTheServerLeavesTheMailUnread) {
    EnterGame();
    Open(MailUI::UIName);
    // The client waits for the server's yes: on a no, m4 is neither opened nor marked, and the
    // badge keeps its 3.
    gate.Answer(IMailServer::ReadMail, false);
    TapRow(1);
    EXPECT_EQ(Badge(), "3");
    EXPECT_FALSE(IsShown("mailContent"));
    EXPECT_FALSE(Box()->GetEmail(m4->guid)->has_open);
}

TEST_F(MailTest, AnExpiredMailLeavesTheCountOnceAndNoMore) {
    EnterGame();
    const TimeSpan soon = TimeSpan::FromSeconds(2), later = TimeSpan::FromDays(1);
    // All four count at first: three are unread, and fetched is read but has a reward waiting.
    const Ref<SendClientMail> deleted = Mail(1, soon, false, false), read = Mail(2, soon, false, false),
                              fetched = Mail(3, soon, true, true), lasting = Mail(4, later, false, false);
    PushMailbox({deleted, read, fetched, lasting});
    EXPECT_EQ(MailLogic::singleton()->notReadMailCount(), 4);
    EXPECT_EQ(Badge(), "3"); // no count event for a whole mailbox

    StepSeconds(3);
    // Three mails ended after two seconds, which takes 4 to 1. The delete, the read and the fetch
    // that follow name those same three and must not lower the count again.
    EXPECT_EQ(Badge(), "1");
    gate.Push(IMailClient::deleteEamil, deleted->guid);
    Settle();
    Box()->ReadMail(read->guid);
    Box()->GetMailReward(fetched->guid);
    EXPECT_EQ(MailLogic::singleton()->notReadMailCount(), 1);
    ASSERT_EQ(Box()->GetAllEmails().Count(), 1);
    EXPECT_EQ(Box()->GetAllEmails()[0]->guid, lasting->guid);
    // An expired mail leaves the list but stays in the store, so its guid is still found.
    EXPECT_TRUE(Box()->isEmailExist(read->guid));

    gate.Push(IMailClient::deleteEamil, lasting->guid);
    gate.Push(IMailClient::updateNewEamil, List{Mail(5, later, false, false)});
    Settle();
    EXPECT_EQ(Badge(), "1");

    int raised = 0, actions = 0;
    // Adds one only for an event that carries 1, so exactly one such event is wanted below. Even
    // an empty list of new mails raises it and calls the action.
    MailLogic::singleton()->NotReadMailCountChange.Add(m1, [&](int count) { raised += count == 1; });
    MailLogic::singleton()->HasNewMailAction = [&] { ++actions; };
    gate.Push(IMailClient::updateNewEamil, List<Ref<SendClientMail>>{});
    Settle();
    EXPECT_EQ(raised, 1);
    EXPECT_EQ(actions, 1);
}

TEST_F(MailTest, AMailExpiresAtTheServersTimeThoughItCameBeforeTheClockWasAligned) {
    EnterGame();
    // The server's clock is five hours ahead; the mail ends an hour after its now.
    const DateTime server = Now().AddHours(5);
    // The first mail ends six hours from the client's old time, one hour after the server's. It
    // arrives before the server's time does, so its expiry must not be settled by the clock at its
    // arrival.
    PushMailbox({Mail(1, TimeSpan::FromHours(6), false, false), Mail(2, TimeSpan::FromDays(1), false, false)});
    gate.Push(IClientNetObject::SysTime, server);
    Settle();
    // Of the 3600 seconds left, 3590 pass and both mails count; 20 more make 3610, and the first
    // is over.
    SetClock(clock.LocalNow().AddSeconds(3590));
    EXPECT_EQ(MailLogic::singleton()->notReadMailCount(), 2);
    SetClock(clock.LocalNow().AddSeconds(20));
    EXPECT_EQ(MailLogic::singleton()->notReadMailCount(), 1);
}

// The flag is written only when it is set, so every mail reaches the mailbox with it set: one that the server holds
// cleared too, as a record made anew from the wire starts set.
TEST_F(MailTest, EveryMailReachesTheMailboxMarkedToOpenByItself) {
    m2->data->autoOpen = false;
    EnterGame();
    Tap("MainUI/Mail");
    ASSERT_EQ(Rows().Count(), 4);
    for (const Ref<SendClientMail>& mail : Box()->GetAllEmails())
        EXPECT_TRUE(mail->data->autoOpen) << mail->data->title.str();
}

TEST_F(MailTest, TheStoreCountsWhatNeedsAttention) {
    EnterGame();
    const TimeSpan day = TimeSpan::FromDays(1);
    // The store counts a mail that is unread or has rewards still to fetch, and one that is both
    // counts once: unread, pending and rewarded make 3, done adds nothing.
    const Ref<SendClientMail> unread = Mail(1, day, false, false), pending = Mail(2, day, true, true),
                              done = Mail(3, day, true, true), rewarded = Mail(4, day, false, true);
    done->isFatch = true;
    PushMailbox({unread, pending, done, rewarded});
    EXPECT_EQ(Box()->NotReadMailCount(), 3);

    Box()->AddNewEmail(unread);
    log.ExpectError("Client-MailMgr-AddNewMail:already has the mailID:" + unread->guid.ToString());
    EXPECT_EQ(Box()->NotReadMailCount(), 3);

    Box()->ReadMail(rewarded->guid);
    EXPECT_EQ(Box()->NotReadMailCount(), 3);
    // A mail without rewards yields nothing and stays unread. The next call returns the mail's own
    // set, and as that mail has been read, it now leaves the count.
    EXPECT_FALSE(Box()->GetMailReward(unread->guid));
    EXPECT_EQ(Box()->GetMailReward(rewarded->guid), Box()->GetEmail(rewarded->guid)->data->mRewards);
    EXPECT_EQ(Box()->NotReadMailCount(), 2);

    const Guid stranger = Guid::Parse("00000032-0000-4000-9000-999999999999");
    // An unknown guid is logged and passed over. The one reward is that of pending, which leaves
    // the count and brings it to 1.
    const Ref<RewardSet> merged = Box()->GetAllMailRewards(List{pending->guid, stranger});
    log.ExpectError("Client-MailMgr-GetMailReward:not have the mail:" + stranger.ToString());
    EXPECT_EQ(merged->Count(), 1);
    EXPECT_FALSE(Box()->isEmailHasFatchReward(stranger));

    Box()->DeleteMail(done->guid);
    Box()->DeleteMail(stranger);
    EXPECT_EQ(Box()->NotReadMailCount(), 1);
    Box()->DeleteMail(unread->guid);
    EXPECT_EQ(Box()->NotReadMailCount(), 0);
}

} // namespace
} // namespace game::mail

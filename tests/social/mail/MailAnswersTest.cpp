#include "standin/mail/MailAnswers.h"
#include "framework/time/Clock.h"
#include "records/mail/Remote.h"
#include "shell/player/Player.h"
#include "tests/shell/support/GameTest.h"
#include "tests/shell/support/Ledger.h"

#include <gmock/gmock.h>

namespace game::mail {
namespace {

// A mail whose time is up keeps its attachments: fetching it is answered "expired" (2) and pays nothing, and fetching
// all passes over it. The mailbox shows no expired mail, so these requests go to the stand-in directly.

struct Fetching {
    const char* name;
    bool all;       // every attachment, or the first sample's
    bool firstOver; // the first sample's time is up
};

class MailAnswersTest : public GameTest, public testing::WithParamInterface<Fetching> {};

TEST_P(MailAnswersTest, IsRefusedUnlessTheRulesAllowIt) {
    const Fetching& c = GetParam();
    const Ref<standin::MailAnswers> answers = server.Get<standin::MailAnswers>();
    const List<Ref<SendClientMail>> samples = answers->Samples();
    const Ref<SendClientMail> first = samples[0], waiting = samples[1]; // both with attachments
    EnterGame();
    if (c.firstOver)
        answers->mails.Get(first->guid)->end_time = Clock::Current().LocalNow().AddSeconds(-1);
    Ledger ledger(*this);
    Ledger::Changes paid = c.firstOver ? Ledger::Changes{} : Ledger::Of(*first->data->mRewards);
    if (c.all) {
        const Ref<FatchMailResultData> answer =
            Await<Ref<FatchMailResultData>>(Player::Me()->SendR(IMailServer::GetAllEmailReward));
        EXPECT_EQ(answer->guids.Contains(first->guid), !c.firstOver);
        EXPECT_TRUE(answer->guids.Contains(waiting->guid));
        paid = paid + Ledger::Of(*waiting->data->mRewards);
    } else {
        EXPECT_EQ(Await<int>(Player::Me()->SendR(IMailServer::GetEmailReward, first->guid)), c.firstOver ? 2 : 0);
    }
    ledger.ExpectChanged(paid);
}

INSTANTIATE_TEST_SUITE_P(Requests, MailAnswersTest,
                         testing::Values(Fetching{"OneExpired", false, true}, Fetching{"OneGranted", false, false},
                                         Fetching{"AllPassOverTheExpired", true, true},
                                         Fetching{"AllGranted", true, false}),
                         [](const testing::TestParamInfo<Fetching>& info) { return std::string(info.param.name); });

} // namespace
} // namespace game::mail

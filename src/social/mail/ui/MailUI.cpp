/*
 * Builds the mail window's rows from the player's mailbox and runs the two bulk actions, fetching
 * all rewards and deleting all read mails. ShowAllMails throws the rows away and builds them anew,
 * which also drops the selection; the refresh methods update existing rows in place. Both bulk
 * actions are coroutines that wait for an answer and only then touch the rows, so they read the
 * selection as it is at that time.
 */
#include "social/mail/ui/MailUI.h"

#include "framework/time/TimeMgr.h"
#include "records/mail/Remote.h"
#include "shell/player/Player.h"
#include "social/mail/MailMgr.h"
#include "social/mail/api/IMailClientLogic.h"
#include "social/mail/ui/MailContentUI.h"
#include "social/mail/ui/MailItemUI.h"
#include "ui/messages/MessageBoxMgr.h"

namespace game::mail {
namespace {

constexpr int NothingToFetchTip = 900;
constexpr int RefusedTip = 4811;
constexpr int Refused = 3;
constexpr const char* MailItemPath = "UI/Mail/MailItem";

// False for a mail without data or with an empty reward set, and also once its rewards have been
// fetched, so a claimed mail sorts like one that never had any.
bool RewardsPending(const SendClientMail& mail) {
    return mail.data && mail.data->mRewards && mail.data->mRewards->Count() > 0 && !mail.isFatch;
}

} // namespace

void MailUI::Describe(Class<MailUI>& c) {
    c.Base<View>();
    c.Field<&MailUI::mailItemRoot>();
    c.Field<&MailUI::contentUI>();
    c.Field<&MailUI::rewardUI>();
    c.Field<&MailUI::NoNewMailTxt>();
    c.Field<&MailUI::SelectMailTxt>();
    c.Field<&MailUI::TextBG>();
    c.Field<&MailUI::Btn_GetAllReward>();
    c.Method<&MailUI::FatchAllReward>();
    c.Method<&MailUI::DeleteAllAlreadRead>();
}

void MailUI::OnCreate() {
    View::OnCreate();
    ShowAllMails();
}

void MailUI::ShowAllMails() {
    SetActive(Btn_GetAllReward, true);
    if (!mailItemRoot)
        return;
    for (const Ref<Node>& row : mailItemRoot->children())
        DeleteInstance(row);
    if (contentUI)
        contentUI->ClearMailMsg();
    // The old rows have just been deleted; a selection kept here would make the next Select call
    // SetSelect on one of them.
    selectItem = nullptr;

    List<Ref<SendClientMail>> mails = GetPlayerLogic<IMailClientLogic>()->GetMailMgr()->GetAllEmails();
    SetActive(NoNewMailTxt, mails.IsEmpty());
    SetActive(SelectMailTxt, !mails.IsEmpty());
    if (mails.IsEmpty())
        return;

    // Unread first, then those with rewards waiting, then the newest.
    mails.Sort([](const Ref<SendClientMail>& a, const Ref<SendClientMail>& b) {
        // An unread mail from last week thus comes before a read one from today, even if the read
        // one still has rewards.
        if (a->has_open != b->has_open)
            return !a->has_open;
        if (RewardsPending(*a) != RewardsPending(*b))
            return RewardsPending(*a);
        return a->create_time > b->create_time;
    });
    // Taken once, so that all mails are judged against the same moment.
    const DateTime now = TimeMgr::singleton()->Now();
    int shown = 0;
    for (const Ref<SendClientMail>& mail : mails) {
        // A mail that ends exactly now already counts as expired. It uses up no number: of three
        // mails with the second expired, the rows are item0 and item1.
        if (now >= mail->end_time)
            continue;
        const Ref<MailItemUI> row = AddWidget<MailItemUI>(MailItemPath, mailItemRoot);
        // Named by place, as the cells of a recycled list are.
        row->node()->SetName(Format("item{0}", shown++));
        row->Init(mail, contentUI);
    }
}

// Rows keep their places, even if a mail's read or reward state would now sort it elsewhere; the
// order is only worked out in ShowAllMails.
void MailUI::RefreshAllItems() {
    if (!mailItemRoot)
        return;
    for (const Ref<Node>& child : mailItemRoot->children())
        if (const Ref<MailItemUI> row = child->Get<MailItemUI>())
            row->Refresh();
}

void MailUI::RefreshMailItem(Guid guid) {
    if (!mailItemRoot)
        return;
    for (const Ref<Node>& child : mailItemRoot->children())
        if (const Ref<MailItemUI> row = child->Get<MailItemUI>(); row && row->MailData()->guid == guid)
            return row->Refresh();
}

void MailUI::Select(const Ref<MailItemUI>& item) {
    if (selectItem)
        selectItem->SetSelect(false);
    selectItem = item;
    item->SetSelect(true);
}

void MailUI::FatchAllReward() {
    FatchAllRewardAsync();
}

Task<> MailUI::FatchAllRewardAsync() {
    const Ref<IMailClientLogic> logic = GetPlayerLogic<IMailClientLogic>();
    if (logic->GetMailMgr()->GetAllEmails().IsEmpty()) {
        ShowTip(NothingToFetchTip);
        co_return;
    }
    const Ref<FatchMailResultData> answer = co_await Player::Me()->SendR(IMailServer::GetAllEmailReward);
    // Without an answer nothing has changed on screen, and no tip is shown.
    if (!answer)
        co_return;
    if (!answer->guids.IsEmpty()) {
        const Ref<RewardSet> rewards = logic->GetMailMgr()->GetAllMailRewards(answer->guids);
        if (!rewards || rewards->Count() == 0) {
            ShowTip(NothingToFetchTip);
            co_return;
        }
        RefreshAllItems();
        // With no mail selected the content panel shows none, so there is nothing to update.
        if (selectItem && contentUI)
            contentUI->UpdateMsg(selectItem->MailData());
        logic->NotReadyMailCountUpdate();
        if (rewardUI)
            rewardUI->UpdateRewards(rewards);
    }
    // Also reached when some mails were granted: such an answer can show both the rewards and this
    // tip.
    if (answer->result == Refused)
        ShowTip(RefusedTip);
}

Task<> MailUI::DeleteAllAlreadRead() {
    if (co_await GetPlayerLogic<IMailClientLogic>()->RequestDeleteAllReadEmails())
        ShowAllMails();
}

} // namespace game::mail

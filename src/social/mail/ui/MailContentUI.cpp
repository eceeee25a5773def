/*
 * Shows one mail with its rewards and asks the server to grant them. A tapped row calls UpdateMsg,
 * which rebuilds the panel from the mail. FatchReward changes nothing until the server grants,
 * then marks the mail, refreshes its row, raises the count and switches the buttons, in that
 * order. A second panel lists a set of rewards handed to it.
 */
#include "social/mail/ui/MailContentUI.h"

#include "economy/reward/api/IRewardLogic.h"
#include "framework/log/MyLog.h"
#include "records/mail/Remote.h"
#include "shell/player/Player.h"
#include "social/mail/MailMgr.h"
#include "social/mail/api/IMailClientLogic.h"
#include "social/mail/ui/MailUI.h"
#include "ui/messages/MessageBoxMgr.h"
#include "ui/tweens/groups/UINodeListTween.h"

namespace game::mail {
namespace {

constexpr int NoMailShownTip = 903;
constexpr int RefusedTip = 4811;
// Other answers, such as 1, match no branch in FatchReward and change nothing.
constexpr int Granted = 0;
constexpr int Expired = 2;
constexpr int Refused = 3;

} // namespace

void MailContentUI::Describe(Class<MailContentUI>& c) {
    c.Base<UIItemWidget>();
    c.Field<&MailContentUI::title>();
    c.Field<&MailContentUI::content>();
    c.Field<&MailContentUI::contentRoot>();
    c.Field<&MailContentUI::rewardsRoot>();
    c.Field<&MailContentUI::FuJianXiangGuan>();
    c.Field<&MailContentUI::lessThan5ItemImage>();
    c.Field<&MailContentUI::moreThan5ItemImage>();
    c.Field<&MailContentUI::alreadyFatchReward>();
    c.Field<&MailContentUI::fatchRewardBtn>();
    c.Method<&MailContentUI::FatchReward>();
}

// Remembers where the text starts, before a player can have scrolled it, so that UpdateMsg can put
// it back there.
void MailContentUI::OnCreate() {
    if (contentRoot)
        contentRootPosition = contentRoot->localPosition();
}

Ref<MailUI> MailContentUI::Mail_UI() const {
    return node()->GetAbove<MailUI>();
}

void MailContentUI::ClearRewards() {
    if (rewardsRoot)
        for (const Ref<Node>& cell : rewardsRoot->children())
            DeleteInstance(cell);
}

// The mail must not be null. Its data may be, and then the title and text are blank and the reward
// group is hidden.
void MailContentUI::UpdateMsg(const Ref<SendClientMail>& mail) {
    if (const Ref<MailUI> window = Mail_UI(); window && window->selectMailTxt()) {
        SetActive(window->selectMailTxt(), false);
        SetActive(window->textBG(), false);
    }
    if (const Ref<UINodeListTween> tween = node()->Get<UINodeListTween>())
        tween->RunTween();
    node()->SetActive(true);
    currentMail = mail;
    SetText(title, mail->data ? mail->data->title.str() : std::string());
    SetText(content, mail->data ? mail->data->content.str() : std::string());
    // Without this a new mail would open at the scroll position of the one before.
    if (contentRoot)
        contentRoot->SetLocalPosition(contentRootPosition);

    ClearRewards();
    const bool hasRewards = mail->data && mail->data->mRewards && mail->data->mRewards->Count() > 0;
    if (hasRewards && rewardsRoot) {
        const Ref<reward::IRewardLogic> rewards = GetPlayerLogic<reward::IRewardLogic>();
        for (const Reward& reward : *mail->data->mRewards)
            if (!rewards->CreateRewardGrid(reward, rewardsRoot, true))
                MyLog::LogError("MailClient-MailContentUI-UpdateMsg:Grid create Error,rewardID:{0}", reward.id);
    }
    SetActive(FuJianXiangGuan, hasRewards);
    // Without rewards the two nodes keep their last state, as the group has just been hidden.
    if (hasRewards) {
        SetActive(alreadyFatchReward, mail->isFatch);
        SetActive(fatchRewardBtn, !mail->isFatch);
    }
    SetActive(lessThan5ItemImage, true);
    SetActive(moreThan5ItemImage, false);
}

void MailContentUI::ShowFetched() {
    SetActive(fatchRewardBtn, false);
    SetActive(alreadyFatchReward, true);
}

// Dropping currentMail also tells a FatchReward that still waits for its answer to leave the
// buttons alone.
void MailContentUI::ClearMailMsg() {
    currentMail = nullptr;
    SetText(title, "");
    SetText(content, "");
    ClearRewards();
    if (const Ref<MailUI> window = Mail_UI())
        SetActive(window->textBG(), true);
    SetActive(fatchRewardBtn, false);
    node()->SetActive(false);
}

Task<> MailContentUI::FatchReward() {
    if (!currentMail) {
        ShowTip(NoMailShownTip);
        co_return;
    }
    const Ref<IMailClientLogic> logic = GetPlayerLogic<IMailClientLogic>();
    // Held across the wait, during which a tap on another row can replace currentMail.
    const Ref<SendClientMail> mail = currentMail;
    // A push may have deleted the mail while it was still on show, and a second tap may come after
    // the rewards were fetched. Neither is worth a request.
    if (!logic->GetMailMgr()->isEmailExist(mail->guid) || logic->GetMailMgr()->isEmailHasFatchReward(mail->guid))
        co_return;

    // No answer is no grant, though the default of the answer reads as one.
    const std::optional<int> result = co_await Player::Me()->SendR(IMailServer::GetEmailReward, mail->guid).Reply();
    if (!result)
        co_return;
    if (*result == Refused) {
        ShowTip(RefusedTip);
    } else if (*result == Expired) {
        MyLog::Log("mail is shiXiao;mail:{0}", mail->guid);
    } else if (*result == Granted) {
        // Called for its marking, and the returned set is not needed here. It has to come before
        // the row and the count are refreshed, since both depend on the mark.
        logic->GetMailMgr()->GetMailReward(mail->guid);
        if (const Ref<MailUI> window = Mail_UI())
            window->RefreshMailItem(mail->guid);
        logic->NotReadyMailCountUpdate();
        // If the player opened mail B while the answer for mail A was under way, A is marked and
        // its row refreshed, but B keeps its own buttons.
        if (currentMail == mail)
            ShowFetched();
    }
}

void MailRewardFatchUI::Describe(Class<MailRewardFatchUI>& c) {
    c.Base<UIItemWidget>();
    c.Field<&MailRewardFatchUI::rewardRoot>();
    c.Method<&MailRewardFatchUI::CloseUI>();
}

void MailRewardFatchUI::UpdateRewards(const Ref<RewardSet>& rewards) {
    node()->SetActive(true);
    if (!rewards || !rewardRoot)
        return;
    // CloseUI only hides the panel, so the cells of the last showing are still here.
    for (const Ref<Node>& cell : rewardRoot->children())
        DeleteInstance(cell);
    const Ref<reward::IRewardLogic> logic = GetPlayerLogic<reward::IRewardLogic>();
    for (const Reward& reward : *rewards)
        logic->CreateRewardGrid(reward, rewardRoot, true);
}

void MailRewardFatchUI::CloseUI() {
    node()->SetActive(false);
}

} // namespace game::mail

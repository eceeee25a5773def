#pragma once

#include "records/mail/MailData.h"
#include "ui/core/UIItemWidget.h"

namespace game::mail {

class MailUI;

/// The panel that shows one mail, with its rewards and the button that fetches them.
class MailContentUI final : public UIItemWidget {
public:
    static void Describe(Class<MailContentUI>& c);

    void UpdateMsg(const Ref<SendClientMail>& mail);
    void ClearMailMsg();
    /// Shows that the shown mail's rewards have been fetched.
    void ShowFetched();

    Ref<MailUI> Mail_UI() const;
    const Ref<SendClientMail>& CurrentMail() const { return currentMail; }

private:
    void OnCreate() override;
    Task<> FatchReward();
    void ClearRewards();

    Ref<Label> title;
    Ref<Label> content;
    Ref<Node> contentRoot;
    Ref<Node> rewardsRoot;
    Ref<Node> FuJianXiangGuan;
    Ref<Node> lessThan5ItemImage;
    Ref<Node> moreThan5ItemImage;
    Ref<Node> alreadyFatchReward;
    Ref<Node> fatchRewardBtn;

    Ref<SendClientMail> currentMail;
    Vector3 contentRootPosition;
};

/// The panel that lists what a fetch-all granted. Any tap closes it.
class MailRewardFatchUI final : public UIItemWidget {
public:
    static void Describe(Class<MailRewardFatchUI>& c);

    void UpdateRewards(const Ref<RewardSet>& rewards);
    void CloseUI();

private:
    Ref<Node> rewardRoot;
};

} // namespace game::mail

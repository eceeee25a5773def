#pragma once

#include "base/Guid.h"
#include "ui/windows/View.h"

namespace game::mail {

class MailContentUI;
class MailItemUI;
class MailRewardFatchUI;

/// The mail window: the list of mails that have not expired, the content panel of the one selected, and the panel of
/// the rewards that a fetch-all granted. It keeps no mail of its own: each build reads MailLogic's mailbox.
class MailUI final : public View {
public:
    static void Describe(Class<MailUI>& c);

    static constexpr const char* UIName = "Mail";

    /// Rebuilds the rows; nothing is selected or shown afterwards.
    void ShowAllMails();
    void RefreshAllItems();
    void RefreshMailItem(Guid guid);
    void Select(const Ref<MailItemUI>& item);

    const Ref<Node>& selectMailTxt() const { return SelectMailTxt; }
    const Ref<Node>& textBG() const { return TextBG; }

private:
    void OnCreate() override;
    void CreateImp() override {}

    void FatchAllReward();
    Task<> FatchAllRewardAsync();
    Task<> DeleteAllAlreadRead();

    Ref<Node> mailItemRoot;
    Ref<MailContentUI> contentUI;
    Ref<MailRewardFatchUI> rewardUI;
    Ref<Node> NoNewMailTxt;
    Ref<Node> SelectMailTxt;
    Ref<Node> TextBG;
    Ref<Node> Btn_GetAllReward;
    Ref<MailItemUI> selectItem;
};

} // namespace game::mail

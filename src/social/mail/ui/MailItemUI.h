#pragma once

#include "records/mail/MailData.h"
#include "ui/core/UIItemWidget.h"

namespace game::mail {

class MailContentUI;

/// One row of the mail window: title, date sent, time left, and whether it is read and has rewards waiting. A handled
/// mail is dimmed. An expired row keeps its place, with its expired text, until the list is rebuilt.
class MailItemUI final : public UIItemWidget {
public:
    static void Describe(Class<MailItemUI>& c);

    void Init(const Ref<SendClientMail>& mail, const Ref<MailContentUI>& content);
    void Refresh();
    void SetSelect(bool on);
    void RefreshOpenStatus();
    void RefreshRewardStatus();
    void RefreshColorState();
    void RefreshLeftTime();

    const Ref<SendClientMail>& MailData() const { return mailData; }

private:
    Task<> OnClickMailItem();
    void StopCountDown();
    void ShowExpired();

    Ref<Image> mailNotReadIcon;
    Ref<Image> mailReadIcon;
    Ref<Image> newMailRewardIcon;
    Ref<Image> openMailRewardIcon;
    Ref<Label> title;
    Ref<Label> validStatic;
    Ref<Label> sendTimeYear;
    Ref<Label> sendTimeMonth;
    Ref<Label> sendTimeDay;
    Ref<Label> leftValidTime;
    Ref<Label> leftValidPassed;
    Ref<Node> leftValidMore1Day; // the days and hours
    Ref<Label> leftValidMoreHour;
    Ref<Label> leftValidMoreDay;
    Ref<Image> HighLightImage;
    Ref<Image> GreyImage;
    Ref<Image> backGround;
    Ref<Label> static1;
    Ref<Label> static2;
    Ref<Label> static3;
    Ref<Label> static4;

    Ref<SendClientMail> mailData;
    Weak<MailContentUI> contentUI;
    bool startCountDown = true;
    TimeSpan OffSetTimeSpan; // the time left at the last step
    DateTime endTime;
    Ref<IEventHandle> countDown;
};

} // namespace game::mail

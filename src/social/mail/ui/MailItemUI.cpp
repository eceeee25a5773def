/*
 * Draws one mail's row, with its date, state icons and a time left that a tick each second keeps
 * current until the mail ends. Init ties the row to a mail and to the content panel. A tap selects
 * the row and, for an unopened mail, waits for the server before it shows the text and updates the
 * mailbox and the count. The row keeps no copy of the flags: its refresh methods read them from
 * the mail again.
 */
#include "social/mail/ui/MailItemUI.h"

#include "framework/log/MyLog.h"
#include "framework/time/TimeMgr.h"
#include "records/mail/Remote.h"
#include "shell/player/Player.h"
#include "social/mail/MailMgr.h"
#include "social/mail/api/IMailClientLogic.h"
#include "social/mail/ui/MailContentUI.h"
#include "social/mail/ui/MailUI.h"
#include "ui/core/Countdown.h"

namespace game::mail {
namespace {

constexpr int ExpiredText = 1102;
constexpr int TimeLeftText = 1103;
// About 0.47. The float divisor matters, as 120 / 255 in whole numbers would be 0.
constexpr float HandledAlpha = 120 / 255.0f;

DateTime Now() {
    return TimeMgr::singleton()->Now();
}

// Looks at whole units, so 0.4 seconds left already counts as none, and so does a span below zero.
bool AnyLeft(TimeSpan left) {
    return left.days() > 0 || left.hours() > 0 || left.minutes() > 0 || left.seconds() > 0;
}

bool RewardsPending(const SendClientMail& mail) {
    return mail.data && mail.data->mRewards && mail.data->mRewards->Count() > 0 && !mail.isFatch;
}

} // namespace

void MailItemUI::Describe(Class<MailItemUI>& c) {
    c.Base<UIItemWidget>();
    c.Field<&MailItemUI::mailNotReadIcon>();
    c.Field<&MailItemUI::mailReadIcon>();
    c.Field<&MailItemUI::newMailRewardIcon>();
    c.Field<&MailItemUI::openMailRewardIcon>();
    c.Field<&MailItemUI::title>();
    c.Field<&MailItemUI::validStatic>();
    c.Field<&MailItemUI::sendTimeYear>();
    c.Field<&MailItemUI::sendTimeMonth>();
    c.Field<&MailItemUI::sendTimeDay>();
    c.Field<&MailItemUI::leftValidTime>();
    c.Field<&MailItemUI::leftValidPassed>();
    c.Field<&MailItemUI::leftValidMore1Day>();
    c.Field<&MailItemUI::leftValidMoreHour>();
    c.Field<&MailItemUI::leftValidMoreDay>();
    c.Field<&MailItemUI::HighLightImage>();
    c.Field<&MailItemUI::GreyImage>();
    c.Field<&MailItemUI::backGround>();
    c.Field<&MailItemUI::static1>();
    c.Field<&MailItemUI::static2>();
    c.Field<&MailItemUI::static3>();
    c.Field<&MailItemUI::static4>();
    c.Method<&MailItemUI::OnClickMailItem>();
}

void MailItemUI::Init(const Ref<SendClientMail>& mail, const Ref<MailContentUI>& content) {
    contentUI = content;
    // Without a mail the row keeps what it showed before, and only the content panel is replaced.
    if (!mail)
        return;
    mailData = mail;
    SetText(title, mail->data ? mail->data->title.str() : std::string());
    SetText(sendTimeYear, mail->create_time.year());
    SetText(sendTimeMonth, mail->create_time.month());
    SetText(sendTimeDay, mail->create_time.day());
    if (AnyLeft(mail->end_time - Now())) {
        startCountDown = true;
        endTime = mail->end_time;
        RefreshLeftTime();
        // A row that is given another mail keeps its one tick, which reads the new endTime. A
        // second timer would only repeat the work.
        if (!countDown)
            countDown = EverySecond([this] {
                if (startCountDown)
                    RefreshLeftTime();
            });
    } else {
        ShowExpired();
    }
    Refresh();
    SetSelect(false);
}

// The field is emptied before the handle is cancelled, so the next Init sees no timer and starts a
// fresh one. This may run from within the tick itself, through RefreshLeftTime.
void MailItemUI::StopCountDown() {
    startCountDown = false;
    if (countDown)
        std::exchange(countDown, nullptr)->Cancle();
}

void MailItemUI::ShowExpired() {
    StopCountDown();
    SetActive(leftValidTime, false);
    SetActive(leftValidMore1Day, false);
    SetActive(leftValidPassed, true);
    SetText(leftValidPassed, ClientText(ExpiredText));
}

void MailItemUI::RefreshLeftTime() {
    OffSetTimeSpan = endTime - Now();
    const TimeSpan left = OffSetTimeSpan;
    // The three nodes take turns, so they are switched only when the template has them all.
    // Otherwise just the texts change, and at the end the tick stops without showing the expired
    // text.
    const bool canSwitch = leftValidTime && leftValidPassed && leftValidMore1Day;
    if (!AnyLeft(left)) {
        if (canSwitch)
            ShowExpired();
        else
            StopCountDown();
        return;
    }
    // With 1 day, 5 hours and 20 minutes left the row shows 1 and 5 in separate labels and drops
    // the minutes. From 23:59:59 down it uses the single label with hours, minutes and seconds.
    if (left.days() != 0) {
        if (canSwitch) {
            SetActive(leftValidMore1Day, true);
            SetActive(leftValidTime, false);
            SetActive(leftValidPassed, false);
        }
        SetText(leftValidMoreDay, left.days());
        SetText(leftValidMoreHour, left.hours());
        return;
    }
    if (canSwitch) {
        SetActive(leftValidTime, true);
        SetActive(leftValidMore1Day, false);
        SetActive(leftValidPassed, false);
    }
    SetText(leftValidTime, ClientText(TimeLeftText, Countdown::TwoDigits(left.hours()),
                                      Countdown::TwoDigits(left.minutes()), Countdown::TwoDigits(left.seconds())));
}

void MailItemUI::Refresh() {
    if (!mailData)
        return;
    RefreshOpenStatus();
    RefreshRewardStatus();
    RefreshColorState();
}

void MailItemUI::RefreshOpenStatus() {
    SetActive(mailNotReadIcon, !mailData->has_open);
    SetActive(mailReadIcon, mailData->has_open);
}

// Both icons go off first, so at most one is lit: the new one for an unopened mail with rewards,
// the open one once it is read but not fetched, and none after fetching.
void MailItemUI::RefreshRewardStatus() {
    SetActive(newMailRewardIcon, false);
    SetActive(openMailRewardIcon, false);
    if (RewardsPending(*mailData))
        SetActive(mailData->has_open ? openMailRewardIcon : newMailRewardIcon, true);
}

void MailItemUI::RefreshColorState() {
    // An opened mail whose rewards still wait stays at full strength, and fades only once they are
    // fetched.
    const bool handled = mailData->has_open && !RewardsPending(*mailData);
    const float alpha = handled ? HandledAlpha : 1.0f;
    // Parts that the template leaves out are null in this list and are skipped.
    for (const Ref<Graphic>& graphic :
         List<Ref<Graphic>>{mailNotReadIcon, mailReadIcon, newMailRewardIcon, openMailRewardIcon, title, validStatic,
                            sendTimeYear, sendTimeMonth, sendTimeDay, leftValidTime, leftValidPassed, leftValidMoreHour,
                            leftValidMoreDay, backGround, static1, static2, static3, static4})
        if (graphic)
            graphic->SetAlpha(alpha);
}

void MailItemUI::SetSelect(bool on) {
    SetActive(HighLightImage, on);
}

Task<> MailItemUI::OnClickMailItem() {
    // The row holds the panel weakly, so the panel may be gone by the time of a tap.
    const Ref<MailContentUI> content = contentUI.Lock();
    if (!content || !mailData)
        co_return;
    // A local reference, so that the answer is applied to the tapped mail even if Init gives the
    // row another one during the wait.
    const Ref<SendClientMail> mail = mailData;
    // Done before the request, so the highlight moves at once and does not wait for the server.
    if (const Ref<MailUI> window = content->Mail_UI())
        window->Select(Ref<MailItemUI>(this));
    // The server already knows that this mail was opened, so it is shown without a request.
    if (mail->has_open) {
        content->UpdateMsg(mail);
        co_return;
    }
    const Ref<IMailClientLogic> logic = GetPlayerLogic<IMailClientLogic>();
    const std::optional<bool> read = co_await Player::Me()->SendR(IMailServer::ReadMail, mail->guid).Reply();
    if (!read)
        co_return;
    if (!*read) {
        MyLog::Log("mail read Error,Server return false");
        co_return;
    }
    content->UpdateMsg(mail);
    // Sets has_open and corrects the count, so it must precede the event and the icon refreshes
    // below, which would otherwise show the mail as unread.
    logic->GetMailMgr()->ReadMail(mail->guid);
    logic->NotReadyMailCountUpdate();
    RefreshOpenStatus();
    RefreshRewardStatus();
}

} // namespace game::mail

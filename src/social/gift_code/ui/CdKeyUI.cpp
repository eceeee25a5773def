/*
 * Turns a tap on the reward button into one request to the server, and the answer into one tip.
 * OnBtnGetReward trims the typed text and sends it, and the callback maps the result to a message
 * id through TipOf. The callback captures nothing, so it does not depend on the window still being
 * there when the answer arrives.
 */
#include "social/gift_code/ui/CdKeyUI.h"

#include "base/Text.h"
#include "engine/canvas/controls/InputField.h"
#include "framework/log/MyLog.h"
#include "records/gift_code/Remote.h"
#include "shell/player/Player.h"
#include "ui/messages/MessageBoxMgr.h"

namespace game::gift_code {
namespace {

constexpr int InvalidTip = 3104;

int TipOf(ExchangeResultType result) {
    switch (result) {
    case ExchangeResultType::NotManyTimes:
        return 3105;
    case ExchangeResultType::Overdue:
        return 3106;
    case ExchangeResultType::PlatformError:
        return 3109;
    case ExchangeResultType::ServerError:
        return 3110;
    case ExchangeResultType::AlreadyGet:
        return 3107;
    case ExchangeResultType::Succeed:
        return 3111;
    case ExchangeResultType::RewardError:
        return 3108;
    default:
        return InvalidTip;
    }
}

} // namespace

void CdKeyUI::Describe(Class<CdKeyUI>& c) {
    c.Base<View>();
    c.Field<&CdKeyUI::inputTxt>();
    c.Method<&CdKeyUI::OnBtnGetReward>();
}

void CdKeyUI::OnBtnGetReward() {
    const std::string code = inputTxt ? Trim(inputTxt->text()) : std::string();
    if (code.empty()) {
        ShowTip(InvalidTip);
        return;
    }
    Player::Me()->SendR(ICdKeyServer::GetCdKeyReward, code).SetCallback([](bool answered, ExchangeResultType result) {
        // A request without an answer becomes Invalid, which has no case in TipOf, so the player
        // sees the same tip, 3104, as for an empty field.
        if (!answered)
            result = ExchangeResultType::Invalid;
        const int tip = TipOf(result);
        MyLog::Log("CdKeyUI OnBtnGetReward ret={0},msgid={1}", EnumName(result), tip);
        ShowTip(tip);
    });
}

} // namespace game::gift_code

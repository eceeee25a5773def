/*
 * Takes the name, notice and admission rule of a new guild, checks them on the client and sends
 * the request to found it. CreateImp fills the window from Values, and the two toggle handlers
 * keep approveType up to date. The create button runs its checks in order and stops with a tip at
 * the first that fails. The answer to the request then closes the window or marks the name as
 * used.
 */
#include "social/guild/ui/join/CreateUnionUI.h"

#include "base/Text.h"
#include "economy/money/api/IMoneyLogic.h"
#include "engine/canvas/controls/InputField.h"
#include "engine/canvas/controls/Toggle.h"
#include "engine/canvas/text/Label.h"
#include "shell/helpers/words/WordChecks.h"
#include "shell/player/Player.h"
#include "social/guild/Values.h"
#include "social/guild/api/IUnionClientLogic.h"
#include "social/guild/api/Windows.h"
#include "social/guild/model/ClientUnion.h"
#include "ui/messages/MessageBoxMgr.h"
#include "ui/windows/UIMgr.h"

namespace game::guild {
namespace {

constexpr int NoNameTip = 4202;
constexpr int NotEnoughTip = 4204;
constexpr int NameTooShortTip = 4231;
constexpr int NoticeTooShortTip = 4232;
constexpr int ForbiddenWordsTip = 4238;

// Reads the balance anew at each call, in the currency of the price, so the check at the click
// sees what was gained or spent since the window opened.
int64_t Owned() {
    return GetPlayerLogic<money::IMoneyLogic>()->GetMoneyCount(Values::Get().createUnionCostType);
}

bool Forbidden(const std::string& text) {
    const Ref<NameCheckMgr> words = NameCheckMgr::singleton();
    return words && words->is_black(text);
}

} // namespace

void CreateUnionUI::Describe(Class<CreateUnionUI>& c) {
    c.Base<View>();
    c.Field<&CreateUnionUI::unionName>();
    c.Field<&CreateUnionUI::unionIntroduction>();
    c.Field<&CreateUnionUI::needApprovalTog>();
    c.Field<&CreateUnionUI::chargeVal>();
    c.Field<&CreateUnionUI::nameIsUsedGo>();
    c.Field<&CreateUnionUI::goldNotEnoughColor>();
    c.Method<&CreateUnionUI::OnClickCreateUnionBtn>();
    c.Method<&CreateUnionUI::OnNeedApprovalTog>();
    c.Method<&CreateUnionUI::OnNotNeedApprovalTog>();
    c.Method<&CreateUnionUI::OnClickCloseBtn>();
}

void CreateUnionUI::CreateImp() {
    const Values& values = Values::Get();
    if (unionName)
        unionName->characterLimit = values.unionNameMaxLength;
    if (unionIntroduction)
        unionIntroduction->characterLimit = values.unionNoticeMaxLength;
    ShownameIsUsedGo(false);
    SetText(chargeVal, values.createUnionCostAmount);
    if (chargeVal && Owned() < values.createUnionCostAmount)
        chargeVal->SetColor(goldNotEnoughColor);
    // approveType starts as NeedApprove, so this toggle has to start on, or the window would show
    // one rule and send another.
    if (needApprovalTog)
        needApprovalTog->SetOn(true);
}

Task<> CreateUnionUI::OnClickCreateUnionBtn() {
    const Values& values = Values::Get();
    const std::string name = unionName ? unionName->text() : std::string();
    const std::string notice = unionIntroduction ? unionIntroduction->text() : std::string();
    if (name.empty()) {
        ShowTip(NoNameTip);
        co_return;
    }
    if (Forbidden(name) || Forbidden(notice)) {
        ShowTip(ForbiddenWordsTip);
        co_return;
    }
    // The minimum itself passes: with a minimum of 2, a length of 1 gets the tip and a length of 2
    // goes on.
    if (Length16(name) < values.unionNameMinLength) {
        ShowTip(NameTooShortTip, values.unionNameMinLength);
        co_return;
    }
    if (Length16(notice) < values.unionNoticeMinLength) {
        ShowTip(NoticeTooShortTip, values.unionNoticeMinLength);
        co_return;
    }
    if (Owned() < values.createUnionCostAmount) {
        ShowTip(NotEnoughTip);
        co_return;
    }
    const ECheckCreateUnion result =
        co_await GetPlayerLogic<IUnionClientLogic>()->RequestCreateUnion(name, notice, approveType);
    // The window can be closed during the request, and then there is nothing left to mark or
    // close.
    if (IsDestroyed())
        co_return;
    if (result == ECheckCreateUnion::Error_NameIsUsed)
        ShownameIsUsedGo(true);
    else if (result == ECheckCreateUnion::Success)
        OnClickCloseBtn();
}

// Writes the rule only when its toggle turns on. When the player picks free entry, the false that
// arrives here is ignored and the true at the other handler sets FreeJoin, whichever comes first.
void CreateUnionUI::OnNeedApprovalTog(bool isOn) {
    if (isOn)
        approveType = EApproveType::NeedApprove;
}

void CreateUnionUI::OnNotNeedApprovalTog(bool isOn) {
    if (isOn)
        approveType = EApproveType::FreeJoin;
}

void CreateUnionUI::ShownameIsUsedGo(bool show) {
    SetActive(nameIsUsedGo, show);
}

void CreateUnionUI::OnClickCloseBtn() {
    UIMgr::singleton()->Close(CreateUnionUIName);
}

} // namespace game::guild

/*
 * Edits the own guild's name, notice, admission type and required level. CreateImp copies the
 * current values into the controls and into approveType and curApplyNeedLevel, and the toggles and
 * level buttons change only these copies. The name goes its own way: OnClickChangeUnionNameBtn
 * checks it, asks the player to confirm the price and sends it at once. The other three wait for
 * OnClickSureChangeBtn, which compares them with the guild and sends only those that differ. What
 * the player's position does not allow is blocked by the cantEdit nodes or, for the level, by
 * MayChangeLevel.
 */
#include "social/guild/ui/settings/UnionInfoChangeUI.h"

#include "base/Text.h"
#include "economy/money/api/IMoneyLogic.h"
#include "engine/canvas/controls/InputField.h"
#include "engine/canvas/controls/Toggle.h"
#include "framework/time/TimeMgr.h"
#include "shell/helpers/words/WordChecks.h"
#include "shell/player/Player.h"
#include "social/guild/UnionClientLogic.h"
#include "social/guild/UnionPublicCheckOper.h"
#include "social/guild/Values.h"
#include "social/guild/api/IUnionClientLogic.h"
#include "social/guild/model/ClientUnion.h"
#include "ui/messages/MessageBoxMgr.h"

namespace game::guild {
namespace {

constexpr int NeedLevelText = 9692;
constexpr int NoNameTip = 4202;
constexpr int RenamedTip = 4205;
constexpr int NotAllowedTip = 4206;
constexpr int SavedTip = 4207;
constexpr int AskRename = 4229;
constexpr int NoDiamondsTip = 4230;
constexpr int NameTooShortTip = 4231;
constexpr int NoticeTooShortTip = 4232;
constexpr int RenameCoolDownTip = 4235;
constexpr int SameNameTip = 4236;
constexpr int ForbiddenNameTip = 4239;
constexpr int ForbiddenNoticeTip = 4240;
// Limits that the level buttons keep to, both ends included.
constexpr int LowestLevel = 1;
constexpr int HighestLevel = 80;

bool Forbidden(const std::string& text) {
    const Ref<NameCheckMgr> words = NameCheckMgr::singleton();
    return words && words->is_black(text);
}

} // namespace

void UnionInfoChangeUI::Describe(Class<UnionInfoChangeUI>& c) {
    c.Base<View>();
    c.Field<&UnionInfoChangeUI::unionName>();
    c.Field<&UnionInfoChangeUI::unionIntroduction>();
    c.Field<&UnionInfoChangeUI::needApprovalTog>();
    c.Field<&UnionInfoChangeUI::freeJoinTog>();
    c.Field<&UnionInfoChangeUI::nameIsUsedGo>();
    c.Field<&UnionInfoChangeUI::ApplyNeedLevel>();
    c.Field<&UnionInfoChangeUI::cantEditUnionNameBtn>();
    c.Field<&UnionInfoChangeUI::cantEditUnionIntroductionBtn>();
    c.Field<&UnionInfoChangeUI::cantEditNeedApprovalTog>();
    c.Field<&UnionInfoChangeUI::cantEditFreeJoinTog>();
    c.Method<&UnionInfoChangeUI::OnClickChangeUnionNameBtn>();
    c.Method<&UnionInfoChangeUI::OnClickSubBtn>();
    c.Method<&UnionInfoChangeUI::OnClickAddBtn>();
    c.Method<&UnionInfoChangeUI::OnClickCantEditBtn>();
    c.Method<&UnionInfoChangeUI::OnClickSureChangeBtn>();
    c.Method<&UnionInfoChangeUI::OnNeedApprovalTog>();
    c.Method<&UnionInfoChangeUI::OnNotNeedApprovalTog>();
    c.Method<&UnionInfoChangeUI::OnClickCloseBtn>();
}

void UnionInfoChangeUI::CreateImp() {
    const Ref<IUnionClientLogic> logic = GetPlayerLogic<IUnionClientLogic>();
    refUnion = logic->selfUnion;
    // Without a guild refUnion stays null, and both sending methods then return at once.
    if (!refUnion)
        return;
    refUnionMember = refUnion->GetMember(Player::Me()->guid());
    const Values& values = Values::Get();
    if (unionName) {
        unionName->characterLimit = values.unionNameMaxLength;
        unionName->SetText(refUnion->name());
    }
    if (unionIntroduction) {
        unionIntroduction->characterLimit = values.unionNoticeMaxLength;
        unionIntroduction->SetText(refUnion->notice);
    }
    // Taken before the toggles are set. Should switching one on call its handler, the handler
    // writes this same value again.
    approveType = refUnion->approveType;
    if (freeJoinTog && refUnion->approveType == EApproveType::FreeJoin)
        freeJoinTog->SetOn(true);
    if (needApprovalTog && refUnion->approveType == EApproveType::NeedApprove)
        needApprovalTog->SetOn(true);
    // If the player is not found among the members, the default position decides what he may do.
    const EMemberPosition position = refUnionMember ? refUnionMember->position() : EMemberPosition{};
    const auto lacks = [position](EUnionOperPermission permission) {
        return !UnionPublicCheckOper::CheckHaveOperUnionPermission(position, permission);
    };
    // These nodes are active where the right is missing. Both admission toggles hang on the same
    // right, so they are blocked or free together.
    SetActive(cantEditUnionNameBtn, lacks(EUnionOperPermission::MofifyUnionName));
    SetActive(cantEditUnionIntroductionBtn, lacks(EUnionOperPermission::MofifyUnionNotice));
    SetActive(cantEditNeedApprovalTog, lacks(EUnionOperPermission::MofifyApproveType));
    SetActive(cantEditFreeJoinTog, lacks(EUnionOperPermission::MofifyApproveType));
    // A working copy, which the buttons change without touching the guild.
    curApplyNeedLevel = refUnion->applyNeedLevel();
    SetApplyNeedLevel(curApplyNeedLevel);
    ShownameIsUsedGo(false);
}

void UnionInfoChangeUI::SetApplyNeedLevel(int lv) {
    SetText(ApplyNeedLevel, ClientText(NeedLevelText, lv));
}

void UnionInfoChangeUI::ShownameIsUsedGo(bool show) {
    SetActive(nameIsUsedGo, show);
}

// All checks that need no server come first, so the player is neither asked to pay nor is anything
// sent for a name that fails one of them.
Task<> UnionInfoChangeUI::OnClickChangeUnionNameBtn() {
    if (!unionName || !refUnion)
        co_return;
    const Ref<IUnionClientLogic> logic = GetPlayerLogic<IUnionClientLogic>();
    const Values& values = Values::Get();
    const DateTime last = logic->GetPublicData()->lastModifyUnionNameTime;
    // MinValue means that there is no earlier rename and so no waiting time. Otherwise renaming is
    // possible again from the very second the time ends: with a cooldown of 86400 seconds, a
    // rename at 10:00 blocks until 10:00 on the next day.
    if (last != DateTime::MinValue &&
        last.AddSeconds(values.modifyUnionNameCoolDownTime) > TimeMgr::singleton()->Now()) {
        const auto [h, m, s] = UnionClientLogic::RemainTexts(logic->GetModifyUnionNameRemainTime());
        ShowTip(RenameCoolDownTip, h, m, s);
        co_return;
    }
    const std::string name = unionName->text();
    if (name.empty()) {
        ShowTip(NoNameTip);
        co_return;
    }
    if (Forbidden(name)) {
        ShowTip(ForbiddenNameTip);
        co_return;
    }
    // Not name.size(), which counts bytes and would let a name of too few multi-byte characters
    // pass.
    if (Length16(name) < values.unionNameMinLength) {
        ShowTip(NameTooShortTip, values.unionNameMinLength);
        co_return;
    }
    // Stops before the price comes into play, as the rename would change nothing.
    if (name == refUnion->name()) {
        ShowTip(SameNameTip);
        co_return;
    }
    // Holding exactly the price is enough: at a price of 100, 100 passes and 99 does not.
    if (GetPlayerLogic<money::IMoneyLogic>()->GetMoneyCount(values.mondifyNameCostType) <
        values.mondifyNameCostAmount) {
        ShowTip(NoDiamondsTip);
        co_return;
    }
    // The question names the price and the cooldown in days, so 259200 seconds are shown as 3.
    if (!co_await Confirm(AskRename, values.mondifyNameCostAmount, values.modifyUnionNameCoolDownTime / SecondsPerDay))
        co_return;
    const ECheckOperResult result = co_await logic->RequestModifyUnionName(unionName ? unionName->text() : name);
    // The window may have been closed while the question or the request was open.
    if (IsDestroyed())
        co_return;
    if (result == ECheckOperResult::ModifyNameError_NameIsUsed) {
        // The mark stays in the window until a later rename succeeds; other results leave it as it
        // is.
        ShownameIsUsedGo(true);
    } else if (result == ECheckOperResult::Success) {
        ShownameIsUsedGo(false);
        ShowTip(RenamedTip);
    }
}

// Also shows the tip when the answer is no, so callers simply return.
bool UnionInfoChangeUI::MayChangeLevel() const {
    const EMemberPosition position = refUnionMember ? refUnionMember->position() : EMemberPosition{};
    if (UnionPublicCheckOper::CheckHaveOperUnionPermission(position, EUnionOperPermission::MofifyApplyNeedLevel))
        return true;
    ShowTip(NotAllowedTip);
    return false;
}

void UnionInfoChangeUI::OnClickSubBtn() {
    // The right is tested first, so a player without it gets the tip even when the level is
    // already at its limit. From 2 the level goes to 1, and there it stops.
    if (!MayChangeLevel() || curApplyNeedLevel <= LowestLevel)
        return;
    SetApplyNeedLevel(--curApplyNeedLevel);
}

void UnionInfoChangeUI::OnClickAddBtn() {
    // The counterpart at the upper end: 79 still becomes 80, and 80 stays.
    if (!MayChangeLevel() || curApplyNeedLevel > HighestLevel - 1)
        return;
    SetApplyNeedLevel(++curApplyNeedLevel);
}

void UnionInfoChangeUI::OnClickCantEditBtn() {
    ShowTip(NotAllowedTip);
}

Task<> UnionInfoChangeUI::OnClickSureChangeBtn() {
    if (!refUnion)
        co_return;
    // Both flags are fields and would keep the result of the last press if one of the checks below
    // returned early.
    approveTypeChanged = false;
    levelChanged = false;
    // Without the input field the guild's own notice is used, and it then counts as unchanged.
    const std::string notice = unionIntroduction ? unionIntroduction->text() : refUnion->notice;
    if (Forbidden(notice)) {
        ShowTip(ForbiddenNoticeTip);
        co_return;
    }
    const int minLength = Values::Get().unionNoticeMinLength;
    // The notice has to pass both checks even if it is unchanged; otherwise the other two changes
    // are not sent either.
    if (Length16(notice) < minLength) {
        ShowTip(NoticeTooShortTip, minLength);
        co_return;
    }
    // All three comparisons are made before the first request. If an answer updates the guild
    // during a wait, that no longer alters what is still to be sent.
    const bool noticeChanged = unionIntroduction && notice != refUnion->notice;
    approveTypeChanged = approveType != refUnion->approveType;
    levelChanged = curApplyNeedLevel != refUnion->applyNeedLevel();
    const Ref<IUnionClientLogic> logic = GetPlayerLogic<IUnionClientLogic>();
    // Each is sent after the answer to the one before; a refusal has shown its tip and the next is still sent. A change
    // that no answer reached is not saved, so the window says nothing and stays open with the choices.
    bool unanswered = false;
    // A missing answer is remembered across the three steps: if the notice gets none and the level
    // does, unanswered stays true.
    if (noticeChanged)
        unanswered |= !(co_await logic->RequestModifyUnionNotice(notice)).has_value();
    if (approveTypeChanged)
        unanswered |= !(co_await logic->RequestModifyUnionApproveType(approveType)).has_value();
    if (levelChanged)
        unanswered |= !(co_await logic->RequestModifyUnionApplyNeedLevel(curApplyNeedLevel)).has_value();
    if (unanswered)
        co_return;
    // Also reached when nothing differed and nothing was sent.
    ShowTip(SavedTip);
    // The player may have closed the window during one of the waits.
    if (!IsDestroyed())
        Close();
}

void UnionInfoChangeUI::OnNeedApprovalTog(bool isOn) {
    // Changing from one toggle to the other can report both, one off and one on. Only the one
    // switched on writes the type, so the order of the two calls does not matter.
    if (isOn)
        approveType = EApproveType::NeedApprove;
}

void UnionInfoChangeUI::OnNotNeedApprovalTog(bool isOn) {
    if (isOn)
        approveType = EApproveType::FreeJoin;
}

} // namespace game::guild

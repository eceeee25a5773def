/*
 * Previews the next guild level and, once confirmed, asks the server to raise it. CreateImp reads
 * the guild, its level rows and the player's position, and stores selfUnion and canLevel for
 * LevelUp. LevelUp checks permission and fund before it sends, and opens the result window only
 * after a successful reply. Greying the button is just a hint, since the refusals and their tips
 * are in LevelUp.
 */
#include "social/guild/ui/contribute/UnionBuildConfirmUI.h"

#include "records/guild/Remote.h"
#include "shell/player/Player.h"
#include "social/guild/Tables.h"
#include "social/guild/api/IUnionClientLogic.h"
#include "social/guild/api/Windows.h"
#include "social/guild/model/ClientUnion.h"
#include "social/guild/ui/contribute/UnionBuildClosingUI.h"
#include "ui/effects/UIEffectMgr.h"
#include "ui/messages/MessageBoxMgr.h"
#include "ui/windows/UIMgr.h"

namespace game::guild {
namespace {

// NoNextText and LevelText have the same ids as in UnionBuildClosingUI.cpp, so preview and result
// share their wording.
constexpr int NoNextText = 9716;
constexpr int LevelText = 9719;
constexpr int NoPermissionTip = 4244;
constexpr int FundTooSmallTip = 4248;

// Gives null if there is no guild, if the player is not among its members, or if the position has
// no row. Both callers stop on null.
Ref<UnionPosition_ITEM> PositionRowOf(const Ref<ClientUnion>& guild) {
    const Ref<UnionMember> member = guild ? guild->GetUnionMember(Player::Me()->guid()) : nullptr;
    return member ? UnionPosition_Table::Find(static_cast<int>(member->position())) : nullptr;
}

} // namespace

void UnionBuildConfirmUI::Describe(Class<UnionBuildConfirmUI>& c) {
    c.Base<View>();
    c.Field<&UnionBuildConfirmUI::unionLastLevel>();
    c.Field<&UnionBuildConfirmUI::UnionLevel>();
    c.Field<&UnionBuildConfirmUI::UnionPeopleCountBefore>();
    c.Field<&UnionBuildConfirmUI::UnionPeopleCountNew>();
    c.Field<&UnionBuildConfirmUI::needFundTxt>();
    c.Field<&UnionBuildConfirmUI::LevelUpBtn>();
    c.Field<&UnionBuildConfirmUI::permissonTip>();
    c.Field<&UnionBuildConfirmUI::maxLevelHideObj>();
    c.Field<&UnionBuildConfirmUI::maxLevelShowObj>();
    c.Method<&UnionBuildConfirmUI::LevelUp>();
    c.Method<&UnionBuildConfirmUI::OnClickCloseBtn>();
}

void UnionBuildConfirmUI::CreateImp() {
    selfUnion = GetPlayerLogic<IUnionClientLogic>()->selfUnion;
    const Ref<UnionLevel_Table> levels = UnionLevel_Table::singleton();
    if (!selfUnion || !levels)
        return;
    const int level = selfUnion->level;
    const Ref<UnionLevel_ITEM> cur = levels->GetItemByLevel(level);
    // No row for level + 1 marks the top level: the no-next text replaces both numbers and the two
    // maxLevel nodes swap visibility.
    const Ref<UnionLevel_ITEM> next = levels->GetItemByLevel(level + 1);
    if (!cur)
        return;
    SetText(unionLastLevel, ClientText(LevelText, level));
    SetText(UnionLevel, next ? std::to_string(level + 1) : ClientText(NoNextText));
    SetActive(maxLevelShowObj, !next);
    SetActive(maxLevelHideObj, next != nullptr);
    SetText(UnionPeopleCountBefore, cur->people_num);
    SetText(UnionPeopleCountNew, next ? std::to_string(next->people_num) : ClientText(NoNextText));
    SetText(needFundTxt, cur->upgrade_money_num);

    const Ref<UnionPosition_ITEM> position = PositionRowOf(selfUnion);
    if (!position)
        return;
    // On the earlier returns canLevel keeps its initial false, so LevelUp cannot send a request
    // from a window that was not fully set up.
    canLevel = position->CheckOperPermission(EUnionOperPermission::Upgrade);
    if (LevelUpBtn)
        UIEffectMgr::singleton()->ShowGray(LevelUpBtn, !canLevel);
    SetActive(permissonTip, !canLevel);
    // The cost is looked up by the row's id, which the sample rows keep equal to the level.
    const Ref<UnionLevel_ITEM> byID = levels->GetItemByID(level);
    // This step can add grey but not remove it, so it has to follow the permission step, whose
    // ShowGray call would otherwise undo it. A fund of 500 against a cost of 800 greys the button,
    // a fund of exactly 800 does not.
    if (byID && selfUnion->UnionFund < byID->upgrade_money_num && LevelUpBtn)
        UIEffectMgr::singleton()->ShowGray(LevelUpBtn, true);
}

Task<> UnionBuildConfirmUI::LevelUp() {
    const Ref<IUnionClientLogic> logic = GetPlayerLogic<IUnionClientLogic>();
    // This also covers a null selfUnion, for which PositionRowOf gives null; the code below
    // dereferences it.
    if (!PositionRowOf(selfUnion))
        co_return;
    if (!canLevel) {
        ShowTip(NoPermissionTip);
        co_return;
    }
    const Ref<UnionLevel_Table> levels = UnionLevel_Table::singleton();
    const Ref<UnionLevel_ITEM> row = levels ? levels->GetItemByID(selfUnion->level) : nullptr;
    if (!row)
        co_return;
    if (selfUnion->UnionFund < row->upgrade_money_num) {
        ShowTip(FundTooSmallTip);
        co_return;
    }
    // The levels are taken before the request, because a guild update during the wait may change
    // selfUnion->level. A guild at level 4 gives oriLevel 4 and newLevel 5.
    const auto result = New<UnionBuildClosingData>();
    result->type = 1;
    result->oriLevel = selfUnion->level;
    result->newLevel = selfUnion->level + 1;
    if (!co_await Player::ToApp(logic->centerServer()).SendAsync(IUnionCenter::UpUnionLevel))
        co_return;
    // Only closing depends on this window still existing; the result is shown even if it was
    // destroyed during the wait.
    if (!IsDestroyed())
        Close();
    UIMgr::singleton()->OpenAsync(UnionBuildClosingUIName, result);
}

} // namespace game::guild

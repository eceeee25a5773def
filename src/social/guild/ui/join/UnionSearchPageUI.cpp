/*
 * Lets a player look for a guild to join, or go on to found one. Recommended guilds and search
 * results come from two requests but end in the same RefreshUnionList, which fills the loop list
 * and chooses the message for an empty one. Each row keeps the guild it was given, and its details
 * and apply buttons act on that guild.
 */
#include "social/guild/ui/join/UnionSearchPageUI.h"

#include "engine/canvas/controls/InputField.h"
#include "shell/player/Player.h"
#include "social/guild/api/IUnionClientLogic.h"
#include "social/guild/api/Windows.h"
#include "social/guild/model/ClientUnion.h"
#include "social/guild/ui/MemberCount.h"
#include "ui/messages/MessageBoxMgr.h"
#include "ui/widgets/lists/ALoopList.h"
#include "ui/windows/UIMgr.h"

namespace game::guild {
namespace {

constexpr int NeedLevelText = 9605;
constexpr int NeedApproveText = 9606;
constexpr int FreeJoinText = 9607;
constexpr int NoGuildFoundText = 9661;
constexpr int NoRecommendedText = 9649;
constexpr int EmptySearchTip = 4201;

} // namespace

void UnionSimpleItemUI::Describe(Class<UnionSimpleItemUI>& c) {
    c.Base<UIItemWidget>();
    c.Field<&UnionSimpleItemUI::UnionLevel>();
    c.Field<&UnionSimpleItemUI::UnionName>();
    c.Field<&UnionSimpleItemUI::CurCount>();
    c.Field<&UnionSimpleItemUI::MaxCount>();
    c.Field<&UnionSimpleItemUI::ApproveType>();
    c.Field<&UnionSimpleItemUI::ApplyNeedLevel>();
    c.Method<&UnionSimpleItemUI::OnClickLookUnionDetailBtn>();
    c.Method<&UnionSimpleItemUI::OnClickApplyBtn>();
}

// A value that holds no guild leaves the row, and the guild its buttons act on, as they were. The
// index is unnamed because the row does not depend on its place.
void UnionSimpleItemUI::SetData(const Value& data, int) {
    const auto simple = data.GetOr<Ref<UnionSimple>>();
    if (!simple)
        return;
    unionSimple = simple;
    SetText(UnionLevel, simple->level);
    SetText(UnionName, simple->name());
    ShowMemberCount(CurCount, MaxCount, simple->memberNum(), simple->level);
    // Anything other than NeedApprove is shown as free entry.
    SetText(ApproveType, ClientText(simple->approveType == EApproveType::NeedApprove ? NeedApproveText : FreeJoinText));
    SetText(ApplyNeedLevel, ClientText(NeedLevelText, simple->applyNeedLevel()));
}

void UnionSimpleItemUI::OnClickLookUnionDetailBtn() {
    if (unionSimple)
        GetPlayerLogic<IUnionClientLogic>()->LookUnionDetail(unionSimple->guid());
}

Task<> UnionSimpleItemUI::OnClickApplyBtn() {
    if (unionSimple)
        co_await GetPlayerLogic<IUnionClientLogic>()->RequestApplyToJoinUnion(unionSimple);
}

void UnionSearchPageUI::Describe(Class<UnionSearchPageUI>& c) {
    c.Base<UIItemWidget>();
    c.Field<&UnionSearchPageUI::noHave>();
    c.Field<&UnionSearchPageUI::aLoopList>();
    c.Field<&UnionSearchPageUI::unionInputField>();
    c.Method<&UnionSearchPageUI::OnClickChangeUnionListBtn>();
    c.Method<&UnionSearchPageUI::OnClickSearchUnionBtn>();
    c.Method<&UnionSearchPageUI::OnClickCreateUnionBtn>();
}

Task<> UnionSearchPageUI::LoadRecommended() {
    // Without an answer the page keeps what it shows.
    const std::optional<List<Ref<UnionSimple>>> list =
        co_await GetPlayerLogic<IUnionClientLogic>()->RequestGetRecommandUnions();
    // No answer and an empty answer differ: without a list nothing changes, while an empty list
    // clears the rows and shows the message. The page may also have gone during the wait.
    if (list && !IsDestroyed())
        RefreshUnionList(*list, EPageType::Recommand);
}

Task<> UnionSearchPageUI::OnClickSearchUnionBtn() {
    const std::string text = unionInputField ? unionInputField->text() : std::string();
    // Only a text without any characters is stopped here; a single space still goes out as a
    // search.
    if (text.empty()) {
        ShowTip(EmptySearchTip);
        co_return;
    }
    const std::optional<List<Ref<UnionSimple>>> list =
        co_await GetPlayerLogic<IUnionClientLogic>()->RequestSearchUnion(text);
    if (list && !IsDestroyed())
        RefreshUnionList(*list, EPageType::Search);
}

// The page type does nothing but choose the message, so that an empty search says something other
// than an empty recommendation. The message is set even when the list has entries, but its label
// is then inactive.
void UnionSearchPageUI::RefreshUnionList(const List<Ref<UnionSimple>>& list, EPageType type) {
    SetActive(noHave, list.IsEmpty());
    if (aLoopList)
        aLoopList->SetData(list, true);
    SetText(noHave, ClientText(type == EPageType::Search ? NoGuildFoundText : NoRecommendedText));
}

void UnionSearchPageUI::OnClickCreateUnionBtn() {
    UIMgr::singleton()->OpenAsync(CreateUnionUIName);
}

} // namespace game::guild

/*
 * Shows a ranking of guilds, the own guild's line and a panel about the chosen guild. Show fetches
 * the ranking, builds one data object per row and chooses the first; OnClickRankingItem moves the
 * choice; both end in ShowUnionInfo, which fetches the details and fills the panel. The choice is
 * stored in the row data, which page and row widgets share, so it outlasts a row being bound anew.
 * The detail and apply buttons act on currentUnion, the guild that the panel shows, which can lag
 * behind the highlighted row while an answer is on its way.
 */
#include "social/guild/ui/ranking/UnionRankingPageUI.h"

#include "economy/profile/api/PlayerUserClientPlugin.h"
#include "economy/profile/api/PlayerWidgets.h"
#include "shell/player/Player.h"
#include "social/guild/api/IUnionClientLogic.h"
#include "social/guild/api/Windows.h"
#include "social/guild/model/ClientUnion.h"
#include "social/guild/ui/MemberCount.h"
#include "social/guild/ui/main/LookUnionInfoUI.h"
#include "ui/widgets/buttons/AButton.h"
#include "ui/widgets/lists/ALoopList.h"
#include "ui/widgets/numbers/ANumberImgUI.h"
#include "ui/windows/UIMgr.h"

namespace game::guild {
namespace {

constexpr int StageText = 9682;
constexpr int GuildMenu = 4;
constexpr const char* PlacePictures = "jjc_";

} // namespace

void UnionRankingItemUI::Describe(Class<UnionRankingItemUI>& c) {
    c.Base<UIItemWidget>();
    c.Field<&UnionRankingItemUI::UnionLevel>();
    c.Field<&UnionRankingItemUI::UnionName>();
    c.Field<&UnionRankingItemUI::CurCount>();
    c.Field<&UnionRankingItemUI::MaxCount>();
    c.Field<&UnionRankingItemUI::UnionRank>();
    c.Field<&UnionRankingItemUI::UnionTitle>();
    c.Field<&UnionRankingItemUI::noRanking>();
    c.Field<&UnionRankingItemUI::Select>();
    c.Field<&UnionRankingItemUI::ClickBtn>();
    c.Field<&UnionRankingItemUI::rankingNumScale>();
    c.Method<&UnionRankingItemUI::OnClickBtn>();
    c.Method<&UnionRankingItemUI::OnClickApplyBtn>();
}

void UnionRankingItemUI::SetData(const Value& value, int) {
    data = value.GetOr<Ref<UnionRankingItemUIData>>();
    if (!data || !data->unionSimple)
        return;
    const Ref<UnionSimple>& simple = data->unionSimple;
    SetText(UnionLevel, simple->level);
    SetText(UnionName, simple->name());
    ShowMemberCount(CurCount, MaxCount, simple->memberNum(), simple->level);
    SetText(UnionTitle, ClientText(StageText));
    // Place -1 shows the noRanking node in place of the label. Places 1 to 3 are drawn as a
    // picture, and a later one is written as text.
    if (UnionRank && noRanking) {
        const int place = data->ranking;
        SetActive(noRanking, place == -1);
        SetActive(UnionRank, place != -1);
        // The picture of an earlier bind is a child of the label. Unless it is deleted, a row
        // reused from place 2 for place 7 would show both.
        if (!UnionRank->node()->children().IsEmpty())
            DeleteInstance(UnionRank->node()->children()[0]);
        if (place >= 1 && place <= 3) {
            // Clears a number left by an earlier bind, which would otherwise stand behind the
            // picture.
            SetText(UnionRank, std::string());
            if (const Ref<ANumberImgUI> number =
                    ANumberImgUI::Create(UnionRank->node(), PlacePictures, place, Vector2(0.5f, 0.5f)))
                number->node()->SetLocalScale({rankingNumScale, rankingNumScale, 0});
        } else if (place != -1) {
            SetText(UnionRank, place);
        }
    }
    if (ClickBtn)
        ClickBtn->SetEnable(data->isClickEnable);
    SetActive(Select, data->isSelect);
}

void UnionRankingItemUI::SetSelect(bool b) {
    // Written to the data as well, so that the next SetData with the same data does not undo it.
    if (data)
        data->isSelect = b;
    SetActive(Select, b);
}

void UnionRankingItemUI::OnClickBtn() {
    // The own guild's line has no callback, so a click that reached it would do nothing.
    if (data && data->clickCB)
        data->clickCB(this);
}

void UnionRankingPageUI::Describe(Class<UnionRankingPageUI>& c) {
    c.Base<UIItemWidget>();
    c.Field<&UnionRankingPageUI::loopList>();
    c.Field<&UnionRankingPageUI::selfRanking>();
    c.Field<&UnionRankingPageUI::leftBG>();
    c.Field<&UnionRankingPageUI::noUnionText>();
    c.Field<&UnionRankingPageUI::infoView>();
    c.Field<&UnionRankingPageUI::chairmanHeadRoot>();
    c.Field<&UnionRankingPageUI::chairmanName>();
    c.Field<&UnionRankingPageUI::unionNotice>();
    c.Field<&UnionRankingPageUI::applyBtn>();
    c.Field<&UnionRankingPageUI::rightHeadAreaRect>();
    c.Method<&UnionRankingPageUI::ShowUnionDetail>();
    c.Method<&UnionRankingPageUI::OnClickApplyBtn>();
}

Task<> UnionRankingPageUI::Show() {
    if (!loopList)
        co_return;
    // Everything is emptied before the request, so no old ranking is visible during the wait. If
    // no answer comes, the page stays empty.
    loopList->SetData(List<Ref<UnionRankingItemUIData>>(), true);
    SetActive(selfRanking, false);
    SetActive(infoView, false);
    SetActive(leftBG, false);
    SetActive(noUnionText, false);
    const Ref<IUnionClientLogic> logic = GetPlayerLogic<IUnionClientLogic>();
    const Ref<UnionRankingData> page = co_await logic->GetUnionRankingList();
    // The page may be destroyed during the wait, and its nodes must not be touched then.
    if (!page || IsDestroyed())
        co_return;
    // From here until the own guild's line is set there is no await. Of two overlapping calls,
    // each therefore replaces the list as a whole and neither adds to the other's rows.
    unionRankingUIDataList.Clear();
    currentUIData = nullptr;
    SetActive(noUnionText, page->allUnions.IsEmpty());
    SetActive(leftBG, !page->allUnions.IsEmpty());
    for (int i = 1; i <= page->allUnions.Count(); ++i) {
        const auto row = unionRankingUIDataList.Add(New<UnionRankingItemUIData>());
        // The place is the position in the answer counted from 1: the entry at index 0 gets place
        // 1.
        row->ranking = i;
        row->unionSimple = page->allUnions[i - 1];
        row->clickCB = Bind<&UnionRankingPageUI::OnClickRankingItem>(this);
        row->isClickEnable = true;
        row->isSelect = i == 1;
        if (i == 1)
            currentUIData = row;
    }
    loopList->SetData(unionRankingUIDataList, true);
    if (logic->selfUnion && selfRanking) {
        SetActive(selfRanking, true);
        const auto own = New<UnionRankingItemUIData>();
        own->ranking = page->myRanking;
        // Built from the own guild and not searched for in the list, so the line appears even when
        // the guild is not among those listed. Its place comes from the answer, and -1 shows it as
        // unranked.
        own->unionSimple = New<UnionSimple>(*logic->selfUnion);
        own->isSelect = false;
        own->isClickEnable = false;
        selfRanking->SetData(own, 0);
    } else {
        SetActive(selfRanking, false);
    }
    // An empty ranking has no choice, and the panel stays hidden as it was at the start.
    if (currentUIData)
        co_await ShowUnionInfo(currentUIData->unionSimple->guid());
}

void UnionRankingPageUI::OnClickRankingItem(const Ref<UnionRankingItemUI>& itemUI) {
    if (!itemUI || !itemUI->unionData())
        return;
    // The old choice is cleared before the new one is set. In the reverse order, a click on the
    // row already chosen would leave it unselected.
    if (currentUIData)
        currentUIData->isSelect = false;
    currentUIData = itemUI->unionData();
    currentUIData->isSelect = true;
    if (loopList)
        loopList->SetData(unionRankingUIDataList, false);
    ShowUnionInfo(currentUIData->unionSimple->guid());
}

Task<> UnionRankingPageUI::ShowUnionInfo(Guid guid) {
    const Ref<IUnionClientLogic> logic = GetPlayerLogic<IUnionClientLogic>();
    const Ref<ClientUnion> detail = co_await logic->RequestGetUnionDetailData(guid);
    // Without details the panel and currentUnion keep the guild shown before.
    if (!detail)
        co_return;
    PlayerInfoState chairman;
    if (detail->chairman) {
        // Without an answer the panel keeps the guild it shows, chairman and notice together.
        const std::optional<PlayerInfoState> answered = co_await logic->GetPlayerInfo(detail->chairman->plyNetID);
        if (!answered)
            co_return;
        chairman = *answered;
    }
    // One check after both waits is enough, because up to here only the logic and local values are
    // used and no node of the page.
    if (IsDestroyed())
        co_return;
    SetActive(infoView, true);
    // Set in the same step as the panel, with no wait in between, so the buttons act on the guild
    // that the player sees.
    currentUnion = detail;
    // A guild without a chairman whom the server knows names none, rather than the one shown before.
    SetText(chairmanName, std::string());
    if (chairmanHeadRoot) {
        // Removes the head of the guild shown before; without a chairman's record none takes its
        // place.
        DestroySubTrans(chairmanHeadRoot, true);
        using namespace profile;
        if (chairman.info)
            if (const Ref<IPlayerUserUI> plate =
                    PlayerUserClientPlugin::CreatePlayerUserUI(chairmanHeadRoot, chairman.info, PlayerUserUIFlag_All)) {
                plate->SetAvailableMenu(GuildMenu);
                plate->SetIconWH(chairmanHeadRoot->size());
                if (rightHeadAreaRect)
                    plate->SetIconPopMenuLimit(rightHeadAreaRect);
                if (chairmanName)
                    plate->SetNameText(chairmanName);
            }
    }
    SetText(unionNotice, detail->notice);
    // Applying is offered only to a player without a guild.
    SetActive(applyBtn, !logic->selfUnion);
}

void UnionRankingPageUI::ShowUnionDetail() {
    if (!currentUnion)
        return;
    // Opened with the call that returns the view, because the guild has to be handed to it right
    // away. A null view or one of another type gets nothing.
    const Ref<View> view = UIMgr::singleton()->Open(LookUnionInfoUIName);
    if (const auto window = As<LookUnionInfoUI>(view))
        window->SetData(currentUnion);
}

void UnionRankingPageUI::OnClickApplyBtn() {
    if (currentUnion)
        GetPlayerLogic<IUnionClientLogic>()->RequestApplyToJoinUnion(currentUnion);
}

} // namespace game::guild

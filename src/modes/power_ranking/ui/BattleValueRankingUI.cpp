/*
 * Fills the ranking's screens. The activity panel opens one window in either of two modes, and
 * CreateImp picks the mode from the window data. In ranking mode it sends two independent
 * requests, one for the list and one for the player's own row, whose replies may come in either
 * order. Each row takes its place from the held list by guid, not from its index, and falls back
 * to asking the server for the player's own place. In reward mode the rows come from the local
 * table alone.
 */
#include "modes/power_ranking/ui/BattleValueRankingUI.h"

#include "economy/activity/api/IActivityClientLogic.h"
#include "economy/reward/api/ICountableGrid.h"
#include "economy/reward/api/IRewardLogic.h"
#include "economy/reward/api/RewardPublicPlugin.h"
#include "framework/time/TimeMgr.h"
#include "modes/arena/api/PlayerHead.h"
#include "modes/power_ranking/Tables.h"
#include "modes/power_ranking/api/IBattleValueRankingLogic.h"
#include "modes/power_ranking/api/Windows.h"
#include "records/power_ranking/Remote.h"
#include "shell/helpers/ranking/PlaceBands.h"
#include "shell/player/Player.h"
#include "ui/pictures/UIResourceMgr.h"
#include "ui/text/ClientString.h"
#include "ui/tweens/groups/UINodeChildsTween.h"
#include "ui/widgets/lists/ALoopList.h"
#include "ui/widgets/text/TextGroup.h"
#include "ui/windows/UIMgr.h"

namespace game::power_ranking {
namespace {

constexpr int DescText = 200004;
constexpr int TimeText = 110100;
constexpr int NoPlaceText = 2205;
constexpr int BandText = 200009;
constexpr float RowRewardSize = 46;
// The place is appended: second place loads "UI/Dynamic/Num/jjc_2".
constexpr const char* PlacePictures = "UI/Dynamic/Num/jjc_";
constexpr const char* BandRow = "UI/BattleValueRanking/BattleValueRankingRewardUI";

// Pads both parts to two digits, so five past nine gives "09:05".
std::string TimeOfDay(DateTime time) {
    return Format("{0:D2}:{1:D2}", time.hour(), time.minute());
}

// Adds to what `parent` already holds, so callers clear it first; an unknown reward id adds
// nothing.
void ShowRewards(const Ref<Node>& parent, int rewardID, float size) {
    const Ref<RewardSet> set = reward::RewardPublicPlugin::GetRewardsByID(rewardID);
    if (!set)
        return;
    const auto rewards = GetPlayerLogic<reward::IRewardLogic>();
    for (const Reward& entry : *set)
        if (const Ref<ICountableGrid> grid = rewards->CreateRewardGrid(entry, parent, true))
            grid->SetWH({size, size});
}

void ClearRewards(const Ref<Node>& parent) {
    if (parent)
        ClearChildren(parent);
}

Ref<BattleValueRankingUIData> WindowOf(bool reward) {
    const auto data = New<BattleValueRankingUIData>();
    data->IsRewardUI = reward;
    return data;
}

} // namespace

void BattleValueRankingActivityUI::Describe(Class<BattleValueRankingActivityUI>& c) {
    c.Base<ComplexChildWidget>();
    c.Field<&BattleValueRankingActivityUI::desc>();
    c.Field<&BattleValueRankingActivityUI::timeTextGroup>();
    c.Field<&BattleValueRankingActivityUI::ActivityOverObj>();
    c.Method<&BattleValueRankingActivityUI::LookRanking>();
    c.Method<&BattleValueRankingActivityUI::LookReward>();
}

void BattleValueRankingActivityUI::OnStart() {
    ComplexChildWidget::OnStart();
    SetText(desc, ClientText(DescText));
    const List<Ref<activity::BaseActivity>> found =
        GetPlayerLogic<activity::IActivityPublicLogic>()->GetActivitiesByType(
            activity::ActivityEnum::BattleValueRanking);
    // Without an activity only the description is set; the time text and the "over" node stay as
    // they were.
    if (found.IsEmpty() || !found[0])
        return;
    const Ref<activity::BaseActivity>& first = found[0];
    // Strictly later than the end: at the very moment of `endTime` the activity does not yet show
    // as over.
    SetActive(ActivityOverObj, first->endTime < TimeMgr::singleton()->Now());
    // The text's placeholders depend on this order: month, day and time of the start, then the
    // same of the end. A start on 3 May at 09:05 passes 5, 3, "09:05".
    if (timeTextGroup)
        timeTextGroup->SetString(ClientText(TimeText, first->startTime.month(), first->startTime.day(),
                                            TimeOfDay(first->startTime), first->endTime.month(), first->endTime.day(),
                                            TimeOfDay(first->endTime)));
}

void BattleValueRankingActivityUI::LookRanking() {
    UIMgr::singleton()->OpenAsync(BattleValueRankingUIName, WindowOf(false));
}

void BattleValueRankingActivityUI::LookReward() {
    UIMgr::singleton()->OpenAsync(BattleValueRankingUIName, WindowOf(true));
}

void RankingPlayerHeadImgUI::Describe(Class<RankingPlayerHeadImgUI>& c) {
    c.Base<UIItemWidget>();
}

void RankingPlayerHeadImgUI::Init(const Ref<RankingPlayer>& data) {
    playMsg = data;
    arena::FillPlayerHead(node(), data ? data->info : nullptr, false);
}

void BattleValueRankingItemUI::Describe(Class<BattleValueRankingItemUI>& c) {
    c.Base<UIItemWidget>();
    c.Field<&BattleValueRankingItemUI::rankingTxt>();
    c.Field<&BattleValueRankingItemUI::rankingImg>();
    c.Field<&BattleValueRankingItemUI::playerHeadRoot>();
    c.Field<&BattleValueRankingItemUI::playerName>();
    c.Field<&BattleValueRankingItemUI::playerBattleValueTxt>();
    c.Field<&BattleValueRankingItemUI::rewaredRoot>();
}

// The list's way in. A value of another type becomes null, which Show takes to mean the player
// himself; the index is not used.
void BattleValueRankingItemUI::SetData(const Value& data, int) {
    Show(data.Is<Ref<RankingPlayer>>() ? data.Get<Ref<RankingPlayer>>() : nullptr);
}

void BattleValueRankingItemUI::Show(const Ref<RankingPlayer>& player) {
    const Ref<IBattleValueRankingLogic> logic = GetPlayerLogic<IBattleValueRankingLogic>();
    const Ref<Player> me = Player::Me();
    if (player) {
        PlayerMsg = player;
    } else {
        // A fresh entry around the player's own summary; it is not put into the held list.
        PlayerMsg = New<RankingPlayer>();
        PlayerMsg->info = me->baseInfo();
    }
    if (playerHeadRoot)
        playerHeadRoot->Init(PlayerMsg);
    const Guid guid = PlayerMsg->info ? PlayerMsg->info->guid : Guid();
    const int pos = logic->rankingMgr->GetPos(guid);
    // The held list has only the first places, so the player's own guid may be absent from it and
    // the server is asked. The row keeps its old texts until the reply, and for good if that
    // fails. Another player who is not held goes on with -1 and gets the "no place" text.
    if (pos < 1 && guid == me->guid()) {
        // The Ref keeps the widget object alive during the wait, but its node may be destroyed
        // meanwhile, hence the check in the callback.
        const Ref<BattleValueRankingItemUI> self(this);
        me->SendR(IBattleValueRankingServer::GetMyPosRanking)
            .SetCallback([self](bool ok, const Ref<RankingPlayerTemp>& own) {
                if (ok && own && !self->IsDestroyed())
                    self->InitMsg(own->pos);
            });
        return;
    }
    InitMsg(pos);
}

// Takes name and battle value from PlayerMsg, so Show must have set it first; without a summary
// the name is empty and the value 0.
void BattleValueRankingItemUI::InitMsg(int pos) {
    const Ref<shiverranking_Table> table = shiverranking_Table::singleton();
    const Ref<shiverranking_ITEM> band = table ? table->FindRewardByPlace(pos) : nullptr;
    // Cleared for every place, since a row may be filled again for a player who has no rewards.
    ClearRewards(rewaredRoot);
    // Each branch sets both nodes, because the row may have shown another place before: going from
    // place 2 to 12 must hide the picture as well as show the number.
    if (pos <= 0) {
        SetActive(rankingImg, false);
        SetActive(rankingTxt, true);
        SetText(rankingTxt, ClientText(NoPlaceText));
    } else if (pos <= 3) {
        SetActive(rankingTxt, false);
        SetActive(rankingImg, true);
        if (rankingImg)
            UIResourceMgr::singleton()->LoadImg(rankingImg, PlacePictures + std::to_string(pos));
    } else {
        SetActive(rankingImg, false);
        SetActive(rankingTxt, true);
        SetText(rankingTxt, pos);
    }
    const Ref<PlayerInfo>& info = PlayerMsg ? PlayerMsg->info : nullptr;
    SetText(playerName, info ? info->name.str() : std::string());
    SetText(playerBattleValueTxt, info ? info->rankingBattleValue.maxBattleValue : 0);
    if (rewaredRoot && pos >= 1 && band)
        ShowRewards(rewaredRoot, band->rewardID, RowRewardSize);
}

void BattleValueRankingRewardUI::Describe(Class<BattleValueRankingRewardUI>& c) {
    c.Base<UIItemWidget>();
    c.Field<&BattleValueRankingRewardUI::rankingTxt>();
    c.Field<&BattleValueRankingRewardUI::rewardsRoot>();
    c.Field<&BattleValueRankingRewardUI::gridWidth>();
}

void BattleValueRankingRewardUI::InitMsg(const std::string& ranking, int rewardID) {
    SetText(rankingTxt, ClientText(BandText, ranking));
    if (!rewardsRoot)
        return;
    ClearRewards(rewardsRoot);
    ShowRewards(rewardsRoot, rewardID, gridWidth);
}

void BattleValueRankingRewardShowUI::Describe(Class<BattleValueRankingRewardShowUI>& c) {
    c.Base<UIItemWidget>();
    c.Field<&BattleValueRankingRewardShowUI::rewardItemRoot>();
}

// Appends rows without clearing earlier ones, so it is meant to run once per window, as CreateImp
// does.
void BattleValueRankingRewardShowUI::Init() {
    const Ref<shiverranking_Table> table = shiverranking_Table::singleton();
    if (!table || !rewardItemRoot)
        return;
    std::optional<int> previous;
    // Goes in table order, so the labels are right only if the rows stand in ascending `Mini`; the
    // lookup by place uses a sorted map and does not depend on that.
    for (const Ref<shiverranking_ITEM>& row : table->items()) {
        if (const Ref<Node> made = AddGameInstance(BandRow, rewardItemRoot)) {
            Ref<BattleValueRankingRewardUI> item = made->Get<BattleValueRankingRewardUI>();
            if (!item)
                item = made->Add<BattleValueRankingRewardUI>();
            // The label needs the previous row's end: after a row with `Mini` 3, a row with 10
            // covers places 4 to 10.
            item->InitMsg(BandLabel(previous, row->Mini), row->rewardID);
        }
        // Moves on even when the row's node could not be made, so the next band still starts at
        // the right place.
        previous = row->Mini;
    }
}

void BattleValueRankingUI::Describe(Class<BattleValueRankingUI>& c) {
    c.Base<View>();
    c.Field<&BattleValueRankingUI::RankingItemRoot>();
    c.Field<&BattleValueRankingUI::listContent>();
    c.Field<&BattleValueRankingUI::myItem>();
    c.Field<&BattleValueRankingUI::rankingObj>();
    c.Field<&BattleValueRankingUI::rewardObj>();
}

void BattleValueRankingUI::CreateImp() {
    const Ref<BattleValueRankingUIData> data = Data<BattleValueRankingUIData>();
    // Reward mode returns early and sends no request to the server.
    if (data && data->IsRewardUI) {
        SetActive(rankingObj, false);
        SetActive(rewardObj, true);
        if (rewardObj)
            rewardObj->Init();
        return;
    }
    SetActive(rankingObj, true);
    SetActive(rewardObj, false);
    RefreshRanking();
    if (!myItem)
        return;
    // Hidden until the reply, so that an unfilled row is not seen; it stays hidden if the request
    // fails.
    myItem->node()->SetActive(false);
    Player::Me()
        ->SendR(IBattleValueRankingServer::GetMyPosRanking)
        .SetCallback([self = Ref<BattleValueRankingUI>(this)](bool ok, const Ref<RankingPlayerTemp>& own) {
            if (!ok || !own || self->IsDestroyed() || !self->myItem)
                return;
            self->myItem->node()->SetActive(true);
            // Ends in Show, which looks the player up in the held list. If the list has not
            // arrived yet, or the player is below its end, Show sends a second request for the
            // place.
            self->myItem->SetData(Value(own->rPlay), 0);
        });
}

void BattleValueRankingUI::RefreshRanking() {
    const Ref<IBattleValueRankingLogic> logic = GetPlayerLogic<IBattleValueRankingLogic>();
    // The list is read from the manager when the callback runs, not when the request is sent, so
    // it includes what the reply brought.
    logic->RefreshRanking([self = Ref<BattleValueRankingUI>(this), logic] {
        if (!self->IsDestroyed())
            self->ShowRankingList(logic->rankingMgr->rankingPlayers);
    });
}

void BattleValueRankingUI::ShowRankingList(const std::optional<List<Ref<RankingPlayer>>>& rankingList) {
    // Shown even when no list is held; the rows are then left alone.
    SetActive(listContent, true);
    if (!RankingItemRoot || !rankingList)
        return;
    SetList(rankingList, true);
    // Started after SetList, once the list has its new data.
    if (const Ref<UINodeChildsTween> tween = RankingItemRoot->node()->Get<UINodeChildsTween>())
        tween->RunTween();
}

void BattleValueRankingUI::SetList(const std::optional<List<Ref<RankingPlayer>>>& rankingList, bool rest) {
    if (rankingList && RankingItemRoot)
        RankingItemRoot->SetData(*rankingList, rest);
}

} // namespace game::power_ranking

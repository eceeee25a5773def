/*
 * Shows the tower's rankings: this week's and last week's, each for the player's server and for
 * the zone. A tab's handler colours its label and, when switched on, requests its list; the answer
 * goes through ShowRankingList to Bind, which numbers the players and gives the rows to the loop
 * list. Each row then draws itself from its TowerRankingItemUIData. The player's own row is a
 * separate item, filled by its own request and hidden for last week's lists. Server lists go
 * through Player::Me(), while zone requests made here go to the centre server and need a
 * centerServerID other than -1. RankingAlertUI is a small summary with the first player and the
 * player's own place.
 */
#include "modes/tower/ui/TowerRankingUI.h"

#include "economy/profile/api/PlayerUserClientPlugin.h"
#include "economy/reward/api/IRewardLogic.h"
#include "economy/reward/api/RewardPublicPlugin.h"
#include "engine/canvas/controls/Toggle.h"
#include "modes/tower/Tables.h"
#include "modes/tower/Values.h"
#include "modes/tower/api/IBabelPublicLogic.h"
#include "modes/tower/scene/TowerSceneManager.h"
#include "records/reward/RewardSet.h"
#include "records/tower/Remote.h"
#include "shell/player/Player.h"
#include "ui/widgets/lists/ALoopList.h"
#include "ui/widgets/numbers/ANumberImgUI.h"

namespace game::tower {
namespace {

constexpr const char* PlaceDigits = "jjc_";
// Places 1 to 3 are drawn as pictures, later ones as plain text.
constexpr int PicturedPlaces = 3;
constexpr Color TabOn{1, 1, 1, 1};
constexpr Color TabOff{0.7411765f, 0.78431374f, 0.8980392f, 1};
constexpr const char* NoReply = "BaabelClient Send GetRankingList result is null";

List<Ref<RankingPlayerSwap>> Entries(const TowerRanking& list) {
    List<Ref<RankingPlayerSwap>> entries;
    for (const Ref<RankingPlayerSwap>& entry : list.ranking())
        entries.Add(entry);
    return entries;
}

void ColourTab(const Ref<Label>& label, bool isOn) {
    SetColor(label, isOn ? TabOn : TabOff);
}

} // namespace

void TowerRankingItemUI::Describe(Class<TowerRankingItemUI>& c) {
    c.Base<UIItemWidget>();
    c.Field<&TowerRankingItemUI::rangkingTxt>();
    c.Field<&TowerRankingItemUI::levels>();
    c.Field<&TowerRankingItemUI::scoreTxt>();
    c.Field<&TowerRankingItemUI::name>();
    c.Field<&TowerRankingItemUI::recoverCount>();
    c.Field<&TowerRankingItemUI::rewardRoot>();
    c.Field<&TowerRankingItemUI::rankingNumScale>();
    c.Field<&TowerRankingItemUI::headIcon>();
    c.Field<&TowerRankingItemUI::noRanking>();
}

void TowerRankingItemUI::SetData(const Value& data, int) {
    // The list hands over a generic Value; one of another type, or a null row, leaves the item as
    // it is.
    if (data.Is<Ref<TowerRankingItemUIData>>())
        if (const Ref<TowerRankingItemUIData> row = data.Get<Ref<TowerRankingItemUIData>>())
            Init(row->ranking, row->player, row->rankingType);
}

void TowerRankingItemUI::Init(int ranking, const Ref<RankingPlayer>& player, ERankingType rankingType) {
    if (!player)
        return;
    if (rangkingTxt) {
        // A place of -1 means unranked: the "no ranking" mark takes the place of the number.
        SetActive(noRanking, ranking == -1);
        SetActive(rangkingTxt, ranking != -1);
        const List<Ref<Node>>& under = rangkingTxt->node()->children();
        // Rows are filled again with other players, so the picture of an earlier place is removed
        // first; otherwise a row going from place 2 to place 14 would show both.
        if (!under.IsEmpty())
            under[0]->Destroy();
        if (ranking >= 1 && ranking <= PicturedPlaces) {
            // The label's own text is emptied because the picture is created under the same label.
            SetText(rangkingTxt, "");
            if (const Ref<ANumberImgUI> digits =
                    ANumberImgUI::Create(rangkingTxt->node(), PlaceDigits, ranking, {0.5f, 0.5f}))
                digits->node()->SetLocalScale({rankingNumScale, rankingNumScale, 1});
        } else if (ranking != -1) {
            SetText(rangkingTxt, ranking);
        }
    }
    SetText(levels, player->levelCount);
    SetText(scoreTxt, player->Score);
    SetText(recoverCount, player->cureCount);
    // The entry's inner player record can be missing; the name is then empty and no icon is made,
    // but the scores are still shown.
    SetText(name, player->player ? player->player->name.str() : std::string());
    if (headIcon) {
        for (const Ref<Node>& child : headIcon->children())
            DeleteInstance(child);
        if (player->player)
            profile::PlayerUserClientPlugin::CreatePlayerIcon(headIcon, player->player, profile::PlayerUIStyle::Common);
    }
    if (!rewardRoot)
        return;
    // Emptied before the returns below, so an unranked place or one without a tier doesn't keep
    // the rewards of the row's previous player.
    for (const Ref<Node>& child : rewardRoot->children())
        DeleteInstance(child);
    if (ranking == -1) {
        rewardRoot->SetActive(false);
        return;
    }
    rewardRoot->SetActive(true);
    const Ref<Tower_rank_Table> tiers = Tower_rank_Table::singleton();
    const Ref<Tower_rank_ITEM> tier = tiers ? tiers->FindRewardByPlace(ranking) : nullptr;
    if (!tier)
        return;
    // One tier row carries both rewards, and the kind of ranking picks the column. -1 in that
    // column means the place earns nothing.
    const int rewardID = rankingType == ERankingType::RankingZone ? tier->zone_rank_reward : tier->tower_rank_reward;
    Ref<RewardSet> rewards;
    if (rewardID == -1 || !reward::RewardPublicPlugin::GetRewardsByID(rewardID, rewards))
        return;
    const auto grids = GetPlayerLogic<reward::IRewardLogic>();
    for (const Reward& reward : *rewards)
        grids->CreateRewardGrid(reward, rewardRoot, true);
}

void TowerRankingUI::Describe(Class<TowerRankingUI>& c) {
    c.Base<UIItemWidget>();
    c.Field<&TowerRankingUI::myItem>();
    c.Field<&TowerRankingUI::notHaveRankingItem>();
    c.Field<&TowerRankingUI::rankingtog>();
    c.Field<&TowerRankingUI::rankingText>();
    c.Field<&TowerRankingUI::zoneRankingText>();
    c.Field<&TowerRankingUI::lastWeekRankingText>();
    c.Field<&TowerRankingUI::zoneLastWeekRankingText>();
    c.Field<&TowerRankingUI::loopList>();
    c.Method<&TowerRankingUI::ShowRanking>();
    c.Method<&TowerRankingUI::ShowLastWeekRanking>();
    c.Method<&TowerRankingUI::ShowRanking_Zone>();
    c.Method<&TowerRankingUI::ShowLastWeekRanking_Zone>();
    c.Method<&TowerRankingUI::CloseUI>();
}

void TowerRankingUI::Open() {
    node()->SetActive(true);
    TowerSceneManager::ShowModels(false);
    if (!rankingtog)
        return;
    // Turning the whole group off first makes SetOn(true) a change of state even if this tab was
    // still on from the last visit, so the panel opens on it afresh.
    if (const Ref<ToggleGroup> group = rankingtog->group())
        group->SwitchAllOff();
    rankingtog->SetOn(true);
}

void TowerRankingUI::ShowOwnRow(bool zone) {
    if (!myItem)
        return;
    // Shown at once, while the place arrives later. This also undoes the hiding done by the
    // last-week tabs.
    SetActive(myItem, true);
    const Ref<IBabelLogic> logic = GetPlayerLogic<IBabelLogic>();
    const Ref<RankingPlayer> own = logic->OwnRankingRow();
    const Ref<TowerRankingUI> self(this);
    const ERankingType type = zone ? ERankingType::RankingZone : ERankingType::RankingServer;
    // Holds the panel and the player's row until the answer comes. A place of -1 is passed on too,
    // and Init turns it into the unranked look; a failed call leaves the row's contents as they
    // were.
    const auto show = [self, own, type](bool ok, int place) {
        if (ok && self->myItem)
            self->myItem->Init(place, own, type);
    };
    if (zone)
        Player::ToApp(logic->centerServerID).SendR(IBabelCenterRanking::GetRankingPos).SetCallback(show);
    else
        Player::Me()->SendR(IBabelServer::GetMyRank).SetCallback(show);
}

void TowerRankingUI::ShowRanking(bool isOn) {
    // Runs for both states, so a tab that is switched off gets its dimmed colour back before the
    // early return.
    ColourTab(rankingText, isOn);
    if (!isOn)
        return;
    const Ref<IBabelLogic> logic = GetPlayerLogic<IBabelLogic>();
    const Ref<TowerRankingUI> self(this);
    // The callback takes no list: it reads the one that rankingListMgr holds by then, and draws
    // nothing if there is none.
    logic->RequestRanking(false, [self, logic] {
        if (const Ref<TowerRanking> list = logic->rankingListMgr->ranking)
            self->ShowRankingList(Entries(*list), ERankingType::RankingServer);
    });
    ShowOwnRow(false);
}

void TowerRankingUI::ShowRanking_Zone(bool isOn) {
    ColourTab(zoneRankingText, isOn);
    const Ref<IBabelLogic> logic = GetPlayerLogic<IBabelLogic>();
    // Without a centre server there is no zone ranking to ask for; the tab still changes colour,
    // but the list on view stays.
    if (!isOn || logic->centerServerID == -1)
        return;
    const Ref<TowerRankingUI> self(this);
    logic->RequestRanking(true, [self, logic] {
        if (const Ref<TowerRanking> list = logic->rankingListMgr->ranking_Zone)
            self->ShowRankingList(Entries(*list), ERankingType::RankingZone);
    });
    ShowOwnRow(true);
}

void TowerRankingUI::ShowLastWeekRanking(bool isOn) {
    ColourTab(lastWeekRankingText, isOn);
    if (!isOn)
        return;
    const Ref<TowerRankingUI> self(this);
    // Past rankings come as plain RankingPlayer records and not wrapped in RankingPlayerSwap, so
    // they use the other ShowRankingList overload.
    Player::Me()
        ->SendR(IBabelServer::GetHitoryRankingList)
        .SetCallback([self](bool ok, const List<Ref<RankingPlayer>>& players) {
            if (!ok) {
                MyLog::LogError(NoReply);
                return;
            }
            self->ShowRankingList(players, ERankingType::RankingServer);
        });
    // The own row holds the place in the running ranking, which doesn't belong beside last week's
    // list. It is hidden without waiting for the answer.
    SetActive(myItem, false);
}

void TowerRankingUI::ShowLastWeekRanking_Zone(bool isOn) {
    ColourTab(zoneLastWeekRankingText, isOn);
    const Ref<IBabelLogic> logic = GetPlayerLogic<IBabelLogic>();
    if (!isOn || logic->centerServerID == -1)
        return;
    const Ref<TowerRankingUI> self(this);
    Player::ToApp(logic->centerServerID)
        .SendR(IBabelCenterRanking::GetHitoryRankingList)
        .SetCallback([self](bool ok, const List<Ref<RankingPlayer>>& players) {
            if (ok)
                self->ShowRankingList(players, ERankingType::RankingZone);
        });
    SetActive(myItem, false);
}

void TowerRankingUI::ShowRankingList(const List<Ref<RankingPlayerSwap>>& entries, ERankingType type) {
    List<Ref<RankingPlayer>> players;
    for (const Ref<RankingPlayerSwap>& entry : entries)
        players.Add(entry ? entry->data : nullptr);
    Bind(players, type);
}

void TowerRankingUI::ShowRankingList(const List<Ref<RankingPlayer>>& entries, ERankingType type) {
    Bind(entries, type);
}

void TowerRankingUI::Bind(const List<Ref<RankingPlayer>>& players, ERankingType type) {
    if (!loopList)
        return;
    // Built anew for each list, as rows of the previous tab would otherwise remain in front of the
    // new ones.
    mTowerRankingItemUIDataList.Clear();
    const int most = Values::Get().ranking_show_top_count;
    // Stops at the end of the list or at the configured top count, whichever comes first. With a
    // count of 50 and 120 players, 50 rows are made, for places 1 to 50.
    for (int i = 0; i < players.Count() && i < most; ++i) {
        const Ref<TowerRankingItemUIData> row = mTowerRankingItemUIDataList.Add(New<TowerRankingItemUIData>());
        row->ranking = i + 1;
        row->player = players[i];
        row->rankingType = type;
    }
    loopList->SetData(mTowerRankingItemUIDataList, true);
    // Judged by the rows made and not by the players received, so the empty notice agrees with
    // what the list shows.
    SetActive(notHaveRankingItem, mTowerRankingItemUIDataList.IsEmpty());
}

void TowerRankingUI::CloseUI() {
    node()->SetActive(false);
    // Undoes what Open did to the scene. The current level's monster is only set up again while
    // the activity is open and the scene still exists.
    TowerSceneManager::ShowModels(true);
    if (GetPlayerLogic<IBabelLogic>()->CheckBabelActivityOpen())
        if (const Ref<TowerSceneManager> scene = TowerSceneManager::singleton())
            scene->SetCurLevelMonsterCallBack();
}

void RankingAlertUI::Describe(Class<RankingAlertUI>& c) {
    c.Base<UIItemWidget>();
    c.Field<&RankingAlertUI::TopPlayerID>();
    c.Field<&RankingAlertUI::TopPlayerScore>();
    c.Field<&RankingAlertUI::MyRanking>();
    c.Field<&RankingAlertUI::MyID>();
    c.Field<&RankingAlertUI::MyScore>();
}

void RankingAlertUI::OnCreate() {
    UIItemWidget::OnCreate();
    const Ref<RankingAlertUI> self(this);
    // The first player is asked for once, when the widget is created; the player's own place is
    // asked for again at each Show.
    Player::Me()->SendR(IBabelServer::GetRankingPlayer, 1).SetCallback([self](bool ok, const Ref<RankingPlayer>& top) {
        if (ok && top)
            self->ShowTopPlayerMsg(top);
    });
}

void RankingAlertUI::ShowTopPlayerMsg(const Ref<RankingPlayer>& player) {
    if (!player)
        return;
    SetText(TopPlayerID, player->player ? player->player->name.str() : std::string());
    SetText(TopPlayerScore, player->Score);
}

void RankingAlertUI::Show() {
    node()->SetActive(true);
    ShowMyRankingMsg();
}

void RankingAlertUI::ShowMyRankingMsg() {
    const Ref<IBabelLogic> logic = GetPlayerLogic<IBabelLogic>();
    const Ref<RankingAlertUI> self(this);
    Player::Me()->SendR(IBabelServer::GetMyRank).SetCallback([self](bool ok, int place) {
        // An unranked player, reported as -1, leaves the label's text unchanged instead of showing
        // the number.
        if (ok && place != -1)
            SetText(self->MyRanking, place);
    });
    SetText(MyID, Player::Me()->baseInfo()->name.str());
    // The score comes from the tower data already held, so it appears without waiting for the
    // server.
    if (logic->towerData && logic->towerData->myRankingMsg)
        SetText(MyScore, logic->towerData->myRankingMsg->Score);
}

} // namespace game::tower

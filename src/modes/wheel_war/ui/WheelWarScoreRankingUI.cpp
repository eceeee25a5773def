/*
 * Asks the logic for the score ranking, then hands the answer to a loop list and to a separately
 * loaded item for the player's own entry. Both kinds of row are filled by the same item class,
 * which looks up its rewards through the tier id stored in the logic. That id therefore has to be
 * stored before any row is filled. Showing the window and the refresh button both run the same
 * request.
 */
#include "modes/wheel_war/ui/WheelWarScoreRankingUI.h"

#include "economy/profile/api/PlayerUserClientPlugin.h"
#include "economy/reward/api/ICountableGrid.h"
#include "economy/reward/api/IRewardLogic.h"
#include "modes/wheel_war/Tables.h"
#include "modes/wheel_war/api/IWheelWarClientLogic.h"
#include "records/wheel_war/Ranking.h"
#include "shell/player/Player.h"
#include "ui/widgets/lists/ALoopList.h"

namespace game::wheel_war {
namespace {

constexpr int NotRankedText = 2205;
constexpr int PicturedPlaces = 3;
constexpr float RewardSize = 46;
constexpr const char* PlacePictures = "UI/Dynamic/Num/jjc_";
constexpr const char* RankingItem = "UI/WheelWar/WheelWarScoreRankingItem";

} // namespace

void WheelWarScoreRankingItem::Describe(Class<WheelWarScoreRankingItem>& c) {
    c.Base<UIItemWidget>();
    c.Implements<ILoopItem>();
    c.Field<&WheelWarScoreRankingItem::rankingTxt>();
    c.Field<&WheelWarScoreRankingItem::rankingImg>();
    c.Field<&WheelWarScoreRankingItem::playerName>();
    c.Field<&WheelWarScoreRankingItem::scoreTxt>();
    c.Field<&WheelWarScoreRankingItem::playerIconRoot>();
    c.Field<&WheelWarScoreRankingItem::rewaredRoot>();
}

// The loop list passes its entries as untyped values; one that is no RankingPlayerInfo becomes
// null, and the row then keeps what it showed.
void WheelWarScoreRankingItem::SetData(const Value& data, int) {
    SetData(data.Is<Ref<RankingPlayerInfo>>() ? data.Get<Ref<RankingPlayerInfo>>() : nullptr);
}

void WheelWarScoreRankingItem::SetData(const Ref<RankingPlayerInfo>& info) {
    if (!info)
        return;
    const int pos = info->pos;
    // Places start at 1, and anything lower means not ranked. For example, 0 shows the text, 2
    // loads the picture ending in "jjc_2", and 4 is written as a number. Each branch sets both
    // label and image, since an item filled again may still show the other one.
    if (pos < 1) {
        SetActive(rankingImg, false);
        SetActive(rankingTxt, true);
        SetText(rankingTxt, ClientText(NotRankedText));
    } else if (pos <= PicturedPlaces) {
        SetActive(rankingTxt, false);
        SetActive(rankingImg, true);
        if (rankingImg)
            LoadImage(rankingImg, PlacePictures + std::to_string(pos));
    } else {
        SetActive(rankingImg, false);
        SetActive(rankingTxt, true);
        SetText(rankingTxt, pos);
    }
    SetText(playerName, info->playerInfo ? info->playerInfo->name.str() : std::string());
    SetText(scoreTxt, info->score);
    ClearChildren(playerIconRoot);
    if (playerIconRoot && info->playerInfo)
        profile::PlayerUserClientPlugin::CreatePlayerUserUI(playerIconRoot, info->playerInfo,
                                                            profile::PlayerUserUIFlag_Icon);
    // Old rewards go before the early returns below, so a row refilled with an unranked player or
    // a place without a reward doesn't keep the previous grids.
    ClearChildren(rewaredRoot);
    const Ref<WheelRankReward_Table> table = WheelRankReward_Table::singleton();
    if (pos < 1 || !table || !rewaredRoot)
        return;
    const int rewardId = table->GetRewardID(GetPlayerLogic<IWheelWarClientLogic>()->RankId(), pos);
    if (rewardId < 1)
        return;
    for (const Ref<ICountableGrid>& grid :
         GetPlayerLogic<reward::IRewardLogic>()->CreateRewardGrids(List<int>{rewardId}, rewaredRoot, true))
        if (grid)
            grid->SetWH({RewardSize, RewardSize});
}

void WheelWarScoreRankingUI::Describe(Class<WheelWarScoreRankingUI>& c) {
    c.Base<View>();
    c.Field<&WheelWarScoreRankingUI::titleTxt>();
    c.Field<&WheelWarScoreRankingUI::aLoopList>();
    c.Field<&WheelWarScoreRankingUI::myRankingRoot>();
    c.Method<&WheelWarScoreRankingUI::OnClickRefreshBtn>();
}

Task<> WheelWarScoreRankingUI::RefreshRanking() {
    const Ref<IWheelWarClientLogic> logic = GetPlayerLogic<IWheelWarClientLogic>();
    const Ref<ScoreRankingResult> answer = co_await logic->ReqScoreRanking();
    const Ref<WheelRankItem_S> title = answer ? WheelRankItem_S_Table::Find(answer->rankId) : nullptr;
    // The window may have been destroyed while the request was waiting, so this is checked before
    // any member is touched. A missing answer or an unknown tier also ends here, before anything
    // has changed.
    if (!title || IsDestroyed())
        co_return;
    logic->SetRankId(answer->rankId);
    SetText(titleTxt, title->title);
    if (aLoopList)
        aLoopList->SetData(answer->rankingPlayerInfos, true);
    if (!myRankingRoot)
        co_return;
    ClearChildren(myRankingRoot);
    const Ref<RankingPlayerInfo> own = answer->rankingPlayerInfo;
    // The item arrives later, so the callback holds its own reference to the entry instead of
    // using the answer or the window.
    AddGameInstanceAsync(RankingItem, myRankingRoot, [own](const Ref<Node>& made) {
        if (const Ref<WheelWarScoreRankingItem> item = made ? made->Get<WheelWarScoreRankingItem>() : nullptr)
            item->SetData(own);
    });
}

} // namespace game::wheel_war

/*
 * Turns the arena's ranking table into rows of place bands with reward icons, and fills the podium
 * slots and a separate reward list. ArenaRegularChildRootUI::Init walks the table once and hands
 * each row it creates a band label and a reward id; the row looks the id up and draws the set.
 * Rows and MoBaiRewardUI both draw through CreateRewardIcon. A missing root node ends a fill
 * early.
 */
#include "modes/arena/ui/ranking/ArenaRegularChildRootUI.h"

#include "economy/reward/api/ICountableGrid.h"
#include "economy/reward/api/IRewardLogic.h"
#include "economy/reward/api/RewardPublicPlugin.h"
#include "modes/arena/Tables.h"
#include "modes/arena/api/IArenaLogic.h"
#include "shell/helpers/ranking/PlaceBands.h"
#include "shell/player/Player.h"
#include "ui/text/ClientString.h"

namespace game::arena {
namespace {

constexpr int RankingRowTitle = 752;
constexpr int PopularityRowTitle = 753;
constexpr int RankingTime = 720;
constexpr int PopularityTime = 749;
constexpr int BattleValueText = 723;
constexpr const char* RewardRow = "UI/Arena/ArenaRegularRewardItemUI";

} // namespace

void CreateRewardIcon(const Ref<Node>& parent, const Reward& reward, float size) {
    if (!parent)
        return;
    if (const Ref<ICountableGrid> grid = GetPlayerLogic<reward::IRewardLogic>()->CreateRewardGrid(reward, parent, true))
        grid->SetWH({size, size});
}

void ArenaRegularRewardItemUI::Describe(Class<ArenaRegularRewardItemUI>& c) {
    c.Base<UIItemWidget>();
    c.Field<&ArenaRegularRewardItemUI::rankingTxt>();
    c.Field<&ArenaRegularRewardItemUI::rewardsRoot>();
    c.Field<&ArenaRegularRewardItemUI::gridWidth>();
}

// The label is written before the root is tested, so a row without rewardsRoot still names its
// band. An id that yields no reward set leaves the row without icons.
void ArenaRegularRewardItemUI::InitMsg(const std::string& ranking, int rewardID) {
    SetText(rankingTxt, ranking);
    if (!rewardsRoot)
        return;
    if (const Ref<RewardSet> rewards = reward::RewardPublicPlugin::GetRewardsByID(rewardID))
        for (const Reward& reward : *rewards)
            CreateRewardIcon(rewardsRoot, reward, gridWidth);
}

void ArenaRegularChildRootUI::Describe(Class<ArenaRegularChildRootUI>& c) {
    c.Base<UIItemWidget>();
    c.Field<&ArenaRegularChildRootUI::title>();
    c.Field<&ArenaRegularChildRootUI::timeRegular>();
    c.Field<&ArenaRegularChildRootUI::rankingTitle>();
    c.Field<&ArenaRegularChildRootUI::rewardItemRoot>();
}

// A type other than RankingReward counts as popularity. RankingReward takes texts 752 and 720 and
// rewardID from the rows; PopularityReward takes 753, 749 and popularity_rewardID. Expects an
// empty rewardItemRoot, since rows are appended and none is removed here.
void ArenaRegularChildRootUI::Init(RewardsType type, const std::string& titlestr, const std::string& intro) {
    SetText(title, titlestr);
    if (!rewardItemRoot)
        return;
    const bool ranking = type == RewardsType::RankingReward;
    SetText(rankingTitle, ClientText(ranking ? RankingRowTitle : PopularityRowTitle));
    SetText(timeRegular, ClientText(ranking ? RankingTime : PopularityTime, intro));
    const Ref<RankingTable> table = RankingTable::singleton();
    if (!table)
        return;
    std::optional<int> previous;
    for (const Ref<ranking_ITEM>& row : table->items()) {
        const Ref<Node> made = AddGameInstance(RewardRow, rewardItemRoot);
        if (made) {
            // The component is added only when the created node does not carry it already, so a
            // row does not end up with two.
            Ref<ArenaRegularRewardItemUI> item = made->Get<ArenaRegularRewardItemUI>();
            if (!item)
                item = made->Add<ArenaRegularRewardItemUI>();
            item->InitMsg(BandLabel(previous, row->Mini), ranking ? row->rewardID : row->popularity_rewardID);
        }
        // Moves on even when the row could not be created, so the next label keeps its lower
        // bound: with Mini 1, 3 and 10 the third label is built from 3 and 10 in either case.
        previous = row->Mini;
    }
}

void ArenaMoBaiPlayerUI::Describe(Class<ArenaMoBaiPlayerUI>& c) {
    c.Base<UIItemWidget>();
    c.Field<&ArenaMoBaiPlayerUI::playerNameTxt>();
    c.Field<&ArenaMoBaiPlayerUI::PlayerBattleValueTxt>();
}

void ArenaMoBaiPlayerUI::Init(const ArenaPlayerData& entry) {
    PlayerMsg = entry;
    SetText(playerNameTxt, entry.info ? entry.info->name.str() : std::string());
    SetText(PlayerBattleValueTxt, ClientText(BattleValueText, entry.battleValue));
}

void PodiumUI::Describe(Class<PodiumUI>& c) {
    c.Base<UIItemWidget>();
    c.Field<&PodiumUI::playerUIs>();
    c.Method<&PodiumUI::CloseUI>();
}

void PodiumUI::UpdatePlayers(const List<ArenaPlayerData>& players) {
    if (playerUIs.IsEmpty())
        return;
    // Entries go to slots by index, so a differing count is refused as a whole: with three slots
    // and two players the error is logged and the slots keep what they showed.
    if (players.Count() != playerUIs.Count()) {
        MyLog::LogError("mobai players count error: playerUIs.length:{0},players.count:{1}", playerUIs.Count(),
                        players.Count());
        return;
    }
    for (int i = 0; i < players.Count(); ++i)
        if (playerUIs[i])
            playerUIs[i]->Init(players[i]);
}

void MoBaiRewardUI::Describe(Class<MoBaiRewardUI>& c) {
    c.Base<UIItemWidget>();
    c.Field<&MoBaiRewardUI::rewardsRoot>();
    c.Method<&MoBaiRewardUI::CloseUI>();
}

void MoBaiRewardUI::ShowReward(const List<Reward>& rewards) {
    if (!rewardsRoot)
        return;
    // Walks a copy of the child list, because deleting children can change the list being walked.
    for (const Ref<Node>& child : List<Ref<Node>>(rewardsRoot->children()))
        DeleteInstance(child, true);
    for (const Reward& reward : rewards)
        CreateRewardIcon(rewardsRoot, reward, 64);
}

void ArenaLawUI::Describe(Class<ArenaLawUI>& c) {
    c.Base<UIItemWidget>();
    c.Method<&ArenaLawUI::CloseUI>();
}

void ArenaLawUI::OnEnable() {
    UIItemWidget::OnEnable();
    MyLog::Log("展示竞技场规则");
}

} // namespace game::arena

#include "modes/arena/ui/ArenaMainUI.h"

#include "battle/stage/api/DisplayModels.h"
#include "battle/team/api/ITeam.h"
#include "battle/team/api/ITeamLogic.h"
#include "economy/money/api/IMoneyLogic.h"
#include "economy/money/api/ITopMoneyTitle.h"
#include "economy/profile/api/IPlayerUserLogic.h"
#include "economy/shop/api/IShopClientLogic.h"
#include "engine/canvas/controls/InputField.h"
#include "modes/arena/Values.h"
#include "modes/arena/api/IArenaLogic.h"
#include "modes/arena/api/Windows.h"
#include "modes/arena/ui/players/ArenaChallengePlayerItem.h"
#include "modes/arena/ui/players/ArenaModelStage.h"
#include "modes/arena/ui/players/PlayerMsgUI.h"
#include "modes/arena/ui/ranking/ArenaRegularChildRootUI.h"
#include "modes/arena/ui/ranking/RankingListUI.h"
#include "modes/arena/ui/records/BattleRecordUI.h"
#include "records/arena/Remote.h"
#include "shell/player/Player.h"
#include "tables/TableMgr.h"
#include "tables/rows/calendar/Refresh_Table.h"
#include "ui/core/Countdown.h"
#include "ui/effects/UIEffectMgr.h"
#include "ui/messages/MessageBoxMgr.h"
#include "ui/text/ClientString.h"
#include "ui/widgets/text/MillionText.h"
#include "ui/windows/UIMgr.h"

#include <algorithm>

namespace game::arena {
namespace {

constexpr int TitleText = 108;
constexpr int CountdownText = 734;
constexpr int RankingRewardTitle = 750;
constexpr int PopularityRewardTitle = 751;
constexpr int TooSoonMsg = 500;
constexpr int ClearRefusedMsg = 507;
constexpr int RulesMsg = 510;
constexpr const char* StageScene = "Map/Map00_a";
constexpr const char* RegularRoot = "UI/Arena/ArenaRegularChildRootUI";
constexpr const char* HubName = "MainUI_Arena";
constexpr std::pair<const char*, const char*> StandPoints[] = {
    {"EnemyHeroPos_High", "EnemyHeroPos_High is null in scene"},
    {"EnemyHeroPos_Middle", "EnemyHeroPos_Middle is null in scene"},
    {"EnemyHeroPos_Low", "EnemyHeroPos_Low is null in scene"}};

using money::Currency;

} // namespace

void ArenaMainUI::Describe(Class<ArenaMainUI>& c) {
    c.Base<View>();
    c.Field<&ArenaMainUI::MyRanking>();
    c.Field<&ArenaMainUI::MyName>();
    c.Field<&ArenaMainUI::BattleValue>();
    c.Field<&ArenaMainUI::challenegeCountTxt>();
    c.Field<&ArenaMainUI::BuyChallengeTimesBtn>();
    c.Field<&ArenaMainUI::challengeLimitTrans>();
    c.Field<&ArenaMainUI::timeLimitTxt>();
    c.Field<&ArenaMainUI::sceneRoot>();
    c.Field<&ArenaMainUI::ModelScale>();
    c.Field<&ArenaMainUI::challengePlayers>();
    c.Field<&ArenaMainUI::playerMsg>();
    c.Field<&ArenaMainUI::RankingList>();
    c.Field<&ArenaMainUI::recordUI>();
    c.Field<&ArenaMainUI::signature>();
    c.Method<&ArenaMainUI::BuyChallengeTimes>();
    c.Method<&ArenaMainUI::ToClearLimit>();
    c.Method<&ArenaMainUI::RefreshChallengePlayers>();
    c.Method<&ArenaMainUI::ShowRanking>();
    c.Method<&ArenaMainUI::ShowBattleRecord>();
    c.Method<&ArenaMainUI::ShowArenaStore>();
    c.Method<&ArenaMainUI::Return>();
    c.Method<&ArenaMainUI::ToEditTeam>();
}

void ArenaMainUI::CreateImp() {
    const Ref<IArenaLogic> logic = GetPlayerLogic<IArenaLogic>();
    if (signature)
        signature->characterLimit = Values::Get().QianMingMaxLength;
    SetActive(RankingList, false);
    if (const Ref<UIEffectMgr> effects = UIEffectMgr::singleton())
        effects->ShowBlackScreen([] {});
    LoadScene();
    refreshSecond = -1;

    logic->UpdateMyRankingEvent.Add<&ArenaMainUI::UpdateMyRanking>(this);
    logic->UpdateChallengePlayerEvent.Add<&ArenaMainUI::UpdateChallengePlayers>(this);
    logic->OpenRecordUIEvent.Add<&ArenaMainUI::ShowBattleRecord>(this);
    logic->CheckPlayerTeamAction.Add<&ArenaMainUI::ShowPlayerMsg>(this);
    logic->ChallengeReturm.Add<&ArenaMainUI::OnReturnToArenaMain>(this);
    GetPlayerLogic<team::ITeamLogic>()->OnTeamHerosUpdate.Add<&ArenaMainUI::UpdateMyTeamMsg>(this);
    logic->C_RefreshChallengePlayers();

    isLimit = IArenaLogic::ClockSecond() < logic->challenegLimitSecond;
    SetActive(challengeLimitTrans, isLimit);
    if (const Ref<money::ITopMoneyTitle> title =
            money::AddTitleBar(*this, ClientText(TitleText), [this] { Return(); })) {
        title->RegisterRegularHelpBtn(RulesMsg, [this] { return CreateRegularRoot(); });
        title->ShowMoneys({Currency::HonorCoin, Currency::Gold, Currency::SystemYB});
    }
    SetText(MyRanking, logic->Ranking());
    SetText(MyName, Player::Me()->baseInfo()->name.str());
    UpdateMyTeamMsg(team::TeamMapType::ArenaMain);
    UpdateChallenegTimesShow();
    SetActive(BuyChallengeTimesBtn,
              GetPlayerLogic<money::IMoneyLogic>()->GetMoneyCount(Currency::ArenaChallengeCount) == 0);
    ShowTimeOut();
    GetPlayerLogic<profile::IPlayerUserLogic>()->OnDisplayChangeEvent.Add<&ArenaMainUI::ChangeModel>(this);
}

void ArenaMainUI::UpdateView(const FrameTimer& ft) {
    if (!isLimit)
        return;
    handleTime += static_cast<float>(ft.iElapse) / 1000;
    if (handleTime >= 1) {
        handleTime -= 1;
        ShowTimeOut();
    }
}

void ArenaMainUI::UpdateMyRanking(int) {
    SetText(MyRanking, GetPlayerLogic<IArenaLogic>()->Ranking());
}

void ArenaMainUI::UpdateMyTeamMsg(team::TeamMapType type) {
    if (type != team::TeamMapType::ArenaMain)
        return;
    const Ref<team::ITeam> team = GetPlayerLogic<team::ITeamLogic>()->GetTeam(type);
    if (!team) {
        MyLog::LogError("team is null,id:{0}", type);
        return;
    }
    SetText(BattleValue, MillionText::GetMillionValue(team->TeamBattleValue()));
}

void ArenaMainUI::UpdateChallenegTimesShow() {
    const auto money = GetPlayerLogic<money::IMoneyLogic>();
    const int64_t count = money->GetMoneyCount(Currency::ArenaChallengeCount);
    const Ref<money::IMoneyDBData> record = money->GetMoneyDBData(Currency::ArenaChallengeCount);
    SetText(challenegeCountTxt, Format("{0}/{1}", count, record ? record->I_initValue() : 0));
    if (count != 0)
        SetActive(BuyChallengeTimesBtn, false);
}

void ArenaMainUI::ShowTimeOut() {
    if (!challengeLimitTrans || !timeLimitTxt)
        return;
    const int remaining = GetPlayerLogic<IArenaLogic>()->challenegLimitSecond - IArenaLogic::ClockSecond();
    if (remaining < 0) {
        isLimit = false;
        SetActive(challengeLimitTrans, false);
        return;
    }
    // The minutes count within the hour; an hour or more shows the total minutes instead.
    const int minutes = remaining >= 3600 ? remaining / 60 : remaining % 3600 / 60;
    SetText(timeLimitTxt,
            ClientText(CountdownText, Countdown::TwoDigits(minutes), Countdown::TwoDigits(remaining % 60)));
}

void ArenaMainUI::ClearLimit() {
    isLimit = false;
    SetActive(challengeLimitTrans, false);
}

void ArenaMainUI::LoadScene() {
    if (sceneRoot) {
        if (const Ref<Node> scene = AddGameInstance(StageScene, sceneRoot))
            scene->SetLayerOfSubtree(sceneRoot->layer());
        else
            MyLog::LogError("scene is null:{0}", StageScene);
    }
    ChangeModel(Player::Me()->baseInfo()->display_id);
}

void ArenaMainUI::ChangeModel(int displayId) {
    if (player_model) {
        if (!player_model->IsDestroyed())
            player_model->node()->Destroy();
        player_model = nullptr;
    }
    const Ref<Node> stand = sceneRoot ? sceneRoot->FindBelow("MyHeroPos") : nullptr;
    if (!stand)
        return;
    playerDisplayId = displayId;
    if (!playerStage)
        playerStage = New<ArenaModelStage>();
    // A stage made now takes the model once it shows, and again whenever it shows anew.
    if (playerStage->Place(stand, Bind(this, [this] { LoadPlayerModel(); })))
        LoadPlayerModel();
}

void ArenaMainUI::LoadPlayerModel() {
    const Ref<Node> turntable = playerStage ? playerStage->turntable() : nullptr;
    if (!turntable)
        return;
    if (player_model && !player_model->IsDestroyed())
        player_model->node()->Destroy();
    player_model = stage::RoleManager::LoadRoleSimple(playerDisplayId, turntable, Vector3::Zero, Vector3::Zero);
    if (!player_model)
        return;
    player_model->node()->SetLayerOfSubtree(turntable->layer());
    player_model->node()->SetLocalScale({ModelScale, ModelScale, ModelScale});
    player_model->node()->SetLocalAngles({0, 90, 0});
    player_model->ShowShadow();
    player_model->SetAction("stand", true);
}

void ArenaMainUI::UpdateChallengePlayers(const List<ArenaPlayerData>& players) {
    if (challengePlayers.IsEmpty() || !sceneRoot)
        return;
    if (sceneRoot->children().IsEmpty()) {
        MyLog::LogError("sceneRoot not have child");
        return;
    }
    List<Ref<Node>> stands;
    for (const auto& [name, missing] : StandPoints) {
        const Ref<Node> stand = sceneRoot->FindBelow(name);
        if (!stand) {
            MyLog::LogError(missing);
            return;
        }
        stands.Add(stand);
    }
    // Ordered for the stage only: the logic keeps the server's order.
    List<ArenaPlayerData> ordered = players;
    ordered.Sort([](const ArenaPlayerData& a, const ArenaPlayerData& b) { return a.ranking < b.ranking; });
    for (int index = 0; index < ordered.Count() && index < challengePlayers.Count(); ++index) {
        const Ref<ArenaChallengePlayerItem>& item = challengePlayers[index];
        if (!item)
            continue;
        if (index < stands.Count())
            item->ModelRoot = stands[index];
        item->ShowOrReShowPlayerMsg(ordered[index]);
        item->CreateModel(ordered[index].info ? ordered[index].info->display_id : 0, ModelScale);
    }
}

void ArenaMainUI::RefreshChallengePlayers() {
    const int now = IArenaLogic::ClockSecond();
    if (refreshSecond != -1 && now - refreshSecond < Values::Get().RefreshTimeLimit) {
        ShowTip(TooSoonMsg);
        return;
    }
    GetPlayerLogic<IArenaLogic>()->C_RequestChallengePlayers();
    refreshSecond = now;
}

Task<> ArenaMainUI::BuyChallengeTimes() {
    co_await GetPlayerLogic<money::IMoneyLogic>()->BuyMoney(Currency::ArenaChallengeCount, false,
                                                            [self = Ref<ArenaMainUI>(this)](bool bought) {
                                                                if (bought && !self->IsDestroyed())
                                                                    self->UpdateChallenegTimesShow();
                                                            });
}

Task<> ArenaMainUI::ToClearLimit() {
    co_await GetPlayerLogic<money::IMoneyLogic>()->BuyMoney(
        Currency::ArenaClearChallengeWaitTime, false,
        [self = Ref<ArenaMainUI>(this)](bool bought) { self->ClearLimitResult(bought); });
}

void ArenaMainUI::ClearLimitResult(bool bought) {
    if (!bought)
        return;
    const Ref<IArenaLogic> logic = GetPlayerLogic<IArenaLogic>();
    Player::Me()
        ->SendR(IArenaServer::ClearChallengeTimeLimit)
        .SetCallback([self = Ref<ArenaMainUI>(this), logic](bool ok, bool cleared) {
            if (!ok)
                return;
            if (!cleared) {
                MessageBoxMgr::singleton()->ShowSimpleMsgbox(ClearRefusedMsg);
                return;
            }
            logic->challenegLimitSecond = -1;
            if (!self->IsDestroyed())
                self->ClearLimit();
        });
}

void ArenaMainUI::ShowRanking() {
    const Ref<IArenaLogic> logic = GetPlayerLogic<IArenaLogic>();
    logic->RequestRankingList([self = Ref<ArenaMainUI>(this), logic] {
        if (self->IsDestroyed() || !self->RankingList)
            return;
        self->RankingList->Show();
        self->RankingList->ShowRankingList(logic->rankingListSet->rankingPlayers);
        self->AddReturnInstance(
            self->RankingList->node(), [self] { return self->IsRankinglistOpen(); },
            [self] { return self->RankingList->CloseUI(); });
    });
}

bool ArenaMainUI::IsRankinglistOpen() const {
    return RankingList && RankingList->node()->activeInTree();
}

void ArenaMainUI::ShowBattleRecord() {
    if (!recordUI)
        return;
    recordUI->node()->SetActive(true);
    AddReturnInstance(
        recordUI->node(), [this] { return recordUI && recordUI->node()->activeInTree(); },
        [this] {
            recordUI->CloseUI();
            return true;
        });
}

void ArenaMainUI::ShowPlayerMsg(const ArenaPlayerData& player) {
    if (!playerMsg)
        return;
    playerMsg->node()->SetActive(true);
    playerMsg->Init(player, false);
}

void ArenaMainUI::ShowArenaStore() {
    GetPlayerLogic<shop::IShopClientLogic>()->OpenShop(shop::Shop_Enum::Honor);
}

void ArenaMainUI::Return() {
    UIMgr::singleton()->Open(HubName);
    UIMgr::singleton()->Close(ArenaMainName);
}

List<Ref<Node>> ArenaMainUI::CreateRegularRoot() {
    std::string intro;
    const Ref<TableMgr> tables = TableMgr::singleton();
    if (const Ref<Refresh_TableItem> row = tables && tables->_Refresh_Table
                                               ? tables->_Refresh_Table->GetItemByID(Values::Get().arendRewardSend_id)
                                               : nullptr)
        intro = Format("{0:D2}:{1:D2}:{2:D2}", row->hour, row->minute, row->second);
    List<Ref<Node>> panels;
    for (const auto& [type, title] : {std::pair{RewardsType::RankingReward, RankingRewardTitle},
                                      std::pair{RewardsType::PopularityReward, PopularityRewardTitle}}) {
        const Ref<Node> made = AddGameInstance(RegularRoot, node());
        if (!made) {
            panels.Add(nullptr);
            continue;
        }
        Ref<ArenaRegularChildRootUI> table = made->Get<ArenaRegularChildRootUI>();
        if (!table)
            table = made->Add<ArenaRegularChildRootUI>();
        table->Init(type, ClientText(title), intro);
        panels.Add(made);
    }
    return panels;
}

} // namespace game::arena

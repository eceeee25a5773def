/*
 * Joins the player's separate logics, so that one can use another without knowing it. Load puts
 * this wrapper's methods on the events of logics such as money, battle, main line, summon and
 * dungeon; when one of them fires, the method here asks or calls the logic that has the answer.
 * Analytics events are bound to the reporter instead, and the shell's pause and clear events drive
 * the push messages. OnLogin opens the console for a GM, and OnDestroy closes it.
 */
#include "social/game_wrapper/GameWrapperClientLogic.h"

#include "battle/replay/api/IBattleClientLogic.h"
#include "battle/team/api/ITeamLogic.h"
#include "economy/money/api/IMoneyLogic.h"
#include "economy/pay_shop/api/IPayShopClientLogic.h"
#include "economy/privilege/api/IPrivilegeLogic.h"
#include "economy/profile/api/IPlayerUserLogic.h"
#include "economy/profile/api/PlayerUserMenuAction.h"
#include "economy/reward/api/IRewardLogic.h"
#include "economy/shop/api/IShopClientLogic.h"
#include "economy/summon/api/IGetCardClientLogic.h"
#include "heroes/hero/api/IHeroLogic.h"
#include "modes/dungeon/api/IDiXiaChengLogic.h"
#include "modes/main_line/api/IMainLineLogic.h"
#include "records/money/Remote.h"
#include "records/profile/Remote.h"
#include "records/summon/GetCardData.h"
#include "shell/main/GameMain.h"
#include "shell/payment/IPayClientLogic.h"
#include "shell/push/PushMgrClient.h"
#include "social/game_wrapper/DaDianMgr.h"
#include "social/game_wrapper/api/Windows.h"
#include "social/guide/api/IGuideLogic.h"
#include "ui/windows/UIMgr.h"

namespace game::game_wrapper {
namespace {

/// The player card's entry that shows another player's team.
constexpr int TeamInfoAction = 1;

} // namespace

void GameWrapperClientLogic::BindPushes(PushTable& pushes) {
    pushes.On<&GameWrapperClientLogic::GetClientLog>(profile::IGameWrapperClient::GetClientLog);
}

void GameWrapperClientLogic::Awake() {
    Singleton::Awake();
    hasLogined = false;
}

// The base loads first. The hooks use what GetPlayerLogic returns without testing it, so the
// logics they name have to exist by the time this runs.
void GameWrapperClientLogic::Load() {
    GameWrapperLogicPublic::Load();
    RegisterMenuAction();
    HookMoney();
    HookBattle();
    HookModes();
    HookDungeon();
    HookRewards();
    HookAnalytics();
    HookShell();
    GetPlayerLogic<profile::IPlayerUserLogic>()
        ->onPermissionChangeEvent.Add<&GameWrapperClientLogic::ProcessPermissionChange>(this);
}

void GameWrapperClientLogic::OnLogin() {
    hasLogined = true;
    // The permission is read once, at login. Later changes arrive through onPermissionChangeEvent,
    // which Load binds to ProcessPermissionChange.
    if (GetPlayerLogic<profile::IPlayerUserLogic>()->Permission() == PlayerPermissonEnum::GM)
        UIMgr::singleton()->OpenAsync(CheatUIName);
}

void GameWrapperClientLogic::OnDestroy() {
    Singleton::OnDestroy();
    // The console outlives scenes but not the player whose logics it listens to; a GM's next login opens it again.
    if (const Ref<UIMgr> ui = UIMgr::singleton())
        ui->Close(CheatUIName);
}

void GameWrapperClientLogic::RegisterMenuAction() {
    const auto users = GetPlayerLogic<profile::IPlayerUserLogic>();
    const auto action = New<profile::PlayerUserMenuAction>();
    action->SetActionID(TeamInfoAction);
    // Captures nothing, so the registered action does not depend on how long this wrapper lives.
    action->action = [](const Ref<PlayerInfo>& info) {
        const auto data = New<PlayerUserTeamInfoWindowData>();
        data->info = info;
        UIMgr::singleton()->OpenAsync(PlayerUserTeamInfoUIName, data);
    };
    users->RegisterAction(action);
}

void GameWrapperClientLogic::HookMoney() {
    const auto money = GetPlayerLogic<money::IMoneyLogic>();
    money->ShowShopBuyUIEvent.Add<&GameWrapperClientLogic::ShowShopBuyUI>(this);
    money->AddMoneyUIEvent.Add<&GameWrapperClientLogic::OpenDiamondShop>(this);
}

void GameWrapperClientLogic::OpenDiamondShop() {
    GetPlayerLogic<shop::IShopClientLogic>()->OpenShop(shop::Shop_Enum::Diamond);
}

// Presents an exchange of currencies as the purchase of a single item, whose price is the whole
// buyCount and whose reward is the whole addCount. With buyCount 100 and addCount 1000 it is one
// item that costs 100 and gives 1000.
void GameWrapperClientLogic::ShowShopBuyUI(money::Currency buyType, int buyCount, money::Currency addType,
                                           int addCount) {
    const auto shops = GetPlayerLogic<shop::IShopClientLogic>();
    const auto data = New<shop::ItemBuyData>();
    data->buyType = shop::BuyTipEnum::BuyGold;
    data->moneyType = buyType;
    data->itemCostPrice = Decimal(buyCount);
    // The limit of 1 matters: the callback below sends the amounts given to this method and does
    // not look at the quantity bought, so a larger purchase would not be reflected in the request.
    data->maxCount = 1;
    data->buyCount = 1;
    data->rewards->Add(Reward{.mainType = eRewardType::Money, .id = ToNumber(addType), .count = addCount});
    shops->OpenItemBuyWindow(data, [this, buyType, buyCount, addType, addCount](const Ref<shop::ShopBuyData>&) {
        // The request names what is added first and what is paid second, the reverse of this
        // method's own parameters. Swapping the pairs would still compile, since both have the
        // same types. The values are captured by copy because the callback outlives this call.
        SendR(money::IMoneyServer::BuyMoneyForCost, addType, addCount, buyType, buyCount, true);
    });
}

void GameWrapperClientLogic::HookBattle() {
    GetPlayerLogic<replay::IBattleClientLogic>()->GetIsJumpEvent.Add<&GameWrapperClientLogic::GetIsJump>(this);
}

// Answers the battle logic from the player's privileges. It is asked anew at each call and nothing
// is kept here.
bool GameWrapperClientLogic::GetIsJump() const {
    return GetPlayerLogic<privilege::IPrivilegePublicLogic>()->IsCanSkipBattle();
}

void GameWrapperClientLogic::HookModes() {
    const auto mainLine = GetPlayerLogic<main_line::IMainLinePublicLogic>();
    GetPlayerLogic<replay::IBattleClientLogic>()->GetMainLineOverEvent.Add<&GameWrapperClientLogic::GetMainLineOver>(
        this);
    mainLine->OnOverOnhookLevel.Add<&GameWrapperClientLogic::OnOverOnhookLevel>(this);
    GetPlayerLogic<hero::IHeroLogic>()->IsHeroInBattle.Add<&GameWrapperClientLogic::IsHeroInNormalTeam>(this);
    GetPlayerLogic<summon::IGetCardClientLogic>()->GetCardDataEvent.Add<&GameWrapperClientLogic::OnGetCard>(this);
}

bool GameWrapperClientLogic::GetMainLineOver(int id) const {
    return GetPlayerLogic<main_line::IMainLinePublicLogic>()->isMainLineStageOver(id);
}

void GameWrapperClientLogic::HookDungeon() {
    const auto dungeon = GetPlayerLogic<dungeon::IDiXiaChengLogic>();
    // The dungeon's logic belongs to the same player, but it keeps the functions: they hold the wrapper weakly.
    const Weak<GameWrapperClientLogic> self(this);
    // Once the wrapper has gone, no stage counts as over, and the two functions below answer 0.
    // While a call runs, the locked reference keeps the wrapper alive.
    dungeon->SetIsMainlineStageOver([self](int id) {
        const Ref<GameWrapperClientLogic> wrapper = self.Lock();
        return wrapper && wrapper->GetMainLineOver(id);
    });
    dungeon->SetGetMainLineChapter([self](int id) {
        const Ref<GameWrapperClientLogic> wrapper = self.Lock();
        return wrapper ? wrapper->GetMainLineChapter(id) : 0;
    });
    dungeon->SetGetMainLineStageNmuber([self](int id) {
        const Ref<GameWrapperClientLogic> wrapper = self.Lock();
        return wrapper ? wrapper->GetMainLineStageNmuber(id) : 0;
    });
}

// Level data with section 3 and level 12 gives 3 here and 12 from GetMainLineStageNmuber. An id
// without data gives 0 in both, so callers have to take 0 as unknown.
int GameWrapperClientLogic::GetMainLineChapter(int onhookID) const {
    const Ref<main_line::OnhhokLevelData> data =
        GetPlayerLogic<main_line::IMainLineLogic>()->GetOnhookLevelData(onhookID);
    return data ? data->section : 0;
}

int GameWrapperClientLogic::GetMainLineStageNmuber(int onhookID) const {
    const Ref<main_line::OnhhokLevelData> data =
        GetPlayerLogic<main_line::IMainLineLogic>()->GetOnhookLevelData(onhookID);
    return data ? data->level : 0;
}

// Passes each finished level on to the pay shop logic without choosing among them here.
void GameWrapperClientLogic::OnOverOnhookLevel(int onhookID) {
    GetPlayerLogic<pay_shop::IPayShopClientLogic>()->OnhookOverShowFirstPay(onhookID);
}

void GameWrapperClientLogic::OnGetCard(const Ref<summon::GetCardDataItem>& data, int position) {
    const Ref<DaDianMgr> reporter = DaDianMgr::singleton();
    if (!reporter)
        return;
    // The event brings the card and its position but not the kind of draw, which is looked up by
    // the data's id. Null data gives 0, which is no named GetCardType; the reporter logs the
    // missing data and returns before it uses the kind.
    const int kind = data ? GetPlayerLogic<summon::IGetCardClientLogic>()->BannerDrawKind(data->id) : 0;
    reporter->OnGetCard(data, position, static_cast<GetCardType>(kind));
}

void GameWrapperClientLogic::HookAnalytics() {
    const Ref<DaDianMgr> reporter = DaDianMgr::singleton();
    // Without a reporter only the analytics are left out; the other hooks of Load are not
    // affected.
    if (!reporter)
        return;
    // These events go straight to the reporter. Drawn cards take the way through OnGetCard
    // instead, because their kind of draw has to be found first.
    GetPlayerLogic<guide::IGuideClientLogic>()->ForceGuideOverEvent.Add<&DaDianMgr::OnGuideOver>(reporter.get());
    const auto pay = GetPlayerLogic<pay::IPayClientLogic>();
    pay->EClickShopItem.Add<&DaDianMgr::OnStartBuy>(reporter.get());
    pay->EPaySuc.Add<&DaDianMgr::OnBuyOver>(reporter.get());
}

void GameWrapperClientLogic::HookShell() {
    const Ref<GameMain> main = GameMain::singleton();
    if (!main)
        return;
    // Clearing the shell registers the reminders just as a pause does.
    main->OnClear.Add<&GameWrapperClientLogic::RegisterAllPushMessages>(this);
    main->onApplicationPause.Add<&GameWrapperClientLogic::OnApplicationPause>(this);
}

// Leaving the app registers the reminders and coming back clears them, so that they do not arrive
// while the player is in the game. The next pause registers them afresh.
void GameWrapperClientLogic::OnApplicationPause(bool paused) {
    if (paused)
        RegisterAllPushMessages();
    else if (const Ref<push::PushMgrClient> pushes = push::PushMgrClient::singleton())
        pushes->ClearAllPushMessage();
}

// Goes through the player's logics and asks those that implement IPushInterface; for the others As
// gives null and they are skipped. A logic takes part by implementing that interface, with no
// change here.
void GameWrapperClientLogic::RegisterAllPushMessages() {
    for (const Ref<PlayerLogicPublic>& logic : ply()->logics())
        if (const auto reminders = As<push::IPushInterface>(logic))
            reminders->RegisterPushMessage();
}

} // namespace game::game_wrapper

/*
 * Keeps the local player's profile in step with the server. BindPushes routes server pushes to
 * handlers, which store the new value in baseInfo() or a member and then, for many of them, raise
 * an event for listeners. SetInitData fills the state in one go and can run again later, so it
 * must stay repeatable. Requests go the other way through SendR: a rename waits for its push
 * before the local name changes, while settings and model actions are stored locally at once.
 */
#include "economy/profile/PlayerUserLogic.h"

#include "base/Text.h"
#include "economy/money/api/IMoneyLogic.h"
#include "economy/profile/Tables.h"
#include "economy/profile/Values.h"
#include "economy/profile/api/PlayerUserMenuAction.h"
#include "economy/profile/api/Windows.h"
#include "economy/profile/ui/PlayerLevelUp.h"
#include "records/profile/Remote.h"
#include "resources/config/GameConfig.h"
#include "shell/platform/PlatformClientPlugin.h"
#include "social/offline_report/api/Windows.h"
#include "tables/rows/heroes/model_ITEM.h"
#include "ui/messages/MessageBoxMgr.h"

namespace game::profile {
namespace {

constexpr int DisplayChanged = 3101;
constexpr int ConfirmRename = 4008;

} // namespace

void PlayerUserLogic::BindPushes(PushTable& pushes) {
    pushes.On<&PlayerUserLogic::SetInitData>(IPlayerUserClient::SetInitData);
    pushes.On<&PlayerUserLogic::OnLevelChange>(IPlayerUserClient::OnLevelChange);
    pushes.On<&PlayerUserLogic::OnExpChange>(IPlayerUserClient::OnExpChange);
    pushes.On<&PlayerUserLogic::SetLevelAndExp>(IPlayerUserClient::SetLevelAndExp);
    pushes.On<&PlayerUserLogic::OnNameChange>(IPlayerUserClient::OnNameChange);
    pushes.On<&PlayerUserLogic::SyncLoginDay>(IPlayerUserClient::SyncLoginDay);
    pushes.On<&PlayerUserLogic::SyncOnlineTime>(IPlayerUserClient::SyncOnlineTime);
    pushes.On<&PlayerUserLogic::OnBattleValueChange>(IPlayerUserClient::OnBattleValueChange);
    pushes.On<&PlayerUserLogic::OnDisplayChange>(IPlayerUserClient::OnDisplayChange);
    pushes.On<&PlayerUserLogic::UpdateHeadData>(IPlayerUserClient::UpdateHeadData);
    // The push and its handler differ in name here. OnHeadShowChange on this class is the local
    // event, which OnInfoChange raises.
    pushes.On<&PlayerUserLogic::WearHeadShow>(IPlayerUserClient::OnHeadShowChange);
    pushes.On<&PlayerUserLogic::OnRiskerChange>(IPlayerUserClient::OnRiskerChange);
}

void PlayerUserLogic::Awake() {
    Singleton::Awake();
    RegisterHeadRedPoints();
}

void PlayerUserLogic::OnStart() {
    Singleton::OnStart();
    // A name that is empty or only blanks counts as not chosen yet, so the player is asked for one
    // at the start.
    if (Trim(baseInfo()->name.str()).empty())
        UIMgr::singleton()->OpenAsync(UIChangeNameName);
    GetPlayerLogic<money::IMoneyPublicLogic>()->GetPlayerLvGoldFixEvent.Add(this, &player_lv_Table::GetGoldFix);
    // This subscription is what lets OnInfoChange turn portrait and frame changes into
    // OnHeadShowChange.
    baseInfo()->onChangeValue.Add<&PlayerUserLogic::OnInfoChange>(this);
}

void PlayerUserLogic::OnDestroy() {
    Singleton::OnDestroy();
    // They may hold the logics that registered them.
    menuActions.Clear();
}

void PlayerUserLogic::SetInitData(const Ref<PlayerInitData>& data) {
    SetLevelAndExp(data->level, data->exp);
    baseInfo()->name = data->name;
    baseInfo()->display_id = data->display_id;

    bSuperPlayer = data->superPlayer;
    bSkipGameNotice = data->skipGameNotice;
    permission = data->permission;
    // Raised only after permission is stored, so a listener that calls Permission() reads the new
    // value. The lists below are not filled yet at this point.
    onPermissionChangeEvent.Raise(permission);

    modelActionDic = data->modelActionDic;
    playerSetting = data->playerSetting;
    HeadImgOwnList = data->HeadImgOwnList;
    HeadFrameOwnList = data->HeadFrameOwnList;
    AlreadyLookHeadShowList = data->AlreadyLookHeadShowList;

    // The data comes again after a reconnect.
    const Ref<UIMgr> ui = UIMgr::singleton();
    // Taking the handler off before adding it keeps a repeated run from registering it twice.
    ui->RemoveViewTopEvent<&PlayerUserLogic::CalculateHeadShowsRedPoints>(UIMgr::MainSceneName, this);
    ui->AddViewTopEvent<&PlayerUserLogic::CalculateHeadShowsRedPoints>(UIMgr::MainSceneName, this);
}

Ref<PlatformLogic> PlayerUserLogic::TryGetPlatformLogic(PlatformLogicEnum target) const {
    return PlatformClientPlugin::GetLogic(GameConfig::Current().channelID, target);
}

void PlayerUserLogic::SetLevelAndExp(int level, int exp) {
    baseInfo()->level = level;
    baseInfo()->exp = exp;
}

// The level is stored before the event, so listeners that read baseInfo() see the new one. The
// banner task is started but not awaited, and the handler returns without waiting for the window.
void PlayerUserLogic::OnLevelChange(int level, int oldLevel) {
    baseInfo()->level = level;
    onLevelUpEvent.Raise(level, oldLevel);
    // The report shows the banner itself, once it is done.
    if (!UIMgr::singleton()->FindLive(offline_report::OffLineReportUIName))
        ShowPlayerLevelUp(level);
}

// Reuses the banner's view if its window is already live, and otherwise waits for it to open. If
// the view that comes back is not a PlayerLevelUp, nothing is shown and no error is raised.
Task<> PlayerUserLogic::ShowPlayerLevelUp(int level) {
    const Ref<UIMgr> ui = UIMgr::singleton();
    const Ref<Window> open = ui->FindLive(PlayerLevelUpName);
    const Ref<View> view = open ? open->view() : co_await ui->OpenAsync(PlayerLevelUpName);
    if (const auto banner = As<PlayerLevelUp>(view))
        banner->Init(level);
}

// Sums needexp over the levels from the current one up to, but not including, the target, and
// takes off the experience already gained in the current level. With level 5, exp 30 and needexp
// 100 for level 5 and 120 for level 6, reaching level 7 takes (100 - 30) + 120 = 190. A target at
// or below the current level gives 0.
int PlayerUserLogic::ExpUpgradeToLevel(int targetLevel) const {
    // The target is capped first, so the loop does not ask for levels above the limit.
    if (const int limit = Values::Get().playerLevelLimit; targetLevel > limit) {
        MyLog::LogWarning("{0}:targetLevel is exceeds max playerLevel = {1}", ToString(), limit);
        targetLevel = limit;
    }
    const Ref<PlayerInfo> me = baseInfo();
    int missing = 0;
    for (int level = me->level; level < targetLevel; ++level) {
        const Ref<player_lv_ITEM> row = player_lv_Table::Find(level);
        if (!row) {
            MyLog::LogError("{0}:PlayerUserLogic-UpgradeToLevel:player_lv_Table-GetItemByID {1} is null", ToString(),
                            me->level);
            // The sum so far is still returned, so after a missing row the result covers only the
            // levels before it.
            break;
        }
        // Only the first level of the loop is partly done; the later ones count in full.
        missing += row->needexp - (level == me->level ? me->exp : 0);
    }
    return missing;
}

// A level without a row gives 0 teams.
int PlayerUserLogic::GetOffstageMaxTeamCount() const {
    const Ref<player_lv_ITEM> row = player_lv_Table::Find(baseInfo()->level);
    return row ? row->offstage_team : 0;
}

// Only asks for confirmation, with the cost filled into the message. The request goes out if the
// answer is OK, and the local name stays as it is until OnNameChange brings the result. Without a
// message box manager nothing is asked or sent.
void PlayerUserLogic::ChangeName(const std::string& newName) {
    const auto box = New<MessgeBoxRequest>(ConfirmRename, true)->ReplaceParams(Values::Get().changeNameCost);
    box->bSingle = true;
    // The new name is captured by value because the answer comes after this method has returned
    // and the caller's string may be gone.
    box->MessageBoxEvent.Add(this, [this, newName](eEvent answer) {
        if (answer == eEvent::eEventOK)
            SendR(IPlayerUserServer::ChangePlayerName, newName);
    });
    if (const Ref<MessageBoxMgr> boxes = MessageBoxMgr::singleton())
        boxes->Open(box);
}

void PlayerUserLogic::OnNameChange(const Ref<NameChangeResult>& result) {
    if (result->error == NameCheckError::None)
        baseInfo()->name = result->name;
    // Raised for a refused name too, so that listeners can show the error; they must check
    // result->error before they use the name.
    onNameChangeEvent.Raise(result);
}

void PlayerUserLogic::OnBattleValueChange(int64_t battleValue) {
    baseInfo()->battleValue = battleValue;
    onBattleValueChangeEvent.Raise(battleValue);
}

void PlayerUserLogic::OnDisplayChange(int displayId) {
    baseInfo()->display_id = displayId;
    // A model without a row ends here, with neither the event nor the tip.
    if (!TableMgr::singleton()->_Model->GetItemByID(displayId))
        return MyLog::LogError("{0}:PlayerUserLogic-OnDisplayChange:modelTable-GetItemByID {1} is null", ToString(),
                               displayId);
    OnDisplayChangeEvent.Raise(displayId);
    ShowTip(DisplayChanged);
}

void PlayerUserLogic::SetSkipGameNotice(bool skip) {
    SendR(IPlayerUserServer::SetSkipGameNotice, skip);
}

// A pair without a row is ignored. Otherwise the value takes effect locally at once, and only rows
// with needSave of 1 or more are also sent to the server.
void PlayerUserLogic::SetPlayerSetting(SettingConnectEnum connectType, int connectVal, int val) {
    const auto row = playerSetting_Table::singleton()->GetItemByConnect(connectType, connectVal);
    if (!row)
        return;
    playerSetting.Set(row->id, val);
    if (row->needSave >= 1)
        SendR(IPlayerUserServer::SetPlayerSetting, row->id, val);
}

// Maps the pair to its row and then reads by row id, with the row's default for a value that was
// never set. A pair without a row gives 1, so an unknown setting reads as 1 and not as 0.
int PlayerUserLogic::GetPlayerSetting(SettingConnectEnum connectType, int connectVal) const {
    const auto row = playerSetting_Table::singleton()->GetItemByConnect(connectType, connectVal);
    // Passing an int as the first argument picks the overload below, so this is not a recursion.
    return row ? GetPlayerSetting(row->id, row->defaultVal) : 1;
}

int PlayerUserLogic::GetPlayerSetting(int settingID, int defaultval) const {
    return settingID < 0 ? defaultval : playerSetting.Get(settingID, defaultval);
}

// Sets the action of the model now on display. Choosing the action already in force sends nothing,
// which spares the server repeated requests.
void PlayerUserLogic::ChangeModelAction(int action) {
    const int model = baseInfo()->display_id;
    if (GetModelAction(model) == action)
        return;
    modelActionDic.Set(model, action);
    SendR(IPlayerUserServer::SetModelAction, model, action);
}

// A negative modelid stands for the model now on display. The result is -1 if no action was stored
// for the model.
int PlayerUserLogic::GetModelAction(int modelid) const {
    return modelActionDic.Get(modelid < 0 ? baseInfo()->display_id : modelid, -1);
}

// The first action registered under an ActionID wins, and a later one with the same id is dropped.
// Registering twice is therefore harmless, but it cannot replace an action.
void PlayerUserLogic::RegisterAction(const Ref<PlayerUserMenuAction>& action) {
    if (!menuActions.Find([&](const auto& known) { return known->ActionID() == action->ActionID(); }))
        menuActions.Add(action);
}

} // namespace game::profile

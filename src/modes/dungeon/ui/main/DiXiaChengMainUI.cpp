#include "modes/dungeon/ui/main/DiXiaChengMainUI.h"

#include "economy/money/api/IMoneyLogic.h"
#include "economy/money/api/ITopMoneyTitle.h"
#include "economy/privilege/api/IPrivilegeLogic.h"
#include "economy/profile/api/IPlayerUserLogic.h"
#include "engine/canvas/text/Label.h"
#include "framework/log/MyLog.h"
#include "modes/dungeon/DiXiaChengLogic.h"
#include "modes/dungeon/Tables.h"
#include "modes/dungeon/Values.h"
#include "modes/dungeon/ui/main/FuBenTeamRootUI.h"
#include "modes/dungeon/ui/main/StageUI.h"
#include "modes/map/api/IMapUI.h"
#include "records/money/MoneyData.h"
#include "social/guide/api/GuideManager.h"
#include "ui/core/Setters.h"
#include "ui/effects/UIEffectMgr.h"
#include "ui/messages/MessageBoxMgr.h"
#include "ui/text/ClientString.h"
#include "ui/windows/UIMgr.h"

namespace game::dungeon {
namespace {

constexpr const char* MainLineName = "MainLine";

Ref<DiXiaChengLogic> Logic() {
    return DiXiaChengLogic::singleton();
}

} // namespace

void DiXiaChengMainUI::Describe(Class<DiXiaChengMainUI>& c) {
    c.Base<View>();
    c.Implements<IDiXiaChengMainUI>();
    c.Field<&DiXiaChengMainUI::StageTitle>();
    c.Field<&DiXiaChengMainUI::CanChallengeTeamCount>();
    c.Field<&DiXiaChengMainUI::LeftChallengeCount>();
    c.Field<&DiXiaChengMainUI::privilegeCount>();
    c.Field<&DiXiaChengMainUI::privilegeGroup>();
    c.Field<&DiXiaChengMainUI::InstanceZonesUIRoot>();
    c.Field<&DiXiaChengMainUI::StageParent>();
    c.Field<&DiXiaChengMainUI::roomsRootUI>();
    c.Field<&DiXiaChengMainUI::mapWindow>();
    c.Method<&DiXiaChengMainUI::ShowLevelMsg>();
    c.Method<&DiXiaChengMainUI::ReturmAdvanture>();
}

void DiXiaChengMainUI::CreateImp() {
    const Ref<DiXiaChengLogic> logic = Logic();
    if (!logic)
        return;
    title = money::AddTitleBar(*this, ClientText(TitleText), [this] { ReturmAdvanture(); });
    if (title)
        title->RegisterRegularHelpBtn(HelpText);
    logic->ApplyEvent.Add<&DiXiaChengMainUI::RoomToChaterWithApply>(this);
    logic->EnterStage.Add<&DiXiaChengMainUI::EnterStageWithoutTips>(this);
    logic->ShowWatchRooms.Add<&DiXiaChengMainUI::ShowWatchRooms>(this);
    if (const auto money = logic->FindPlayerLogic<money::IMoneyLogic>())
        money->ChangeMoneyAction.Add<&DiXiaChengMainUI::OnMoneyChange>(this);
    if (const auto users = logic->FindPlayerLogic<profile::IPlayerUserLogic>())
        users->onLevelUpEvent.Add<&DiXiaChengMainUI::OnPlayerLevelUp>(this);
    SetActive(roomsRootUI, false);
    SetActive(InstanceZonesUIRoot, true);
    ShowStage();
    ShowPrivilegeLabel();
    ShowTeamLabel();
    ShowChallengeLabel();

    const Ref<Node> instance = mapWindow ? AddGameInstance(MapPath, mapWindow) : nullptr;
    map = instance ? instance->GetBelow<map::IMapUI>(Search::All) : nullptr;
    if (map) {
        map->SetData(map::MapType::DiXiaCheng, true, false, true);
        map->LoadDoXiaChengPos();
    }
    ShowTeamCountTips();
    if (const Ref<UIEffectMgr> effects = UIEffectMgr::singleton())
        effects->ShowBlackScreen([] {});
}

Task<> DiXiaChengMainUI::ShowTeamCountTips() {
    const Ref<EnterOffstageInfo> info = co_await Logic()->RequestGetEnterOffstageInfo();
    if (!info || IsDestroyed() || !info->isShowTeamCountTips)
        co_return;
    if (const Ref<guide::GuideManager> guides = guide::GuideManager::singleton())
        guides->AddGuideBubble(guide::GuideEnum::BubbleType::DXC_Team, Values::Get().teamCountBubbleUIName,
                               ClientText(TeamCountBubbleText), guide::GuideEnum::Direct::Up);
}

void DiXiaChengMainUI::DestroyImp() {
    View::DestroyImp();
    if (const Ref<guide::GuideManager> guides = guide::GuideManager::singleton())
        guides->RemoveGuideBubble(guide::GuideEnum::BubbleType::DXC_Team);
    if (const Ref<DiXiaChengLogic> logic = Logic()) {
        logic->ApplyEvent.Remove<&DiXiaChengMainUI::RoomToChaterWithApply>(this);
        logic->EnterStage.Remove<&DiXiaChengMainUI::EnterStageWithoutTips>(this);
        logic->ShowWatchRooms.Remove<&DiXiaChengMainUI::ShowWatchRooms>(this);
        if (const auto money = logic->FindPlayerLogic<money::IMoneyLogic>())
            money->ChangeMoneyAction.Remove<&DiXiaChengMainUI::OnMoneyChange>(this);
        if (const auto users = logic->FindPlayerLogic<profile::IPlayerUserLogic>())
            users->onLevelUpEvent.Remove<&DiXiaChengMainUI::OnPlayerLevelUp>(this);
    }
}

void DiXiaChengMainUI::ShowStage() {
    const Ref<DiXiaChengLogic> logic = Logic();
    SetActive(StageTitle, true);
    DestroySubTrans(StageParent, true);
    StageList.Clear();
    if (!logic || !StageParent)
        return;
    List<Ref<offstage_ITEM>> rows = logic->FubenIdList;
    rows.Sort([&](const Ref<offstage_ITEM>& a, const Ref<offstage_ITEM>& b) {
        const bool hookA = logic->isStageOnHook(a->ID);
        const bool hookB = logic->isStageOnHook(b->ID);
        if (hookA != hookB)
            return hookA;
        return a->sort < b->sort;
    });
    int order = 0;
    for (const Ref<offstage_ITEM>& listed : rows) {
        ++order;
        const Ref<offstage_ITEM> row = OffStageTable::Find(listed->ID);
        if (!row) {
            MyLog::LogError("DiXiaChengMainUI-ShowStage-offstage 不存在id：{0}", listed->ID);
            return;
        }
        const Ref<Node> made = AddGameInstance(StagePath, StageParent);
        if (!made)
            return;
        Ref<StageUI> stage = made->Get<StageUI>();
        if (!stage)
            stage = made->Add<StageUI>();
        const Ref<offstage_s_ITEM> text = OffStage_sTable::Find(row->ID);
        if (!text) {
            MyLog::LogError("DiXiaChengMainUI - CreateInstanceZonesBase - offchapter_s 不存在id：{0}", row->ID);
            return;
        }
        if (!logic->challengeRoomsSet) {
            MyLog::LogError("challengeRoomsSet is null");
            return;
        }
        stage->ShowSpecialFrame(row->isSpecial);
        stage->SetStageID(row->ID);
        stage->ShowBackImg(text->name);
        stage->ShowLevelLimit(row->menuCondition);
        stage->ShowString(text->Stage, order);
        if (logic->isStageOnHook(row->ID))
            stage->ShowStageState();
        else
            stage->onclick.Add(this, [this, row](const Ref<IInstanceZonesStage>&) { OnStageClick(row); });
        StageList.Add(stage);
    }
}

void DiXiaChengMainUI::OnStageClick(const Ref<offstage_ITEM>& row) {
    const Ref<DiXiaChengLogic> logic = Logic();
    if (logic->isStageOnHook(row->ID)) {
        ShowTip(StageOnHookTip);
        return;
    }
    if (logic->challengeRoomsSet->GetChallengeRoomCount() >= logic->OnHookLimit()) {
        ShowTip(NoFreeTeamTip);
        return;
    }
    if (!map) {
        MyLog::LogError("MapUI is null");
        return;
    }
    const Ref<offstage_s_ITEM> text = OffStage_sTable::Find(row->ID);
    const std::string place = text ? text->name : std::string();
    logic->SetBeginTarget(place);
    map->EnterStage(place);
}

bool DiXiaChengMainUI::CanEnter(int stageid, bool tips) {
    const Ref<DiXiaChengLogic> logic = Logic();
    const int limit = logic->OnHookLimit();
    if (logic->challengeRoomsSet->GetChallengeRoomCount() >= limit) {
        logic->LogTemp("EnterStage, stageID{0}", stageid);
        if (tips)
            ShowTip(TeamLimitTip, limit);
        return false;
    }
    if (logic->isStageOnHook(stageid)) {
        if (tips)
            MyLog::LogError("DixiaChengClient-DiXiaChengMainUI-EnterStae:the stage si onHook:{0}", stageid);
        return false;
    }
    if (logic->leftChallengeCount() < 1) {
        if (tips)
            ShowTip(NoChallengesTip);
        return false;
    }
    return true;
}

void DiXiaChengMainUI::EnterStage(int stageid) {
    const Ref<DiXiaChengLogic> logic = Logic();
    if (!logic || !logic->challengeRoomsSet || !CanEnter(stageid, true))
        return;
    logic->NowStageID = stageid;
    SetActive(roomsRootUI, true);
    if (roomsRootUI)
        roomsRootUI->ShowStageName(stageid);
    if (title)
        title->RegisterReturnAction([this] { RoomToChaterWithoutApply(); });
    SetActive(InstanceZonesUIRoot, false);
    logic->C_StartGetWatchRooms(stageid);
    if (map)
        map->CloseMapOperate();
}

void DiXiaChengMainUI::EnterStageWithoutTips(int stageid) {
    const Ref<DiXiaChengLogic> logic = Logic();
    if (logic && logic->challengeRoomsSet && CanEnter(stageid, false))
        EnterStage(stageid);
}

void DiXiaChengMainUI::RoomToChater(bool) {
    if (title)
        title->RegisterReturnAction([this] { ReturmAdvanture(); });
    SetActive(roomsRootUI, false);
    SetActive(InstanceZonesUIRoot, true);
    ShowStage();
    if (map)
        map->OpenMapOperate();
    ShowPrivilegeLabel();
    ShowTeamLabel();
    const Ref<DiXiaChengLogic> logic = Logic();
    for (const Ref<StageUI>& stage : StageList)
        if (logic && logic->isStageOnHook(stage->StageID()))
            stage->ShowStageState();
}

void DiXiaChengMainUI::ShowWatchRooms(const List<Ref<RoomData>>& rooms) {
    if (roomsRootUI && roomsRootUI->node()->activeInTree())
        roomsRootUI->ShowWatchRooms(&rooms);
}

void DiXiaChengMainUI::ShowLevelMsg() {
    // The stage's message window is not in the game yet.
    if (const Ref<UIMgr> ui = UIMgr::singleton(); ui && ui->IsRegistered(DiXiaChengLevelMsgName))
        ui->OpenAsync(DiXiaChengLevelMsgName);
}

Task<> DiXiaChengMainUI::ReturmAdvanture() {
    const Ref<DiXiaChengMainUI> self(this);
    if (co_await UIMgr::singleton()->OpenAsync(MainLineName))
        if (!self->IsDestroyed())
            self->Close();
}

void DiXiaChengMainUI::ShowTeamLabel() {
    const Ref<DiXiaChengLogic> logic = Logic();
    if (logic && logic->challengeRoomsSet)
        SetText(CanChallengeTeamCount,
                ClientText(CountText, logic->challengeRoomsSet->GetChallengeRoomCount(), logic->OnHookLimit()));
}

void DiXiaChengMainUI::ShowChallengeLabel() {
    if (const Ref<DiXiaChengLogic> logic = Logic())
        SetText(LeftChallengeCount, ClientText(CountText, logic->leftChallengeCount(), logic->challengeAddLimit()));
}

void DiXiaChengMainUI::ShowPrivilegeLabel() {
    const Ref<DiXiaChengLogic> logic = Logic();
    if (!logic || !privilegeCount || !privilegeGroup)
        return;
    const auto privileges = logic->FindPlayerLogic<privilege::IPrivilegePublicLogic>();
    const std::optional<privilege::DetailPrivilegeTemplate> detail =
        privileges ? privileges->GetDetailPrivilegeData(privilege::PrivilegeEnum::DiXiaChengReward) : std::nullopt;
    const bool shown = detail && detail->SumAddCount != 0;
    SetActive(privilegeGroup, shown);
    if (shown)
        SetText(privilegeCount, ClientText(CountText, detail->LeftCount, detail->SumAddCount));
}

void DiXiaChengMainUI::OnPlayerLevelUp(int, int) {
    ShowTeamLabel();
}

void DiXiaChengMainUI::OnMoneyChange(const Ref<money::SC_Money_Item>& moneyItem) {
    if (moneyItem && moneyItem->mType == money::Currency::DiXiaChengChallengeCount)
        ShowChallengeLabel();
    if (const Ref<DiXiaChengLogic> logic = Logic())
        logic->RefreshGuideBubble();
}

} // namespace game::dungeon

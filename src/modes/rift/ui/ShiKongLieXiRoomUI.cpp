#include "modes/rift/ui/ShiKongLieXiRoomUI.h"

#include "battle/replay/api/ClientBridgeDelegate.h"
#include "battle/replay/api/IBattleField.h"
#include "battle/team/api/ITeamLogic.h"
#include "economy/money/api/IMoneyLogic.h"
#include "economy/privilege/api/IPrivilegeLogic.h"
#include "economy/profile/api/PlayerUserClientPlugin.h"
#include "economy/profile/api/PlayerWidgets.h"
#include "economy/reward/api/IRewardGrid.h"
#include "economy/reward/api/IRewardLogic.h"
#include "engine/canvas/controls/Slider.h"
#include "engine/scene/Camera.h"
#include "engine/tween/NodeTweens.h"
#include "framework/time/TimeMgr.h"
#include "modes/main_line/api/Windows.h"
#include "modes/rift/ShiKongLieXiLogic.h"
#include "modes/rift/Tables.h"
#include "modes/rift/Values.h"
#include "modes/rift/api/Windows.h"
#include "modes/rift/idle/SKLXFightManager.h"
#include "modes/rift/ui/SeatWidgets.h"
#include "records/money/IMoney.h"
#include "shell/helpers/text/TimeTexts.h"
#include "shell/player/Player.h"
#include "social/friends/api/IFriendLogic.h"
#include "ui/effects/UIEffect.h"
#include "ui/effects/UIEffectMgr.h"
#include "ui/messages/MessageBoxMgr.h"
#include "ui/messages/MessgeBoxRequest.h"
#include "ui/widgets/buttons/AButton.h"
#include "ui/widgets/buttons/SoundAudio.h"
#include "ui/widgets/text/MillionText.h"
#include "ui/windows/UIMgr.h"

#include <cmath>

namespace game::rift {
namespace {

constexpr int ClosedMsg = 430;
constexpr int AttackedMsg = 431;
constexpr int OverCapMsg = 432;
constexpr int PastEndMsg = 433;
constexpr int UseCardBox = 422;
constexpr int BuyCardBox = 429;
constexpr int CardUsedMsg = 424;
constexpr int CardFailedMsg = 425;
constexpr int HoldingMsg = 438;
constexpr int HelperAgreedMsg = 441;
constexpr int HelperMenuSet = 5;
constexpr const char* HeadPath = "UI/ShiKongLieXi/HeadItem";
constexpr const char* NamePath = "UI/ShiKongLieXi/PlayerName3D";
constexpr const char* FightPath = "Prefabs/Battles/ShiKongLieXiFight";

Ref<ShiKongLieXiLogic> Logic() {
    return ShiKongLieXiLogic::singleton();
}

int Now() {
    return TimeMgr::singleton()->totalSecond();
}

Ref<ShiKongLieXiRewardItem> Held() {
    const Ref<ShiKongLieXiLogic> logic = Logic();
    return logic && logic->dbData ? logic->dbData->rewardItem : nullptr;
}

std::string EndingText() {
    return ClientText(613) + ClientText(614);
}

} // namespace

void ShiKongLieXiRoomUI::Describe(Class<ShiKongLieXiRoomUI>& c) {
    c.Base<View>();
    c.Field<&ShiKongLieXiRoomUI::bgImg>();
    c.Field<&ShiKongLieXiRoomUI::headContent>();
    c.Field<&ShiKongLieXiRoomUI::playerNameRoot>();
    c.Field<&ShiKongLieXiRoomUI::camera3D>();
    c.Field<&ShiKongLieXiRoomUI::TimeInfoObj>();
    c.Field<&ShiKongLieXiRoomUI::TimeSlider>();
    c.Field<&ShiKongLieXiRoomUI::TimeSlideText>();
    c.Field<&ShiKongLieXiRoomUI::TimeNormalImg>();
    c.Field<&ShiKongLieXiRoomUI::TimeSafeImg>();
    c.Field<&ShiKongLieXiRoomUI::TimeSafeAudio>();
    c.Field<&ShiKongLieXiRoomUI::CanUseTimeText>();
    c.Field<&ShiKongLieXiRoomUI::moneyCountTxt>();
    c.Field<&ShiKongLieXiRoomUI::moneyRoot>();
    c.Field<&ShiKongLieXiRoomUI::smallPos>();
    c.Field<&ShiKongLieXiRoomUI::middlePos>();
    c.Field<&ShiKongLieXiRoomUI::bigPos>();
    c.Field<&ShiKongLieXiRoomUI::samplePos>();
    c.Field<&ShiKongLieXiRoomUI::MonsterPos>();
    c.Field<&ShiKongLieXiRoomUI::allDiKuais>();
    c.Field<&ShiKongLieXiRoomUI::smallDiKuais>();
    c.Field<&ShiKongLieXiRoomUI::middleDiKuais>();
    c.Field<&ShiKongLieXiRoomUI::bigDiKuais>();
    c.Field<&ShiKongLieXiRoomUI::sampleDiKuais>();
    c.Field<&ShiKongLieXiRoomUI::flyBeginTrans>();
    c.Field<&ShiKongLieXiRoomUI::flyEndTrans>();
    c.Field<&ShiKongLieXiRoomUI::flyRewardTime>();
    c.Field<&ShiKongLieXiRoomUI::rewardPanel>();
    c.Field<&ShiKongLieXiRoomUI::rewardContent>();
    c.Field<&ShiKongLieXiRoomUI::getRewardBtn>();
    c.Field<&ShiKongLieXiRoomUI::helpBtn>();
    c.Field<&ShiKongLieXiRoomUI::fightRoot>();
    c.Field<&ShiKongLieXiRoomUI::doorTrans>();
    c.Field<&ShiKongLieXiRoomUI::showRewardIconRoots>();
    c.Field<&ShiKongLieXiRoomUI::showRewardTexts>();
    c.Field<&ShiKongLieXiRoomUI::privilegeTexts>();
    c.Field<&ShiKongLieXiRoomUI::helperGo>();
    c.Field<&ShiKongLieXiRoomUI::helperRoot>();
    c.Field<&ShiKongLieXiRoomUI::fightCamera>();
    c.Field<&ShiKongLieXiRoomUI::robotDebug>();
    c.Method<&ShiKongLieXiRoomUI::UseTimeCard>();
    c.Method<&ShiKongLieXiRoomUI::OnClickOpenRewardPanelBtn>();
    c.Method<&ShiKongLieXiRoomUI::CloseReward>();
    c.Method<&ShiKongLieXiRoomUI::OnClickFetchRewardBtn>();
    c.Method<&ShiKongLieXiRoomUI::OnClickInviteHelpBtn>();
    c.Method<&ShiKongLieXiRoomUI::Close>();
}

ShiKongLieXiRoomUI::ShiKongLieXiRoomUI() = default;

Task<> ShiKongLieXiRoomUI::Init() {
    const Ref<ShiKongLieXiLogic> logic = Logic();
    logic->shiKongLieXiRoomUIIsOpen = true;
    logic->EnterOrRefreshRoomEvent.Add<&ShiKongLieXiRoomUI::EnterOrRefreshRoom>(this);
    logic->ChallengeResultEvent.Add<&ShiKongLieXiRoomUI::ChallengeResult>(this);
    logic->UseTimeCardEvent.Add<&ShiKongLieXiRoomUI::UseTimeCardNotify>(this);
    logic->RefreshUseTimeEvent.Add<&ShiKongLieXiRoomUI::RefreshUseTime>(this);
    logic->HookEndEvent.Add<&ShiKongLieXiRoomUI::HookEnd>(this);
    logic->OnBeAgreeHelpEvent.Add<&ShiKongLieXiRoomUI::OnBeAgreeHelpSuccess>(this);
    const Ref<ShiKongLieXiRoomWindowData> data = Data<ShiKongLieXiRoomWindowData>();
    co_await logic->InitCalculDropReward();
    if (hasDestroy())
        co_return;
    if (data) {
        bPlayOccupyEff = data->bPlayOccupyEff;
        if (data->playerRoomData)
            InitRoom(data->playerRoomData);
    }
    if (logic->IsOnHook() && Held()->endTime < Now())
        co_await logic->ShowRewardUI();
    if (hasDestroy())
        co_return;
    EnableHelpBtn();
    OnBeAgreeHelpSuccess();
    if (doorTrans)
        if (const Ref<UIEffect> door = UIEffectMgr::singleton()->CreateEffect("chuansong_radada_03", doorTrans)) {
            door->node()->SetLocalPosition({0, 1.5f, 10});
            door->node()->SetLocalScale({1.5f, 1.5f, 1.5f});
        }
    if (moneyRoot)
        if (const Ref<money::IMoneyLogic> money = logic->moneyLogic.Lock())
            if (const Ref<money::IMoney> card =
                    money->GetMoneyItem(static_cast<int>(money::Currency::ShiKongLieXiTimeCard), 0))
                if (const Ref<money::IMoneyGrid> grid = money->CreatGrid(card, moneyRoot))
                    grid->OnlyShowIcon();
}

void ShiKongLieXiRoomUI::InitRoom(const Ref<PlayerRoomData>& playerRoomData) {
    InitRoomInfo(playerRoomData);
    RefreshRoomInfo(playerRoomData);
}

void ShiKongLieXiRoomUI::InitRoomInfo(const Ref<PlayerRoomData>& room) {
    if (!heroIDs.IsEmpty())
        return;
    if (!room || !room->roomData || !room->roomData->simpleData) {
        MyLog::LogError("时空裂隙 InitStage data is null");
        return;
    }
    if (!fractureCfg)
        fractureCfg = fracture_Table::Find(room->roomData->simpleData->res_id);
    if (!fractureCfg)
        return;
    if (!map_item)
        map_item = Map_Table::Find(fractureCfg->MapID);
    if (!map_item)
        return;
    RefreshPrivilege();
    if (bgImg)
        LoadImage(bgImg, map_item->sceneBg, Vector2{});
    for (int i = 0; i < fractureCfg->Seat; ++i)
        heroIDs.Add(-1);
    ClearChildren(headContent);
    for (int i = 0; i < room->roomData->roomSlotDatas.Count(); ++i) {
        const Ref<HeadItem> head = AddWidget<HeadItem>(HeadPath, headContent);
        head->node()->SetName(Format("seat{0}", i));
        head->Init(i, room->roomData->roomSlotDatas[i], room, fractureCfg->ID);
        HeadList.Add(head);
        const Ref<PlayerName3D> plate = AddWidget<PlayerName3D>(NamePath, playerNameRoot);
        plate->node()->SetName(Format("plate{0}", i));
        plate->SetIndex(i + 1);
        plate->SetCamera3D(camera3D);
        playerName3Ds.Add(plate);
    }
}

int ShiKongLieXiRoomUI::RoundedSafeTime() const {
    const Ref<ShiKongLieXiRewardItem> held = Held();
    if (!held)
        return SafeTime;
    const int start = held->startTime;
    const int until = std::min(held->endTime, Now());
    return start + (until - start + 3599) / 3600 * 3600;
}

void ShiKongLieXiRoomUI::RefreshRoomInfo(const Ref<PlayerRoomData>& room) {
    const Ref<ShiKongLieXiLogic> logic = Logic();
    RefreshUseTime(0);
    RefreshMoney();
    if (!room || !fractureCfg)
        return;
    SafeTime = room->safeTime;
    EndTime = room->endTime;
    isSuccess = logic->IsOnHook();
    if (isSuccess && SafeTime < Now())
        SafeTime = RoundedSafeTime();

    const std::string& layout = fractureCfg->pos_name;
    const List<Ref<Node>>* tiles = &bigDiKuais;
    HeroPosTemp = bigPos;
    if (layout == "sample") {
        HeroPosTemp = samplePos;
        tiles = &sampleDiKuais;
    } else if (layout == "small") {
        HeroPosTemp = smallPos;
        tiles = &smallDiKuais;
    } else if (layout == "middle") {
        HeroPosTemp = middlePos;
        tiles = &middleDiKuais;
    }
    for (const Ref<Node>& tile : allDiKuais)
        SetActive(tile, tiles->Contains(tile));

    int ownIndex = -1;
    Ref<RoomSlotData> own;
    const Ref<ShiKongLieXiRewardItem> held = Held();
    if (isSuccess && !IsEmpty(held)) {
        ownIndex = held->pos;
        own = New<RoomSlotData>();
        own->hero = held->heroBattleData;
        own->playerInfo = logic->baseInfo();
        if (const Ref<team::ITeamLogic> teams = logic->teamLogic.Lock())
            if (const Ref<team::ITeam> team = teams->GetTeam(team::TeamMapType::ShiKongLieXi))
                own->teamBattleValue = team->TeamBattleValue();
    }

    CancelPrivilegeEventHandle();
    if (isSuccess && logic->HavePrivilege() && held)
        privilegeEventHandle =
            TimeMgr::singleton()->AddOnceEvent(held->remainPrivilegeTime, Bind(this, [this] { HidePrivilegeObj(); }));

    const List<Ref<RoomSlotData>> slots = room->roomData ? room->roomData->roomSlotDatas : List<Ref<RoomSlotData>>();
    for (int i = 0; i < fractureCfg->Seat && i < heroIDs.Count(); ++i) {
        const Ref<RoomSlotData> slot = i == ownIndex ? own : (slots.HasIndex(i) ? slots[i] : nullptr);
        heroIDs[i] = slot && slot->hero && slot->hero->dbHero ? slot->hero->dbHero->cardId : -1;
        if (robotDebug && heroIDs[i] < 1 && robots.HasIndex(i) && robots[i] > 0)
            heroIDs[i] = robots[i];
    }
    for (int i = 0; i < slots.Count(); ++i) {
        const Ref<RoomSlotData> slot = i == ownIndex ? own : slots[i];
        if (HeadList.HasIndex(i))
            HeadList[i]->RefreshUI(i, slot, room);
        if (playerName3Ds.HasIndex(i)) {
            const bool held = slot && slot->playerInfo && !slot->playerInfo->guid.IsEmpty();
            playerName3Ds[i]->SetName(held ? std::string(slot->playerInfo->name) : std::string());
            playerName3Ds[i]->Show(held);
        }
    }
    if (bPlayOccupyEff) {
        const Guid me = logic->guid();
        for (int i = 0; i < slots.Count(); ++i) {
            const Ref<RoomSlotData>& slot = slots[i];
            if (!slot || !slot->playerInfo || slot->playerInfo->guid != me)
                continue;
            const Ref<UIEffectMgr> effects = UIEffectMgr::singleton();
            if (HeroPosTemp.HasIndex(i) && HeroPosTemp[i])
                if (const Ref<UIEffect> glow = effects->CreateEffect("Ui_JiBanGuang_Ty_02", HeroPosTemp[i]))
                    glow->node()->SetLocalPosition(HeroPosTemp[i]->localPosition() * 0.4f);
            if (HeadList.HasIndex(i))
                if (const Ref<UIEffect> swap = effects->CreateEffect("Ui_tihuan_01", HeadList[i]->node()))
                    swap->node()->SetLocalPosition({});
            break;
        }
        bPlayOccupyEff = false;
    }
    InitOfRefreshScene();
}

void ShiKongLieXiRoomUI::EnterOrRefreshRoom(bool playOccupyEff, const Ref<PlayerRoomData>& room) {
    bPlayOccupyEff = playOccupyEff;
    InitRoom(room);
}

void ShiKongLieXiRoomUI::ChallengeResult(const Ref<rift::ChallengeResult>& result) {
    if (result)
        MessageShiKongLieXiResult(static_cast<int>(result->state));
}

void ShiKongLieXiRoomUI::MessageShiKongLieXiResult(int state) {
    if (state != static_cast<int>(eShiKongLieXiResult::EndingActivity)) {
        ShiKongLieXiLogic::ShowChallengeState(static_cast<eShiKongLieXiResult>(state));
        return;
    }
    ShowTip(EndingText());
    const Ref<ShiKongLieXiLogic> logic = Logic();
    if (logic->playerRoomData)
        logic->playerRoomData->state = eShiKongLieXiResult::UnopenedActivity;
    logic->ExitRoom();
}

void ShiKongLieXiRoomUI::RefreshUseTime(int) {
    SetText(CanUseTimeText, Logic()->GetLeftTime());
}

void ShiKongLieXiRoomUI::RefreshUseTimeSubTime(int subTime) {
    if (CanUseTimeText && CanUseTimeText->text() != "time")
        SetText(CanUseTimeText, Logic()->GetLeftTime() - subTime);
}

void ShiKongLieXiRoomUI::RefreshMoney() {
    const Ref<money::IMoneyLogic> money = Logic()->moneyLogic.Lock();
    if (!moneyCountTxt || !money || !money->GetMoneyDBData(money::Currency::ShiKongLieXiTimeCard))
        return;
    SetText(moneyCountTxt, Format("x{0}", money->GetMoneyCount(money::Currency::ShiKongLieXiTimeCard)));
}

void ShiKongLieXiRoomUI::RefreshPrivilege() {
    if (!fractureCfg)
        return;
    const Ref<ShiKongLieXiLogic> logic = Logic();
    const Ref<privilege::IPrivilegeClientLogic> privileges = logic->privilegeClientLogic.Lock();
    const float rate =
        privileges ? privileges->GetPrivilegeAddRate(privilege::PrivilegeEnum::ShiKongLieXiReward) : 0.0f;
    const bool on = logic->HavePrivilege();
    const Ref<reward::IRewardLogic> rewards = logic->rewardLogic.Lock();
    for (int i = 0; i < fractureCfg->showRewards.Count(); ++i) {
        const ShowReward& hourly = fractureCfg->showRewards[i];
        if (showRewardIconRoots.HasIndex(i) && showRewardIconRoots[i] && showRewardIconRoots[i]->childCount() == 0 &&
            rewards)
            for (const Ref<ICountableGrid>& grid :
                 rewards->CreateRootRewardGrid(hourly.rewardId, showRewardIconRoots[i]))
                if (grid) {
                    grid->OnlyShowIcon();
                    if (const auto box = As<reward::IRewardGrid>(grid))
                        box->SetPreviewEnable(false);
                }
        const int low = static_cast<int>(std::floor(rate * hourly.rewardCountMin));
        const int high = static_cast<int>(std::floor(rate * hourly.rewardCountMax));
        const Ref<Label> bonus = privilegeTexts.HasIndex(i) ? privilegeTexts[i] : nullptr;
        if (hourly.rewardCountMin == hourly.rewardCountMax) {
            if (showRewardTexts.HasIndex(i))
                SetText(showRewardTexts[i], Format("{0}/H", hourly.rewardCountMin));
            SetActive(bonus, on);
            if (on)
                SetText(bonus, Format("+{0}/H", low));
        } else {
            if (showRewardTexts.HasIndex(i))
                SetText(showRewardTexts[i], Format("{0}-{1}/H", hourly.rewardCountMin, hourly.rewardCountMax));
            SetActive(bonus, on);
            if (on)
                SetText(bonus, Format("+{0}-{1}/H", low, high));
        }
    }
}

void ShiKongLieXiRoomUI::HidePrivilegeObj() {
    for (const Ref<Label>& text : privilegeTexts)
        SetActive(text, false);
}

void ShiKongLieXiRoomUI::CancelPrivilegeEventHandle() {
    if (const Ref<IEventHandle> pending = std::exchange(privilegeEventHandle, nullptr))
        pending->Cancle();
}

void ShiKongLieXiRoomUI::UpdateView(const FrameTimer&) {
    UpdateTimeUI();
}

void ShiKongLieXiRoomUI::UpdateTimeUI() {
    const Ref<ShiKongLieXiLogic> logic = Logic();
    if (!isSuccess || !logic || !logic->IsOnHook()) {
        if (!isSuccess && TimeInfoObj && TimeInfoObj->active())
            SetActive(TimeInfoObj, false);
        return;
    }
    if (!map_item || map_item->Total_time <= 0)
        return;
    const int start = Held()->startTime;
    SetActive(TimeInfoObj, true);
    const int now = Now();
    if (SafeTime < now) {
        SafeTime = RoundedSafeTime();
        isPlaySafeTimeEffect = true;
    }
    const int total = map_item->Total_time * 60;
    const int elapsed = std::max(0, now - start);
    SetBar(TimeSlider, static_cast<double>(elapsed) / total);
    const int span = SafeTime - start;
    SetText(TimeSlideText, TransTimeUtils::TransTimeSecondIntToString(std::max(0, span - elapsed)));
    const int third = total / 3;
    const int subTime = third > 0 ? static_cast<int>(std::nearbyint(static_cast<double>(span) / third)) : 0;
    RefreshUseTimeSubTime(subTime);
    for (int k = 0; k < 3; ++k) {
        const Ref<Node> normal = TimeNormalImg.HasIndex(k) ? TimeNormalImg[k] : nullptr;
        const Ref<Node> safe = TimeSafeImg.HasIndex(k) ? TimeSafeImg[k] : nullptr;
        if (k < subTime) {
            if (safe && !safe->active() && isPlaySafeTimeEffect) {
                if (TimeSafeAudio.HasIndex(k) && TimeSafeAudio[k])
                    TimeSafeAudio[k]->Play();
                UIEffectMgr::singleton()->CreateEffect("Ui_seduan_01", safe);
                isPlaySafeTimeEffect = false;
            }
            SetActive(normal, false);
            SetActive(safe, true);
        } else {
            SetActive(normal, true);
            SetActive(safe, false);
        }
    }
}

void ShiKongLieXiRoomUI::InitOfRefreshScene() {
    StartRoutine(RefreshSceneNextFrame());
}

Routine ShiKongLieXiRoomUI::RefreshSceneNextFrame() {
    co_await NextFrame();
    if (!replay::IBattleField::singleton() && !fightLoading)
        LoadShiKongLieXiFight();
    else
        CallShow();
}

void ShiKongLieXiRoomUI::CallShow() {
    if (!SKLXClientBridgeDelegate::InitData || !fractureCfg)
        return;
    SKLXClientBridgeDelegate::InitData(heroIDs, HeroPosTemp, fractureCfg->MonsterIDs(), MonsterPos,
                                       Bind<&ShiKongLieXiRoomUI::PlayRewardAni>(this), playerName3Ds, fightCamera);
}

Task<> ShiKongLieXiRoomUI::LoadShiKongLieXiFight() {
    fightLoading = true;
    // The show is a field in world units under the window, so its root, which also holds the stands, undoes the
    // canvas's scale.
    if (fightRoot && fightRoot->parent()) {
        const Vector3 canvasScale = fightRoot->parent()->worldScale();
        fightRoot->SetLocalScale({1 / canvasScale.x, 1 / canvasScale.y, 1 / canvasScale.z});
    }
    const Ref<Node> fight = fightRoot ? AddGameInstance(FightPath, fightRoot) : nullptr;
    fightLoading = false;
    if (fight) {
        fight->SetLocalScale({1.4f, 1.4f, 1});
        // The show's own camera draws it and places the name plates, unless the room brings cameras.
        const Ref<Node> lens = fight->FindBelow("SKLXCamera");
        const Ref<Camera> camera = lens ? lens->Get<Camera>() : nullptr;
        if (!fightCamera)
            fightCamera = camera;
        if (!camera3D) {
            camera3D = camera;
            for (const Ref<PlayerName3D>& plate : playerName3Ds)
                plate->SetCamera3D(camera3D);
        }
    }
    CallShow();
    co_return;
}

void ShiKongLieXiRoomUI::UseTimeCard() {
    const Ref<ShiKongLieXiLogic> logic = Logic();
    const Values& values = Values::Get();
    const Ref<ShiKongLieXiRewardItem> held = Held();
    // Without a held seat there is nothing to protect.
    if (IsEmpty(held))
        return;
    const int add = SafeTime + values.UseTimeCardAddSafemTime * 60;
    if (!logic->ActivityIsOpen())
        return ShowTip(ClosedMsg);
    if (held->offlineType == EOfflineType::Attack)
        return ShowTip(AttackedMsg);
    if (add > values.EverydayMaxTime * 60 + held->startTime - logic->dbData->alreadyUseTime)
        return ShowTip(OverCapMsg);
    if (EndTime - Now() < values.MinAddTime * 60 || add > EndTime)
        return ShowTip(PastEndMsg);
    const Ref<money::IMoneyLogic> money = logic->moneyLogic.Lock();
    if (!money || !money->GetMoneyDBData(money::Currency::ShiKongLieXiTimeCard))
        return;
    const int64_t held_cards = money->GetMoneyCount(money::Currency::ShiKongLieXiTimeCard);
    if (held_cards < values.UseTimeCardNum) {
        BuyAndUseTimeCards(values.UseTimeCardNum - static_cast<int>(held_cards));
        return;
    }
    if (const Ref<MessgeBoxRequest> box =
            MessageBoxMgr::singleton()->ShowReplaceMsgBox(UseCardBox, true, values.UseTimeCardNum))
        box->MessageBoxEvent.Add(this, [](eEvent event) {
            if (event == eEvent::eEventOK)
                if (const Ref<ShiKongLieXiLogic> rift = Logic())
                    rift->UseTimeCard();
        });
}

void ShiKongLieXiRoomUI::BuyAndUseTimeCards(int need) {
    const Ref<money::IMoneyLogic> money = Logic()->moneyLogic.Lock();
    const money::BuyMoneyNowData terms = money->GetBuyMoneyData(money::Currency::ShiKongLieXiTimeCard);
    const int unit = terms.m_buyMoneySucAddCount != 0 ? terms.m_buyMoneyCount / terms.m_buyMoneySucAddCount : 0;
    const std::string diamonds = MillionText::GetMillionValue(money->GetMoneyCount(money::Currency::SystemYB));
    const Ref<MessgeBoxRequest> box =
        MessageBoxMgr::singleton()->ShowReplaceMsgBox(BuyCardBox, true, unit * need, diamonds);
    if (!box)
        return;
    box->MessageBoxEvent.Add(this, [this, need, unit, buyType = terms.m_buyType](eEvent event) {
        if (event != eEvent::eEventOK)
            return;
        const Ref<money::IMoneyLogic> purse = Logic()->moneyLogic.Lock();
        if (!purse)
            return;
        purse->BuyMoney(money::Currency::ShiKongLieXiTimeCard, need, buyType, need * unit, false,
                        Bind(this, [this](bool bought) {
                            if (!bought)
                                return;
                            RefreshMoney();
                            Logic()->UseTimeCard();
                        }));
    });
}

void ShiKongLieXiRoomUI::UseTimeCardNotify(const Ref<UseTimeCardResult>& result) {
    if (!result)
        return;
    const Ref<ShiKongLieXiLogic> logic = Logic();
    if (result->state == eShiKongLieXiResult::Success) {
        SafeTime = result->safeTime;
        RefreshRoomInfo(logic->playerRoomData);
        ShowTip(CardUsedMsg);
        isPlaySafeTimeEffect = true;
    } else if (result->state == eShiKongLieXiResult::EndingActivity) {
        if (logic->playerRoomData)
            logic->playerRoomData->state = eShiKongLieXiResult::UnopenedActivity;
        logic->ExitRoom();
        ShowTip(EndingText());
    } else {
        ShowTip(CardFailedMsg);
    }
}

void ShiKongLieXiRoomUI::OnClickOpenRewardPanelBtn() {
    OpenRewardPanel();
}

Task<> ShiKongLieXiRoomUI::OpenRewardPanel() {
    if (!rewardContent || !fractureCfg || !rewardPanel)
        co_return;
    ClearChildren(rewardContent);
    AddReturnInstance(
        rewardPanel, [this] { return rewardPanel && rewardPanel->active(); },
        [this] {
            CloseReward();
            return true;
        });
    SetActive(rewardPanel, true);
    const Ref<ShiKongLieXiLogic> logic = Logic();
    if (!logic->IsOnHook()) {
        if (getRewardBtn)
            getRewardBtn->SetEnable(false);
        co_return;
    }
    co_await logic->OpenUIRefreshReward();
    if (hasDestroy())
        co_return;
    int made = 0;
    if (logic->waitReward)
        if (const Ref<reward::IRewardLogic> rewards = logic->rewardLogic.Lock())
            made = rewards->CreateRewardGrids(logic->waitReward, rewardContent, true).Count();
    if (getRewardBtn)
        getRewardBtn->SetEnable(made > 0);
}

void ShiKongLieXiRoomUI::CloseReward() {
    SetActive(rewardPanel, false);
}

void ShiKongLieXiRoomUI::OnClickFetchRewardBtn() {
    SetActive(rewardPanel, false);
    Logic()->GetReward();
}

void ShiKongLieXiRoomUI::PlayRewardAni() {
    FlyRewards();
}

Task<> ShiKongLieXiRoomUI::FlyRewards() {
    const Ref<ShiKongLieXiLogic> logic = Logic();
    if (hasDestroy() || !logic || !logic->IsOnHook() || !flyBeginTrans)
        co_return;
    ClearChildren(flyBeginTrans);
    const Ref<RewardSet> drop = co_await logic->GetBossDieDropReward();
    if (hasDestroy() || !drop || drop->Count() == 0)
        co_return;
    if (const Ref<reward::IRewardLogic> rewards = logic->rewardLogic.Lock())
        for (const Ref<ICountableGrid>& grid : rewards->CreateRewardGrids(drop, flyBeginTrans, true))
            if (grid)
                grid->OnlyShowIcon();
    SetActive(flyBeginTrans, true);
    co_await TimeMgr::singleton()->TimeAsync(3);
    if (hasDestroy() || !flyEndTrans)
        co_return;
    TweenScale(flyBeginTrans, {0.5f, 0.5f, 0.5f}, flyRewardTime)->SetEase(Ease::OutQuad);
    TweenPosition(flyBeginTrans, flyEndTrans->position(), flyRewardTime)
        ->SetEase(Ease::OutSine)
        ->OnComplete(Bind(this, [this] {
            SetActive(flyBeginTrans, false);
            flyBeginTrans->SetLocalPosition({});
            flyBeginTrans->SetLocalScale({1, 1, 1});
            if (const Ref<UIEffect> shine = UIEffectMgr::singleton()->CreateEffect("Ui_Shine_Ty_03", flyEndTrans)) {
                shine->node()->SetLocalPosition({0, -5, 0});
                shine->node()->SetLocalScale({0.7f, 0.7f, 0.7f});
            }
        }));
}

void ShiKongLieXiRoomUI::OnClickInviteHelpBtn() {
    InviteHelp();
}

Task<> ShiKongLieXiRoomUI::InviteHelp() {
    const Ref<ShiKongLieXiLogic> logic = Logic();
    if (logic->IsOnHook()) {
        ShowTip(HoldingMsg);
        co_return;
    }
    if (!logic->ActivityIsOpen()) {
        ShowTip(ClosedMsg);
        co_return;
    }
    const std::optional<List<PlayerInfoState>> list = co_await logic->RefreshInviteUI();
    const Ref<friends::IFriendLogic> friends = logic->friendLogic.Lock();
    if (hasDestroy() || !list || !friends)
        co_return;
    const auto data = New<friends::FriendInviteWindowData>();
    data->inviteDelegate = logic;
    data->friendList = *list;
    data->InitItemCallBack = Bind<&ShiKongLieXiRoomUI::InitInviteUI>(this);
    friends->OpenInviteView(data);
}

void ShiKongLieXiRoomUI::InitInviteUI(const Ref<friends::IFriendInviteItem>& itemUi, const PlayerInfoState& state) {
    const Ref<ShiKongLieXiLogic> logic = Logic();
    if (!logic->initInvitePlayerList) {
        MyLog::LogError("ShiKOngLieXiRoomUI InitInviteUI playerList==null");
        return;
    }
    const Guid id = state.info ? state.guid() : Guid();
    const Ref<ShiKongLieXiPlayerInfoState> entry = logic->GetInvitePlayer(id);
    if (!entry) {
        MyLog::LogError("ShiKOngLieXiRoomUI InitInviteUI shikongliexiPlyInfo==null,id={0}", id);
        return;
    }
    if (!itemUi)
        return;
    itemUi->SetBattle(state.info->battleValue);
    itemUi->SetHelp(Format("{0}/{1}", entry->helpNum, Values::Get().HelpMaxCount));
}

void ShiKongLieXiRoomUI::EnableHelpBtn() {
    ShowHelper();
}

Task<> ShiKongLieXiRoomUI::ShowHelper() {
    const Ref<ShiKongLieXiLogic> logic = Logic();
    const ObjectNetGuid helper = logic->dbData->helpData ? logic->dbData->helpData->helpMePly : ObjectNetGuid::empty();
    if (helpBtn) {
        helpBtn->SetShowEnable(!logic->IsOnHook());
        SetActive(helpBtn, helper.guid.IsEmpty());
    }
    SetActive(helperGo, !helper.guid.IsEmpty());
    if (helper.guid.IsEmpty()) {
        ClearChildren(helperRoot);
        co_return;
    }
    const PlayerInfoState state = co_await logic->GetPlayerInfo(helper);
    if (hasDestroy() || !state.info || !helperRoot)
        co_return;
    ClearChildren(helperRoot);
    if (const Ref<profile::IPlayerUserUI> plate = profile::PlayerUserClientPlugin::CreatePlayerUserUI(
            helperRoot, state.info, profile::PlayerUserUIFlag::PlayerUserUIFlag_All))
        plate->SetAvailableMenu(HelperMenuSet);
}

void ShiKongLieXiRoomUI::OnBeAgreeHelpSuccess() {
    AnnounceHelper();
}

Task<> ShiKongLieXiRoomUI::AnnounceHelper() {
    const Ref<ShiKongLieXiLogic> logic = Logic();
    if (!logic->isNeedHelpTip)
        co_return;
    logic->isNeedHelpTip = false;
    const ObjectNetGuid helper = logic->dbData->helpData ? logic->dbData->helpData->helpMePly : ObjectNetGuid::empty();
    if (helper.guid.IsEmpty())
        co_return;
    const PlayerInfoState state = co_await logic->GetPlayerInfo(helper);
    if (state.info)
        ShowTip(HelperAgreedMsg, state.info->name);
}

void ShiKongLieXiRoomUI::HookEnd() {
    Logic()->ShowRewardUI();
}

void ShiKongLieXiRoomUI::OnEvent(const std::string& sevent, const Value& obj) {
    View::OnEvent(sevent, obj);
    if (sevent == ShiKongLieXiLogic::refreshRewardEvent)
        EnableHelpBtn();
    else if (sevent == ShiKongLieXiLogic::refreshRoomPrivilege)
        RefreshPrivilege();
}

void ShiKongLieXiRoomUI::Close() {
    const Ref<ShiKongLieXiLogic> logic = Logic();
    const Ref<UIMgr> ui = UIMgr::singleton();
    if (goneWithScene) {
        // Not a leaving: the map or the main line would open over the battle that replaces the room.
        View::Close();
    } else if (logic && logic->preRoomGuid.IsEmpty() && logic->CurMapID() > 0) {
        logic->ExitRoom();
    } else if (logic && logic->preRoomGuid.IsEmpty()) {
        // Opened without a map: there is none to go back to.
        View::Close();
    } else {
        ui->OpenAsync(main_line::MainLineName);
        View::Close();
    }
    // Once each: a panel already closing stays listed until the next frame.
    for (const Ref<Window>& panel : ui->Finds(ShiKongLieXiRewardPanelName))
        ui->Close(panel);
}

void ShiKongLieXiRoomUI::OnDestroy() {
    goneWithScene = !hasClose();
    View::OnDestroy();
}

void ShiKongLieXiRoomUI::DestroyImp() {
    View::DestroyImp();
    CancelPrivilegeEventHandle();
    if (const Ref<ShiKongLieXiLogic> logic = Logic())
        logic->shiKongLieXiRoomUIIsOpen = false;
    if (SKLXClientBridgeDelegate::DestoryOnHook)
        SKLXClientBridgeDelegate::DestoryOnHook();
}

} // namespace game::rift

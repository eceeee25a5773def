/*
 * Runs the finger-guessing game against a hero, with the hand animation and the hero's think
 * bubble as widgets. StartCaiQuan hands a pose to PlayRound, which asks the server, books the
 * heart in the shared running event and starts the hands; FingerActionOver then shows the outcome.
 * A tap in Click prepares the next round or ends the game by way of Over, OverAsync and
 * HandleOver. The state field decides what a tap does, and heartCalateData carries a lost heart
 * from the outcome to the next preparation.
 */
#include "social/city_walk/ui/finger/CityWalkFingerPlayMgrUI.h"

#include "economy/backpack/api/IBackPackLogic.h"
#include "economy/money/api/IMoneyLogic.h"
#include "economy/money/api/MoneyIconUI.h"
#include "engine/canvas/graphics/Image.h"
#include "framework/BaseRandom.h"
#include "framework/log/MyLog.h"
#include "heroes/hero/api/IHeroLogic.h"
#include "records/city_walk/Remote.h"
#include "records/money/MoneyData.h"
#include "shell/player/Player.h"
#include "social/city_walk/CityWalkHero.h"
#include "social/city_walk/Tables.h"
#include "social/city_walk/Values.h"
#include "social/city_walk/api/CityWalkRules.h"
#include "social/city_walk/api/ICityWalkLogic.h"
#include "social/city_walk/ui/event/CityWalkActionMainUI.h"
#include "social/city_walk/ui/heroes/MoodDrawLineUI.h"
#include "social/guide/api/GuideManager.h"
#include "social/guide/api/IGuideLogic.h"
#include "social/talk/api/ITalkLogic.h"
#include "tables/rows/heroes/HeroTable.h"
#include "tables/rows/heroes/hero_keepsake_Table.h"
#include "ui/pictures/UIResourceMgr.h"

namespace game::city_walk {
namespace {

constexpr const char* XinwuItemPath = "UI/CityWalk/XinwuItem";
// Values of the window's state field. Click acts on Shown, Won, Lost and Ended; in Ready, Waiting
// and Talking a tap does nothing. A round goes from Waiting to Shown and back to Ready, or to Won
// or Lost, then Talking and Ended.
constexpr int Shown = 3;
constexpr int Ready = 1;
constexpr int Waiting = 2;
constexpr int Won = 5;
constexpr int Lost = 6;
constexpr int Talking = 8;
constexpr int Ended = 9;

// The player's hearts are the plays left and the hero's are the reward boxes left. The result is a
// copy, so a change to it must be written back to the running event, as PlayRound does.
FingerHearts HeartsOf(const RunningFingerEvent& running) {
    return {.player = running.leftPlayCount, .hero = running.leftRewardBoxCount};
}

money::Currency ToolMoney() {
    return money::Currency::FingerPlayBanOnePose;
}

} // namespace

void CityWalkFingerPlayUIData::Describe(Class<CityWalkFingerPlayUIData>& c) {
    c.Base<WindowData>();
}

// The hands

void CityWalkFingerPlayPoseActionUI::Describe(Class<CityWalkFingerPlayPoseActionUI>& c) {
    c.Base<UIItemWidget>();
    c.Field<&CityWalkFingerPlayPoseActionUI::HeroRock>();
    c.Field<&CityWalkFingerPlayPoseActionUI::HeroSciccors>();
    c.Field<&CityWalkFingerPlayPoseActionUI::HeroPaper>();
    c.Field<&CityWalkFingerPlayPoseActionUI::PlayerRock>();
    c.Field<&CityWalkFingerPlayPoseActionUI::PlayerSciccors>();
    c.Field<&CityWalkFingerPlayPoseActionUI::PlayerPaper>();
}

void CityWalkFingerPlayPoseActionUI::OnCreate() {
    UIItemWidget::OnCreate();
    // A side's list is filled only when all three of its hands are set; otherwise it stays empty
    // and that side shows nothing. The order matters: Shuffle takes a pose's number less one as
    // the position in the list.
    if (HeroRock && HeroSciccors && HeroPaper)
        heroPoseList = {HeroRock, HeroSciccors, HeroPaper};
    if (PlayerRock && PlayerSciccors && PlayerPaper)
        playerPoseList = {PlayerRock, PlayerSciccors, PlayerPaper};
}

void CityWalkFingerPlayPoseActionUI::ShowOnly(const List<Ref<Node>>& poses, int index) {
    for (int i = 0; i < poses.Count(); ++i)
        SetActive(poses[i], i == index);
}

void CityWalkFingerPlayPoseActionUI::PlayCaiQuanAni(FingerPlayPose heroPos, FingerPlayPose playerPos, Action<> func) {
    Show();
    // Drops the callback of an earlier round before the new one is added, so that the end of this
    // shuffle reports to this round alone.
    PlayOver.Clear();
    if (func)
        PlayOver.Add(this, [this, func] {
            PlayOver.Clear();
            func();
        });
    // Show has to come first, because the shuffle starts only on a node that is active in the
    // tree. The callback runs at the end of that routine.
    if (node()->activeInTree())
        StartRoutine(Shuffle(heroPos, playerPos));
}

Routine CityWalkFingerPlayPoseActionUI::Shuffle(FingerPlayPose heroPos, FingerPlayPose playerPos) {
    for (float passed = 0; passed < ShuffleTime; passed += ShuffleStep) {
        index_Hero = BaseRandom::Next(0, 3);
        // This check is needed because the hero's list, which may be empty, is indexed directly
        // below. The player's side only goes through ShowOnly, which compares positions and copes
        // with an empty list.
        if (index_Hero < heroPoseList.Count()) {
            heroPoseList[index_Hero]->SetAsLastSibling();
            ShowOnly(heroPoseList, index_Hero);
        }
        index_Player = BaseRandom::Next(0, 3);
        ShowOnly(playerPoseList, index_Player);
        co_await Seconds(ShuffleStep);
    }
    // The random hands give way to the real ones. A pose of value 2 becomes index 1, the scissors;
    // a pose outside 1 to 3 leaves the last random hand standing. PlayOver is raised only after
    // both sides are set, so the outcome never appears over a moving hand.
    const int hero = static_cast<int>(heroPos) - 1;
    const int player = static_cast<int>(playerPos) - 1;
    if (hero >= 0 && hero < 3)
        ShowOnly(heroPoseList, hero);
    if (player >= 0 && player < 3)
        ShowOnly(playerPoseList, player);
    PlayOver.Raise();
}

// The think bubble

void CityWalkHeroThinkUI::Describe(Class<CityWalkHeroThinkUI>& c) {
    c.Base<UIItemWidget>();
    c.Field<&CityWalkHeroThinkUI::qiPao>();
    c.Field<&CityWalkHeroThinkUI::RockLock>();
    c.Field<&CityWalkHeroThinkUI::effectTime>();
}

void CityWalkHeroThinkUI::ShowAllPose() {
    for (const Ref<Node>& mark : RockLock)
        SetActive(mark, true);
}

void CityWalkHeroThinkUI::HideAllPose() {
    for (const Ref<Node>& mark : RockLock)
        SetActive(mark, false);
}

void CityWalkHeroThinkUI::Show(FingerPlayPose lockPose) {
    // The node is switched on before the routine is started, since ShowLater runs only on an
    // active node. The bubble shows at once, while the marks stay hidden for effectTime.
    node()->SetActive(true);
    HideAllPose();
    SetActive(qiPao, true);
    if (node()->activeInTree())
        StartRoutine(ShowLater(lockPose));
}

Routine CityWalkHeroThinkUI::ShowLater(FingerPlayPose lockPose) {
    co_await Seconds(effectTime);
    ShowAllPose();
    // All marks are shown and the one of lockPose is taken away again: a lockPose of 3 hides the
    // mark at index 2 and leaves the others. A value outside the list leaves them all showing.
    const int index = static_cast<int>(lockPose) - 1;
    if (index >= 0 && index < RockLock.Count())
        SetActive(RockLock[index], false);
}

void CityWalkHeroThinkUI::Hide() {
    SetActive(qiPao, false);
    HideAllPose();
    node()->SetActive(false);
}

// The window

void CityWalkFingerPlayMgrUI::Describe(Class<CityWalkFingerPlayMgrUI>& c) {
    c.Base<View>();
    c.Field<&CityWalkFingerPlayMgrUI::PlayerPoseRoot>();
    c.Field<&CityWalkFingerPlayMgrUI::FingerPlayToolObj>();
    c.Field<&CityWalkFingerPlayMgrUI::banOnePoseToolTxt>();
    c.Field<&CityWalkFingerPlayMgrUI::moneyICon>();
    c.Field<&CityWalkFingerPlayMgrUI::PlayerHearts>();
    c.Field<&CityWalkFingerPlayMgrUI::HeroHearts>();
    c.Field<&CityWalkFingerPlayMgrUI::playerHeartDi>();
    c.Field<&CityWalkFingerPlayMgrUI::HeroHeartDi>();
    c.Field<&CityWalkFingerPlayMgrUI::playerXinEffect>();
    c.Field<&CityWalkFingerPlayMgrUI::heroXinEffect>();
    c.Field<&CityWalkFingerPlayMgrUI::playResultRoot>();
    c.Field<&CityWalkFingerPlayMgrUI::vicObj>();
    c.Field<&CityWalkFingerPlayMgrUI::pinObj>();
    c.Field<&CityWalkFingerPlayMgrUI::defeatObj>();
    c.Field<&CityWalkFingerPlayMgrUI::LianXuVicRoot>();
    c.Field<&CityWalkFingerPlayMgrUI::LianXuVicTxt>();
    c.Field<&CityWalkFingerPlayMgrUI::CaiQuanAniHideObjs>();
    c.Field<&CityWalkFingerPlayMgrUI::Mask>();
    c.Field<&CityWalkFingerPlayMgrUI::RenShuBtn>();
    c.Field<&CityWalkFingerPlayMgrUI::ResultWinObj>();
    c.Field<&CityWalkFingerPlayMgrUI::ResultLoseObj>();
    c.Field<&CityWalkFingerPlayMgrUI::ResultWinScoreTxt>();
    c.Field<&CityWalkFingerPlayMgrUI::ResultLoseScoreTxt>();
    c.Field<&CityWalkFingerPlayMgrUI::gridRoot>();
    c.Field<&CityWalkFingerPlayMgrUI::TouMingItemGridRoot>();
    c.Field<&CityWalkFingerPlayMgrUI::FingerGuideMinusHeartRoot>();
    c.Field<&CityWalkFingerPlayMgrUI::heroThinkMgr>();
    c.Field<&CityWalkFingerPlayMgrUI::FingerPlayAction>();
    c.Field<&CityWalkFingerPlayMgrUI::aniWaitTime>();
    c.Method<&CityWalkFingerPlayMgrUI::StartCaiQuan_Rock>();
    c.Method<&CityWalkFingerPlayMgrUI::StartCaiQuan_Scissors>();
    c.Method<&CityWalkFingerPlayMgrUI::StartCaiQuan_Paper>();
    c.Method<&CityWalkFingerPlayMgrUI::UseBanOnePoseTool>();
    c.Method<&CityWalkFingerPlayMgrUI::RenShu>();
    c.Method<&CityWalkFingerPlayMgrUI::Click>();
    c.Method<&CityWalkFingerPlayMgrUI::OnUIClose>();
}

// Looks the event up in the player's saved data at every call and gives null when no event runs.
// Fetch it again after each wait instead of keeping the pointer, as the event may have ended or
// been replaced meanwhile.
Ref<RunningFingerEvent> CityWalkFingerPlayMgrUI::Running() const {
    const Ref<CityWalkPublicDatas> saved = GetPlayerLogic<ICityWalkLogic>()->GetPublicData();
    return saved && saved->eventRun ? saved->eventRun->fingerData : nullptr;
}

void CityWalkFingerPlayMgrUI::OnCreate() {
    View::OnCreate();
    const bool tutorial = GetPlayerLogic<guide::IGuidePublicLogic>()->GetPublicGuideStatus(Values::Get().GuideID) !=
                          guide::GuideEnum::Status::Over;
    // Registered only while the city walk's tutorial runs: the guide table has no node of that id, so a registration
    // at every opening would log an error line each time, and for a player nothing else would differ.
    if (const Ref<guide::GuideManager> guides = guide::GuideManager::singleton(); guides && tutorial) {
        // Held weakly, so that the registered callback neither keeps the node alive nor touches it
        // once it is gone.
        const Weak<Node> hint = FingerGuideMinusHeartRoot;
        guides->RegisterGuideNodeData(Values::Get().GuideFingerPlayMinusHeartLastNode, {}, {}, [hint] {
            if (const Ref<Node> node = hint.Lock())
                node->SetActive(false);
        });
    }
    SetActive(playResultRoot, false);
    SetActive(Mask, false);
    // Giving up is not offered during the tutorial.
    if (tutorial)
        SetActive(RenShuBtn, false);
    const auto money = GetPlayerLogic<money::IMoneyLogic>();
    money->ChangeMoneyAction.Add<&CityWalkFingerPlayMgrUI::OnMoneyChange>(this);
}

void CityWalkFingerPlayMgrUI::OnStart() {
    View::OnStart();
    RefreshToolCost();
}

void CityWalkFingerPlayMgrUI::OnMoneyChange(const Ref<money::SC_Money_Item>& item) {
    if (item && item->mType == ToolMoney())
        RefreshToolCost();
}

// With none of the tool's money held, the label and icon show the price and the money it is bought
// with; with 3 held, they show 3 and the tool's own icon.
void CityWalkFingerPlayMgrUI::RefreshToolCost() {
    const auto money = GetPlayerLogic<money::IMoneyLogic>();
    const int64_t held = money->GetMoneyCount(ToolMoney());
    if (held < 1) {
        const money::BuyMoneyNowData buy = money->GetBuyMoneyData(ToolMoney());
        if (moneyICon)
            moneyICon->ResetIcon(buy.m_buyType);
        SetText(banOnePoseToolTxt, buy.m_buyMoneyCount);
    } else {
        SetText(banOnePoseToolTxt, held);
        if (moneyICon)
            moneyICon->ResetIcon(ToolMoney());
    }
}

// Returns false when no talk could be opened. The callers that must go on, Click and RenShu, then
// take the closing step themselves instead of leaving it to onEnd.
bool CityWalkFingerPlayMgrUI::PlayTalk(int talkID, Action<> onEnd) {
    const Ref<talk::ITalkUILogic> talk =
        GetPlayerLogic<talk::ITalkLogic>()->ShowTalk_NotFullScreen(talkID, std::move(onEnd));
    if (!talk)
        return false;
    if (data)
        if (const Ref<CityWalkActionMainUI> main = data->actionMain.Lock())
            talk->SetBgUrl(main->touMing());
    return true;
}

void CityWalkFingerPlayMgrUI::CreateImp() {
    data = Data<CityWalkFingerPlayUIData>();
    if (!data)
        return;
    SetActive(playerXinEffect, false);
    SetActive(heroXinEffect, false);
    heroID = data->heroID;
    node()->SetActive(true);
    // The hands are restarted when the opening talk ends. A missing dialogue row is only logged,
    // and the game still opens.
    if (const Ref<dialogue_ITEM> dialogue = dialogue_Table::Find(heroID))
        PlayTalk(dialogue->talk_id_FingerPlay, Bind<&CityWalkFingerPlayMgrUI::RestartHands>(this));
    else
        MyLog::LogError("dialogue_ITEM is null,id:{0}", heroID);
    const Ref<RunningFingerEvent> running = Running();
    if (!running) {
        MyLog::LogError(
            "CityWalkClientLogic-CityWalkPlayerMgrUI-Show-Not have the run Event:heroid:{0};event:fingerPlay", heroID);
        return;
    }
    const Values& values = Values::Get();
    // A game resumed halfway opens with all its hearts drawn, so the ones already lost are taken
    // off again. With a table value of 3 and 1 left, lost is 2 and MinusHeart hides two; in a
    // fresh game lost is 0 and nothing starts.
    if (const int lost = values.FingerPlayHeroRewardBoxCount - running->leftRewardBoxCount; lost > 0)
        StartRoutine(MinusHeart(false, lost));
    if (const int lost = values.FingerPlayMaxFailedCount - running->leftPlayCount; lost > 0)
        StartRoutine(MinusHeart(true, lost));
    // The event player's root is hidden for the length of the game, and HandleOver shows it again.
    // The return above keeps it visible when there is no event to play.
    if (const Ref<Node> root = data->actionRoot.Lock())
        root->SetActive(false);
    SetXinWus();
}

void CityWalkFingerPlayMgrUI::StartCaiQuan(FingerPlayPose pose) {
    SetActive(playerXinEffect, false);
    SetActive(heroXinEffect, false);
    const Ref<RunningFingerEvent> running = Running();
    if (!running) {
        MyLog::LogError("CityWalkClientLogic-StartCaiQuan-Not have the run Event:heroid:{0};event:fingerPlay", heroID);
        return;
    }
    // Checked before anything is hidden, so a game whose hearts allow no further round sends no
    // request and keeps its screen.
    if (!FingerRoundOpen(HeartsOf(*running)))
        return;
    // Set before the request goes out, so that taps are ignored until the answer has been worked
    // through. PlayerPoseRoot comes back in PrepareNextFingerPlay.
    state = Waiting;
    SetActive(PlayerPoseRoot, false);
    SetActive(LianXuVicRoot, false);
    PlayRound(pose);
}

Task<> CityWalkFingerPlayMgrUI::PlayRound(FingerPlayPose pose) {
    const Ref<FingerPlayResultData> reply =
        co_await Player::Me()->SendR(ICityWalkServer::FingerPlayWithHero, heroID, pose);
    const Ref<RunningFingerEvent> running = Running();
    // A round without an answer may have been played, its last heart taken and its gains given, so the hands stay
    // hidden and the game waits; giving up, where the button is shown, or closing leaves it.
    if (!reply || !running)
        co_return;
    if (heroThinkMgr)
        heroThinkMgr->Hide();
    const Ref<CityWalkActionMainUI> main = data ? data->actionMain.Lock() : nullptr;
    if (main)
        main->SwitchToBorderState(true, false);
    for (const Ref<Node>& hand : CaiQuanAniHideObjs)
        SetActive(hand, false);
    if (main)
        main->HideActionMsg();
    if (FingerPlayAction)
        FingerPlayAction->PlayCaiQuanAni(reply->heroFinger, pose,
                                         Bind<&CityWalkFingerPlayMgrUI::FingerActionOver>(this));
    // The mask stays on while the hands move; FingerActionOver takes it off.
    SetActive(Mask, true);
    playResultresult = reply;
    state = Shown;
    // The heart is booked here on a copy and written back at once, so that the end of the game is
    // known before the hands stop. The heart on the screen goes later: FingerActionOver notes it
    // and PrepareNextFingerPlay takes it off after a tap.
    FingerHearts hearts = HeartsOf(*running);
    const FingerEnd end = TakeFingerHeart(hearts, reply->playResult);
    running->leftPlayCount = hearts.player;
    running->leftRewardBoxCount = hearts.hero;
    // A loss breaks the wins in a row; a tie leaves them.
    if (reply->playResult == PlayResult::Win)
        running->lianXuWinCount += 1;
    else if (reply->playResult == PlayResult::Lose)
        running->lianXuWinCount = 0;
    if (end == FingerEnd::Won)
        state = Won;
    else if (end == FingerEnd::Lost)
        state = Lost;
    SetActive(vicObj, reply->playResult == PlayResult::Win);
    SetActive(pinObj, reply->playResult == PlayResult::Tied);
    SetActive(defeatObj, reply->playResult == PlayResult::Lose);
    // A tool lasts for one round. Clearing it lets UseToolAsync accept another one for the next.
    running->nowTool = FingerPlayTools::None;
    // Without the hand widget nobody would call back, so the outcome is shown directly. This must
    // stay last, since FingerActionOver reads the stored reply and the count of wins set above.
    if (!FingerPlayAction)
        FingerActionOver();
}

void CityWalkFingerPlayMgrUI::FingerActionOver() {
    SetActive(Mask, false);
    if (!playResultresult)
        return;
    const Ref<RunningFingerEvent> running = Running();
    switch (playResultresult->playResult) {
    case PlayResult::Lose:
        SetActive(LianXuVicRoot, false);
        SetActive(playResultRoot, true);
        // Only noted, not yet taken: the first value says whether the player or the hero loses the
        // heart. A tie notes nothing, so no heart goes.
        heartCalateData = HeartCaluateData{true, 1};
        break;
    case PlayResult::Tied:
        SetActive(LianXuVicRoot, false);
        SetActive(playResultRoot, true);
        break;
    case PlayResult::Win: {
        SetActive(playResultRoot, true);
        // The run is shown from the second win on. A win, a tie and a win give counts of 1, 1 and
        // 2: the tie hides the display but keeps the count, and the last win loads citywalk_x2.
        const int inARow = running ? running->lianXuWinCount : 0;
        SetActive(LianXuVicRoot, inARow >= 2);
        if (inARow >= 2)
            UIResourceMgr::singleton()->LoadCityWalkImg(LianXuVicTxt, Format("citywalk_x{0}", inARow));
        heartCalateData = HeartCaluateData{false, 1};
        break;
    }
    default:
        break;
    }
}

void CityWalkFingerPlayMgrUI::Click() {
    if (state == Shown) {
        // PlayRound left these nodes switched off, so they are brought back before the next round
        // is prepared.
        RestartHands();
        PrepareNextFingerPlay();
        state = Ready;
        return;
    }
    if (state == Won || state == Lost) {
        IsVictroy = state == Won;
        const Ref<dialogue_ITEM> dialogue = dialogue_Table::Find(heroID);
        const Ref<RunningFingerEvent> running = Running();
        // Without a dialogue row or a running event there is neither a closing talk nor a score to
        // work out, so the game ends straight away.
        if (!dialogue || !running) {
            if (dialogue)
                MyLog::LogError("CityWalkClientLogic-StartCaiQuan-Not have the run Event:heroid:{0};event:fingerPlay",
                                heroID);
            Over(false);
            return;
        }
        const Values& values = Values::Get();
        // Each side scores the hearts the other has lost. With both table values at 3, no hero
        // hearts left and 2 of the player's, the score is 3:1. It is worked out now, while the
        // running event is at hand.
        myScore = values.FingerPlayHeroRewardBoxCount - running->leftRewardBoxCount;
        heroScore = values.FingerPlayMaxFailedCount - running->leftPlayCount;
        // Set before the talk opens, so that further taps during it cannot start the ending a
        // second time.
        state = Talking;
        if (!PlayTalk(IsVictroy ? dialogue->playerwin_talk_id : dialogue->playlose_talk_id, [this] { Over(false); }))
            Over(false);
        return;
    }
    if (state == Ended)
        Close();
}

void CityWalkFingerPlayMgrUI::PrepareNextFingerPlay() {
    const Ref<CityWalkActionMainUI> main = data ? data->actionMain.Lock() : nullptr;
    if (main)
        main->ShowActionMsg();
    // MinusHeart takes its arguments by value, so the note can be reset right below while the
    // routine is still waiting. The reset keeps a later tie from taking the same heart again.
    if (heartCalateData && node()->activeInTree())
        StartRoutine(MinusHeart(heartCalateData->isPlayer, heartCalateData->count));
    heartCalateData.reset();
    SetActive(playResultRoot, false);
    if (main)
        main->SwitchToBorderState(false, false);
    const Ref<RunningFingerEvent> running = Running();
    // The pose choice and the tool return only if the hearts allow another round.
    if (running && FingerRoundOpen(HeartsOf(*running))) {
        if (FingerPlayAction)
            FingerPlayAction->Hide();
        if (heroThinkMgr)
            heroThinkMgr->Hide();
        SetActive(PlayerPoseRoot, true);
        SetActive(FingerPlayToolObj, true);
    }
}

void CityWalkFingerPlayMgrUI::UseBanOnePoseTool() {
    UseToolAsync();
}

Task<> CityWalkFingerPlayMgrUI::UseToolAsync() {
    const Ref<CityWalkPublicDatas> saved = GetPlayerLogic<ICityWalkLogic>()->GetPublicData();
    if (!saved || !saved->eventRun)
        co_return;
    const auto money = GetPlayerLogic<money::IMoneyLogic>();
    // A successful purchase calls this method again from the top, so every check is repeated with
    // the new amount. A failed or refused one changes nothing.
    if (money->GetMoneyCount(ToolMoney()) == 0) {
        // Bought first, then used.
        money->BuyMoney(ToolMoney(), [this](bool bought) {
            if (bought)
                UseToolAsync();
        });
        co_return;
    }
    const Ref<RunningFingerEvent> running = Running();
    if (!running) {
        MyLog::LogError("fingerEvent is null");
        co_return;
    }
    // One tool per round: nowTool is set once the server has answered and cleared by PlayRound.
    if (running->nowTool != FingerPlayTools::None)
        co_return;
    const Ref<UseFingerToolsResult> reply =
        co_await Player::Me()->SendR(ICityWalkServer::UseFingerPlayTools, heroID, FingerPlayTools::LockOneFinger);
    if (!reply)
        co_return;
    if (heroThinkMgr)
        heroThinkMgr->Show(reply->relationPos);
    RefreshToolCost();
    // Looked up again because the event may have ended while the answer was awaited.
    if (const Ref<RunningFingerEvent> now = Running())
        now->nowTool = FingerPlayTools::LockOneFinger;
    SetActive(FingerPlayToolObj, false);
}

Routine CityWalkFingerPlayMgrUI::MinusHeart(bool isPlayer, int count) {
    co_await Seconds(aniWaitTime);
    const List<Ref<Node>>& hearts = isPlayer ? PlayerHearts : HeroHearts;
    int taken = 0;
    // Takes the first hearts in the list that are still showing. If the first of three is already
    // off and count is 1, the second goes.
    for (const Ref<Node>& heart : hearts)
        if (taken < count && heart && heart->active()) {
            heart->SetActive(false);
            ++taken;
        }
    // A single heart also plays the loss effect; catching up on several at opening only hides
    // them.
    if (count != 1)
        co_return;
    const Ref<RunningFingerEvent> running = Running();
    const List<Ref<Node>>& bases = isPlayer ? playerHeartDi : HeroHeartDi;
    // The count left has already been lowered by PlayRound, so it serves as the position: going
    // from 3 hearts to 2 puts the effect on the base at index 2. Without a running event the index
    // is -1 and no effect shows.
    const int index = running ? (isPlayer ? running->leftPlayCount : running->leftRewardBoxCount) : -1;
    const Ref<Node> effect = isPlayer ? playerXinEffect : heroXinEffect;
    if (effect && index >= 0 && index < bases.Count() && bases[index]) {
        effect->SetLocalPosition(bases[index]->localPosition());
        effect->SetActive(true);
    }
}

// Switching each node off first makes sure that it is activated anew, even if it was already on.
void CityWalkFingerPlayMgrUI::RestartHands() {
    for (const Ref<Node>& hand : CaiQuanAniHideObjs)
        if (hand) {
            hand->SetActive(false);
            hand->SetActive(true);
        }
}

void CityWalkFingerPlayMgrUI::SetXinWus() {
    XinWuList.Clear();
    if (!gridRoot)
        return;
    const auto heroes = GetPlayerLogic<hero::IHeroLogic>();
    if (!heroes->GetRelationData(heroID)) {
        MyLog::LogError("heroRelavData is null,id:{0}", heroID);
        return;
    }
    const Ref<hero_ITEM> hero = HeroTable::Find(heroID);
    if (!hero) {
        MyLog::LogError("heroItem is null,heroid:{0}", heroID);
        return;
    }
    const Ref<hero_keepsake_ITEM> keepsake = hero_keepsake_Table::Find(hero->hero_keepsake_id);
    if (!keepsake) {
        MyLog::LogError("keepsakeItem is null,id:{0}", hero->hero_keepsake_id);
        return;
    }
    const auto bag = GetPlayerLogic<backpack::IBackPackLogic>();
    // Bounded by both the table value and the hero's own list: a show count of 5 with 3 keepsakes
    // gives 3 entries.
    for (int i = 0; i < Values::Get().XinWuShowCount && i < keepsake->keepsakes.Count(); ++i) {
        const int id = keepsake->keepsakes[i].keepsakeID;
        // A second grid of the same item is laid out under its own root with every image fully
        // transparent, so it takes up its place without being seen. It is skipped when the bag
        // yields no item or grid; the visible entry below is made regardless.
        if (TouMingItemGridRoot)
            if (const Ref<backpack::IItem> item = bag->GeBackPackItem(id, 0, backpack::ItemType::Item_Normal))
                if (const Ref<backpack::IItemGrid> grid = bag->CreatGrid(item, TouMingItemGridRoot))
                    for (const Ref<Image>& image : grid->GetTransform()->GetAllBelow<Image>(Search::All))
                        image->SetColor({0, 0, 0, 0});
        if (const Ref<Node> made = AddGameInstance(XinwuItemPath, gridRoot))
            if (const Ref<XinWuItemUI> widget = made->Get<XinWuItemUI>()) {
                widget->Init(id, false);
                XinWuList.Add(widget);
            }
    }
}

// Giving up plays the same talk as a defeat and then ends the game; without a dialogue row or a
// talk it ends at once.
void CityWalkFingerPlayMgrUI::RenShu() {
    const Ref<dialogue_ITEM> dialogue = dialogue_Table::Find(heroID);
    if (!dialogue || !PlayTalk(dialogue->playlose_talk_id, [this] { Over(true); }))
        Over(true);
}

void CityWalkFingerPlayMgrUI::Over(bool isRenShu) {
    OverAsync(isRenShu);
}

Task<> CityWalkFingerPlayMgrUI::OverAsync(bool isRenShu) {
    if (const Ref<CityWalkHero> hero = GetPlayerLogic<ICityWalkLogic>()->GetHero(heroID))
        hero->OverEvent(eCityEvent::FingerPlay);
    if (isRenShu) {
        // Giving up counts only once the server accepts it. On a refusal the method stops here,
        // and no result or gains are shown.
        const bool accepted = co_await Player::Me()->SendR(ICityWalkServer::RenShu);
        if (!accepted)
            co_return;
        IsVictroy = false;
    } else {
        // Not awaited: Click has already settled the outcome, so the result can be shown without
        // the answer.
        Player::Me()->SendR(ICityWalkServer::OverRunEvent);
    }
    HandleOver();
}

void CityWalkFingerPlayMgrUI::HandleOver() {
    // The event player is held until the gains are handed over: a hero with no event left would close it.
    const Ref<CityWalkActionMainUI> main = data ? data->actionMain.Lock() : nullptr;
    // Undoes the hiding done in CreateImp, so the event player is visible again before it is asked
    // to show the gains.
    if (data)
        if (const Ref<Node> root = data->actionRoot.Lock())
            root->SetActive(true);
    if (main)
        main->UpdateActionMsg(true);
    isOver = true;
    SetActive(vicObj, false);
    SetActive(pinObj, false);
    SetActive(defeatObj, false);
    // From here on the next tap closes the window.
    state = Ended;
    ShowOverRewards(main);
}

void CityWalkFingerPlayMgrUI::ShowOverRewards(const Ref<CityWalkActionMainUI>& main) {
    for (const Ref<Node>& hand : CaiQuanAniHideObjs)
        SetActive(hand, false);
    if (FingerPlayAction)
        FingerPlayAction->Hide();
    SetActive(ResultWinObj, IsVictroy);
    SetActive(ResultLoseObj, !IsVictroy);
    // The player's score comes first, whichever side won.
    SetText(IsVictroy ? ResultWinScoreTxt : ResultLoseScoreTxt, Format("{0}:{1}", myScore, heroScore));
    const Values& values = Values::Get();
    // A defeat brings gains too, with amounts of its own from the table. They are shown through
    // the event player, so without it only the result and the score appear.
    if (main)
        main->AddHeartUpValueAndRelationValueAsync(
            IsVictroy ? values.FingerResultWin_HeartUpValue : values.FingerResultLose_HeartUpValue,
            IsVictroy ? values.FingerResultWin_RelationValue : values.FingerResultLose_RelationValue, 0,
            eCityEvent::FingerPlay, {});
}

} // namespace game::city_walk

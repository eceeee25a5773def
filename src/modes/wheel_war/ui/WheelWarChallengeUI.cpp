/*
 * Builds the window of a running wheel war and lets the player pick an opponent, give up or leave.
 * Init reads the public data once, finds the day's tier and creates one opponent item for each
 * entry of the run's match list; each item fills its own labels and then loads its model
 * asynchronously. A tap on an item hands a preview object to the team logic, and that object
 * carries the callbacks that check the team and start the battle. The clicks read the client logic
 * again instead of relying on what Init saw.
 */
#include "modes/wheel_war/ui/WheelWarChallengeUI.h"

#include "battle/stage/api/DisplayModels.h"
#include "battle/team/api/ITeamLogic.h"
#include "economy/money/api/IMoneyLogic.h"
#include "economy/money/api/ITopMoneyTitle.h"
#include "engine/canvas/ScreenSpace.h"
#include "engine/scene/Camera.h"
#include "modes/wheel_war/Tables.h"
#include "modes/wheel_war/Values.h"
#include "modes/wheel_war/WheelWarPreviewLogic.h"
#include "modes/wheel_war/api/IWheelWarClientLogic.h"
#include "modes/wheel_war/api/Windows.h"
#include "modes/wheel_war/ui/MainWidgets.h"
#include "shell/helpers/text/TimeTexts.h"
#include "shell/player/Player.h"
#include "tables/rows/heroes/HeroTable.h"
#include "ui/messages/MessageBoxMgr.h"
#include "ui/widgets/layout/UIBind3D.h"
#include "ui/widgets/numbers/ANumberImgUI.h"
#include "ui/windows/UIMgr.h"

namespace game::wheel_war {
namespace {

// The numbers are ids handed to ClientText, ShowTip, Confirm and the help button; the strings are
// resource paths, a window name and a number style.
constexpr int TitleText = 781;
constexpr int RulesMsg = 4800;
constexpr int MatchText = 792;
constexpr int ChallengesLeftText = 307005;
constexpr int NoRunMsg = 526;
constexpr int GiveUpMsg = 524;
constexpr int EmptyTeamText = 200112;
constexpr int EmptyTeamMsg = 4802;
constexpr float ShadowAngle = 10;
constexpr const char* Backdrop = "Map/map22";
constexpr const char* OpponentItem = "UI/WheelWar/WheelWarMatchPlayerInfoItem";
constexpr const char* HubName = "MainUI_Arena";
constexpr const char* BattleValueStyle = "main_";

// Used when the run is gone while this window still stands: the player is told, the main window is
// requested, and this one is closed by name because no window object is at hand here.
void BackToMain() {
    ShowTip(NoRunMsg);
    UIMgr::singleton()->OpenAsync(WheelWarMainName);
    UIMgr::singleton()->Close(WheelWarChallengeName);
}

// Makes a new answer on each call from the team as it is then, so the preview can ask again after
// the player has changed the line-up.
Ref<team::CanFightConditionData> CanFight() {
    const auto answer = New<team::CanFightConditionData>();
    const Ref<team::ITeam> team = GetPlayerLogic<team::ITeamLogic>()->GetTeam(team::TeamMapType::WheelWar);
    if (!team)
        return answer;
    // During a run the team needs at least one real hero. Without a run this count is not asked
    // for, so an empty team passes here.
    answer->CanFight = !GetPlayerLogic<IWheelWarClientLogic>()->PublicData()->curWheelWar || team->RealHerosCount() > 0;
    answer->canNotFightTip = ClientText(EmptyTeamText);
    answer->canNotFightMsgID = EmptyTeamMsg;
    return answer;
}

} // namespace

// The difficulty and the opponent are left out of the list because SetData supplies them, not the
// layout.
void WheelWarMatchPlayerInfoItem::Describe(Class<WheelWarMatchPlayerInfoItem>& c) {
    c.Base<UIItemWidget>();
    c.Field<&WheelWarMatchPlayerInfoItem::uiBind3D>();
    c.Field<&WheelWarMatchPlayerInfoItem::modelScale>();
    c.Field<&WheelWarMatchPlayerInfoItem::playerNameTxt>();
    c.Field<&WheelWarMatchPlayerInfoItem::playerLvTxt>();
    c.Field<&WheelWarMatchPlayerInfoItem::difficultyList>();
    c.Field<&WheelWarMatchPlayerInfoItem::addScoreTxt>();
    c.Field<&WheelWarMatchPlayerInfoItem::battleValueRoot>();
    c.Field<&WheelWarMatchPlayerInfoItem::battleValueScale>();
    c.Field<&WheelWarMatchPlayerInfoItem::topUiBind3D>();
    c.Field<&WheelWarMatchPlayerInfoItem::starCountText>();
    c.Method<&WheelWarMatchPlayerInfoItem::OnClickChallengeBtn>();
}

// Labels are filled first and at once; the model follows after a suspension. The parameters are
// taken by value so that the coroutine owns its references while it waits.
Task<> WheelWarMatchPlayerInfoItem::SetData(int difficultyId, Ref<MatchPlayerInfo> matchPlayerInfo,
                                            Ref<Node> modelTrans, Ref<Camera> camera3D) {
    this->difficultyId = difficultyId;
    this->matchPlayerInfo = matchPlayerInfo;
    // Without a table row nothing below is filled in; the difficulty and the opponent are already
    // stored by then.
    const Ref<WheelDifficultyItem> row = WheelDifficulty_Table::Find(difficultyId);
    if (!row) {
        MyLog::LogError("WheelWarMatchPlayerInfoItem SetData wheelDifficultyItem==null, id:{0}", difficultyId);
        co_return;
    }
    SetText(starCountText, row->star);
    SetText(playerNameTxt, matchPlayerInfo ? matchPlayerInfo->name.str() : std::string());
    SetText(playerLvTxt, matchPlayerInfo ? matchPlayerInfo->level : 0);
    // Difficulties count from 1 and the list from 0, so difficulty 3 lights the mark at index 2
    // and turns the others off.
    for (int i = 0; i < difficultyList.Count(); ++i)
        SetActive(difficultyList[i], i + 1 == difficultyId);
    // The other three inputs are zero, so the label shows what the difficulty alone yields, before
    // anything the battle itself may add.
    SetText(addScoreTxt, GetPlayerLogic<IWheelWarClientLogic>()->CalculateFinalScore(difficultyId, 0, 0, 0).allScore);
    if (battleValueRoot) {
        // Clearing first keeps a repeated SetData from stacking a second number on the first.
        ClearChildren(battleValueRoot);
        if (const Ref<ANumberImgUI> number = ANumberImgUI::Create(battleValueRoot, BattleValueStyle, 0, {0, 0.5f})) {
            number->ShowNum(BattleValueStyle, matchPlayerInfo ? matchPlayerInfo->battle : 0, {0, 0.5f});
            number->node()->SetLocalScale({battleValueScale, battleValueScale, battleValueScale});
        }
    }
    const Ref<hero_ITEM> hero = matchPlayerInfo ? HeroTable::Find(matchPlayerInfo->showHeroId) : nullptr;
    // With no hero to show or no place to stand, the item stays visible with its labels and no
    // model.
    if (!hero || !modelTrans)
        co_return;
    // Hidden while the model loads, so the labels do not appear before there is a model to follow.
    // If the load yields no model, the item stays hidden.
    node()->SetActive(false);
    // The coroutine frame does not keep its object alive by itself; this reference does, so the
    // members can still be read after the wait.
    const Ref<WheelWarMatchPlayerInfoItem> self(this);
    const Ref<stage::RoleSimple> model =
        co_await stage::LoadDisplayModelAsync(hero->model, modelTrans, Vector3::Zero, Vector3::Forward);
    // The window may have closed during the load. The reference keeps the object, but its node
    // must not be touched once destroyed.
    if (self->IsDestroyed() || !model)
        co_return;
    // The whole model takes the layer of its place, so that it is drawn together with what stands
    // there.
    model->node()->SetLayerOfSubtree(modelTrans->layer());
    model->node()->SetLocalScale({modelScale, modelScale, modelScale});
    model->node()->SetLocalAngles({0, 180, 0});
    model->ShowShadow();
    model->SetShadowAngle(ShadowAngle);
    for (const Ref<UIBind3D>& bind : {uiBind3D, topUiBind3D})
        if (bind) {
            // Both binders get the camera and the model together, and only now, because the
            // model's node does not exist before the load ends.
            bind->m_camera_3D = camera3D;
            bind->m_trans_3D = model->node();
        }
    node()->SetActive(true);
}

// The same shift by one as in SetData: difficulty 1 asks for index 0. An index outside the list
// and an empty entry both give false.
bool WheelWarMatchPlayerInfoItem::HasMark(int difficultyId) const {
    return difficultyList.HasIndex(difficultyId - 1) && difficultyList[difficultyId - 1];
}

void WheelWarMatchPlayerInfoItem::OnClickChallengeBtn() {
    // The run is looked up again at the tap, since it may have ended after the window was filled.
    if (!GetPlayerLogic<IWheelWarClientLogic>()->PublicData()->curWheelWar) {
        BackToMain();
        return;
    }
    // An opponent without data still opens the preview, with empty battle data in its place.
    const auto preview = New<WheelWarPreviewLogic>(
        team::TeamMapType::WheelWar, matchPlayerInfo ? matchPlayerInfo->battleExts : team::HeroBattleDataExts(), false,
        team::HeroProValues(), true);
    preview->difficultyId = difficultyId;
    // The callback captures this plain copy and not the item, so it stays valid when the item is
    // gone by the time the battle starts.
    const int difficulty = difficultyId;
    preview->starFightAction = [difficulty] { GetPlayerLogic<IWheelWarClientLogic>()->StartBattle(difficulty); };
    preview->ConditionFunc = [] { return CanFight(); };
    GetPlayerLogic<team::ITeamLogic>()->OpenBattlePreview(preview);
}

void WheelWarChallengeUI::Describe(Class<WheelWarChallengeUI>& c) {
    c.Base<View>();
    c.Field<&WheelWarChallengeUI::topMoneyRoot>();
    c.Field<&WheelWarChallengeUI::sceneRoot>();
    c.Field<&WheelWarChallengeUI::todayRewardRoot>();
    c.Field<&WheelWarChallengeUI::heroPos>();
    c.Field<&WheelWarChallengeUI::curChangCiTxt>();
    c.Field<&WheelWarChallengeUI::curScoreTxt>();
    c.Field<&WheelWarChallengeUI::todayScoreTxt>();
    c.Field<&WheelWarChallengeUI::weekScoreTxt>();
    c.Field<&WheelWarChallengeUI::matchPlayerRoot>();
    c.Field<&WheelWarChallengeUI::camera3D>();
    c.Field<&WheelWarChallengeUI::challengeCountTxt>();
    c.Field<&WheelWarChallengeUI::starCountTxt>();
    c.Method<&WheelWarChallengeUI::OnClickResetBtn>();
    c.Method<&WheelWarChallengeUI::OnClickOpenWeekRewardPanelBtn>();
}

// Opening with or without a value builds the same window; the value goes to the base class only.
void WheelWarChallengeUI::CreateImp(const Value& val) {
    View::CreateImp(val);
    Init();
}

void WheelWarChallengeUI::CreateImp() {
    Init();
}

void WheelWarChallengeUI::Init() {
    const Ref<IWheelWarClientLogic> logic = GetPlayerLogic<IWheelWarClientLogic>();
    if (const Ref<money::ITopMoneyTitle> title = GetPlayerLogic<money::IMoneyLogic>()->CreateTopMoneyTitle(
            resources(), topMoneyRoot, ClientText(TitleText), [this] { Return(); }))
        title->RegisterRegularHelpBtn(RulesMsg, [this] { return CreateRegularRoot(); });

    const WheelWarPublicDatas& data = *logic->PublicData();
    const Ref<WheelRank_Table> tiers = WheelRank_Table::singleton();
    // The tier follows from the battle value stored for today, not from the heroes' present
    // strength.
    const Ref<WheelRankItem> tier = tiers ? tiers->GetRankItemByBattle(data.toDayBattle) : nullptr;
    if (!tier) {
        MyLog::LogError("WheelWarChallengeUI Init WheelRankItem == null");
        return;
    }
    // A tier without rewards ends the setup here: scores, opponents and backdrop are not built.
    if (!ShowTodayRewards(*this, todayRewardRoot, tier->id, data.toDayGerRewardCount))
        return;
    const Ref<WheelWarInfo> run = data.curWheelWar;
    const Values& values = Values::Get();
    const int battles = run ? run->battleCount : 0;
    const Ref<WheelRankItem_S> title = WheelRankItem_S_Table::Find(tier->id);
    // Shows the battle about to be fought, capped at the maximum. With a maximum of 5, two battles
    // done show 3, and five done show 5, not 6.
    SetText(curChangCiTxt, ClientText(MatchText, title ? title->title : std::string(),
                                      battles < values.Max_Time ? battles + 1 : battles));
    SetText(curScoreTxt, run ? run->getScroe : 0);
    SetText(todayScoreTxt, data.toDayMaxScore);
    // Today's best is kept apart from the week's sum and added for display: 300 and 120 show 420.
    SetText(weekScoreTxt, data.weekScore + data.toDayMaxScore);
    // Without a run nothing has been used, so the full number of challenges is shown.
    SetText(challengeCountTxt, ClientText(ChallengesLeftText, values.ChallengeCount - (run ? run->challengeCount : 0)));
    SetText(starCountTxt, run ? run->starCount : 0);

    // The models stand in this window's own space unless the layout gives them a camera of their own.
    const Ref<Camera> camera = camera3D ? camera3D : CanvasCameraOf(*node());
    if (run && matchPlayerRoot)
        for (const auto& [difficulty, opponent] : run->matchPlayer) {
            // An opponent with nowhere to stand or no mark to show what it is worth is not offered.
            const Ref<Node> place = heroPos.HasIndex(difficulty - 1) ? heroPos[difficulty - 1] : nullptr;
            // The instance is made only when there is a place for it, so a missing place leaves
            // nothing to delete below.
            const Ref<Node> made = place ? AddGameInstance(OpponentItem, matchPlayerRoot) : nullptr;
            const Ref<WheelWarMatchPlayerInfoItem> item = made ? made->Get<WheelWarMatchPlayerInfoItem>() : nullptr;
            if (!place || (item && !item->HasMark(difficulty))) {
                MyLog::LogError("WheelWarChallengeUI Init difficultyId={0} has no place or no mark", difficulty);
                if (made)
                    DeleteInstance(made, true);
                continue;
            }
            if (item) {
                made->SetName(Format("opponent{0}", difficulty));
                // The task is not awaited, so the loop goes on to the next opponent without
                // waiting for this one's model.
                item->SetData(difficulty, opponent, place, camera);
            }
        }

    if (sceneRoot) {
        if (const Ref<Node> scene = AddGameInstance(Backdrop, sceneRoot))
            scene->SetLayerOfSubtree(sceneRoot->layer());
        else
            MyLog::LogError(std::string("WheelWarChallengeUI LoadSceneAsync scene is null:") + Backdrop);
    }
}

// Declining the question leaves run and window as they are. After consent the window closes only
// once the reset call has come back.
Task<> WheelWarChallengeUI::OnClickResetBtn() {
    if (!co_await Confirm(GiveUpMsg))
        co_return;
    co_await GetPlayerLogic<IWheelWarClientLogic>()->Reset();
    Close();
}

void WheelWarChallengeUI::OnClickOpenWeekRewardPanelBtn() {
    GetPlayerLogic<IWheelWarClientLogic>()->OpenWheelWarWeekRewardUI();
}

void WheelWarChallengeUI::Return() {
    UIMgr::singleton()->OpenAsync(HubName);
    Close();
}

List<Ref<Node>> WheelWarChallengeUI::CreateRegularRoot() {
    // The namespace has to be written out: inside the class the plain name finds this member,
    // which takes no argument.
    return wheel_war::CreateRegularRoot(*this);
}

std::string WheelWarChallengeUI::CreateTimeStr(int n) {
    return TimeTool::CreateTimeStr(n);
}

} // namespace game::wheel_war

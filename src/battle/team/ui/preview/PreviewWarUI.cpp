/*
 * Fills the player's half of the pre-battle window and carries out its buttons. Init takes the
 * logic, loads the stage's waves and draws both sides; after that, team notifications and row
 * exchanges lead back to the same redraw of heads, counter marks and totals. The special kinds
 * read the player's lineup from the logic itself, the others from the team that the logic names.
 * Row exchanges run as an animation first, then a change of the data, then a redraw. Init has to
 * come first, because most methods either do nothing without a logic or read it unchecked.
 */
#include "battle/team/ui/preview/PreviewWarUI.h"

#include "base/Class.h"
#include "battle/replay/api/BattleHooks.h"
#include "battle/replay/api/IBattleClientLogic.h"
#include "battle/team/Tables.h"
#include "battle/team/Values.h"
#include "battle/team/ui/preview/BattlePreviewHeads.h"
#include "engine/canvas/layout/LayoutGroup.h"
#include "framework/log/MyLog.h"
#include "heroes/hero/api/IHeroLogic.h"
#include "records/hero/DBHero.h"
#include "shell/helpers/autoplay/SystemAIMgr.h"
#include "tables/rows/heroes/HeroTable.h"
#include "ui/effects/UIEffect.h"
#include "ui/effects/UIEffectMgr.h"
#include "ui/messages/MessageBoxMgr.h"
#include "ui/messages/MessgeBoxRequest.h"
#include "ui/pictures/UIResourceMgr.h"
#include "ui/tweens/UINodeBaseTween.h"
#include "ui/tweens/UITween.h"
#include "ui/widgets/input/MoveEventNode.h"
#include "ui/widgets/text/MillionText.h"

namespace game::team {

namespace {

// Made once for each of the player's slots. It has to carry a BattlePreviewHeroHeadUI, or the
// redraw stops at the first slot.
constexpr const char* HeroHeadPath = "UI/Team/heroheaditem";
// Both effects play together on a counter; each slot creates its own pair once and keeps it.
constexpr const char* CounterEffect1 = "Ui_XiangKe_Path_TY_01";
constexpr const char* CounterEffect2 = "Ui_XiangKe_Path_TY_02";
/// "Not every hero you may field is placed. Add more before the fight?"
constexpr int MoreHeroesMsg = 211;
// Compared with a hero's ap_type and with the result of DefenceTypeOf, so all three must use the
// same codes.
constexpr int AttackPhysical = 1;
constexpr int AttackMagic = 2;

// Has to yield 0 to 2: UpdateAttackerTeamDataMsg uses the result as an index into its three row
// sums without a check.
int RowOf(int slot) {
    return TeamRegularManager::GetTeamRowByPos(slot);
}

/// Writes a whole number; a label that abbreviates large numbers does so at once.
void WriteValue(const Ref<Label>& label, int64_t value) {
    SetText(label, value);
    if (label)
        if (const Ref<MillionText> shortened = label->node()->Get<MillionText>())
            shortened->Refresh(true);
}

} // namespace

void PreviewWarUI::Describe(Class<PreviewWarUI>& c) {
    c.Base<View>();
    c.Implements<IBattlePreviewWindow, IBattlePreviewView>();
    c.Field<&PreviewWarUI::EditTeamBtn>();
    c.Field<&PreviewWarUI::ReturnBtn>();
    c.Field<&PreviewWarUI::FightBtn>();
    c.Field<&PreviewWarUI::BoShuBtnMgr>();
    c.Field<&PreviewWarUI::attacker_BV_Sum>();
    c.Field<&PreviewWarUI::defenser_BV_Sum>();
    c.Field<&PreviewWarUI::attacker_BV_Groups>();
    c.Field<&PreviewWarUI::acctckerTeamHeros>();
    c.Field<&PreviewWarUI::WeiShangZhen_Attacker>();
    c.Field<&PreviewWarUI::AttckType>();
    c.Field<&PreviewWarUI::counterObj>();
    c.Field<&PreviewWarUI::MonstersTeamRoot>();
    c.Field<&PreviewWarUI::moveEvent>();
    c.Field<&PreviewWarUI::TeamAniTrans>();
    c.Field<&PreviewWarUI::AniRoot>();
    c.Field<&PreviewWarUI::layout>();
    c.Field<&PreviewWarUI::InitTween>();
    c.Field<&PreviewWarUI::FightEdditionTxt>();
    c.Field<&PreviewWarUI::BottomSignTxt>();
    c.Field<&PreviewWarUI::EnemyTeamMoveTime>();
    c.Field<&PreviewWarUI::TeamAniTime>();
    c.Field<&PreviewWarUI::effectDelayTime>();
    c.Field<&PreviewWarUI::EnemyTeamWidth>();
    c.Method<&PreviewWarUI::StartFight>();
    c.Method<&PreviewWarUI::Return>();
    c.Method<&PreviewWarUI::EditTeam>();
    c.Method<&PreviewWarUI::ExchangeTeamRow>();
    c.Method<&PreviewWarUI::ShowBoshu>();
    c.Method<&PreviewWarUI::LastBoMonster>();
    c.Method<&PreviewWarUI::NextBoMonster>();
}

// Life.

void PreviewWarUI::OnCreate() {
    View::OnCreate();
    HideFightEdditonTxt();
    if (InitTween) {
        // Kept for ShowCounterLater, which waits this long before it shows a counter. Without an
        // InitTween it stays 0 and IsInitTweenOver stays false, so counters then wait only for
        // effectDelayTime.
        InitTweenTime = InitTween->m_time;
        InitTween->endCallback = Bind(this, [this](const Ref<UINodeBaseTween>&) { IsInitTweenOver = true; });
    }
    SetActive(AniRoot, false);
    if (moveEvent) {
        moveEvent->onStart = Bind<&PreviewWarUI::OnSwipeStart>(this);
        moveEvent->onEnd = Bind<&PreviewWarUI::OnSwipeEnd>(this);
    }
}

void PreviewWarUI::CreateImp(const Value&) {
    const Ref<ITeamLogic> teams = GetPlayerLogic<ITeamLogic>();
    // Both handlers redraw the player's side when a team changes outside this window's own row
    // exchange.
    teams->OnTeamUpdate.Add<&PreviewWarUI::OnTeamUpdate>(this);
    teams->SetMainTeam.Add<&PreviewWarUI::SetMainTeam>(this);
}

void PreviewWarUI::OnStart() {
    View::OnStart();
    // Init does not check the fight condition itself; this call, the team notifications and the
    // modes do.
    UpdateFightCpontidion();
}

void PreviewWarUI::Show() {
    View::Show();
    InvokeAutoPlay(node());
}

void PreviewWarUI::Init(const Ref<BattlePreviewLogic>& previewLogic) {
    logic = previewLogic;
    if (!logic)
        return;
    if (IsPvpKind()) {
        SetActive(counterObj, false);
        if (BoShuBtnMgr)
            BoShuBtnMgr->Hide();
    } else {
        SetActive(counterObj, true);
        const Ref<replay::IBattleClientLogic> battle = GetPlayerLogic<replay::IBattleClientLogic>();
        // The waves must be loaded before the player's side is drawn, since the counter marks
        // compare heroes with the monsters of the wave in view.
        _monstersList = logic->MonsterProChangeData
                            ? battle->GetStageMonsters(logic->stageID, logic->MonsterProChangeData, -1)
                            : battle->GetStageMonsters(logic->stageID, -1);
        if (BoShuBtnMgr)
            BoShuBtnMgr->InitBoShu(_monstersList.Count());
    }
    if (!logic->CanEditTeam())
        HideEditTeamBtn();
    // Only plain PVP turns the icons off here. For Special_PVP, SetCounterMark turns off the
    // icon's parent instead.
    for (const Ref<Image>& icon : AttckType)
        SetActive(icon, logic->BattleType() != BattlePreviewType::PVP);
    // -1 matches no row, so all nine slots are drawn.
    UpdateAcctackTeamHeros(-1);
    UpdateDefensersRoles();
}

bool PreviewWarUI::IsPvpKind() const {
    return logic &&
           (logic->BattleType() == BattlePreviewType::PVP || logic->BattleType() == BattlePreviewType::Special_PVP);
}

// Not the plain opposite of IsPvpKind: without a logic both are false.
bool PreviewWarUI::IsPveKind() const {
    return logic && !IsPvpKind();
}

// The player's side.

std::optional<HeroBattleDataExts> PreviewWarUI::GetNowHeros() const {
    const BattlePreviewType kind = logic->BattleType();
    // The special kinds bring their lineup along in the logic, and an empty one gives no result.
    // Every other kind looks up the team by attackerTeam.
    if (kind == BattlePreviewType::Special_PVE || kind == BattlePreviewType::Special_PVP) {
        if (logic->attackerTeamData.IsEmpty())
            return std::nullopt;
        return logic->attackerTeamData;
    }
    const Ref<ITeam> team = GetPlayerLogic<ITeamLogic>()->GetTeam(logic->attackerTeam);
    if (!team) {
        MyLog::LogError("team is null,staticId:{0}", static_cast<int>(logic->attackerTeam));
        return std::nullopt;
    }
    return team->GetHeroBattleDataExts();
}

// Rebuilds the heads slot by slot, leaving out the zero-based row `exceptRow`, then writes the
// totals. An early return leaves the remaining slots and the totals as they were.
void PreviewWarUI::UpdateAcctackTeamHeros(int exceptRow) {
    if (!logic)
        return;
    // The counter marks need a wave to compare with. A stage without waves ends here too (0 >= 0),
    // so the player's heads are not drawn either.
    if (IsPveKind() && monsterBoShu >= _monstersList.Count()) {
        MyLog::LogError("monsterBoShu:{0} >= monstersList.Count:{1}", monsterBoShu, _monstersList.Count());
        return;
    }
    const bool specialPve = logic->BattleType() == BattlePreviewType::Special_PVE;
    std::optional<HeroBattleDataExts> heros;
    if (specialPve) {
        // Special_PVE leaves quietly on a wrong count, where the other kinds log it. Past this
        // point (*heros)[p] is valid for each of the slots.
        if (logic->attackerTeamData.Count() != Values::HerosCountInTeam)
            return;
        heros = logic->attackerTeamData;
    } else {
        heros = GetNowHeros();
        if (!heros)
            return;
        if (heros->Count() != Values::HerosCountInTeam) {
            MyLog::LogError("attackerTeam.Heros.Count:{0} not = {1}", heros->Count(), Values::HerosCountInTeam);
            return;
        }
    }
    for (int p = 0; p < Values::HerosCountInTeam; ++p) {
        // After an exchange of rows 2 and 1, exceptRow is 2 and that row keeps its heads.
        // Special_PVE ignores exceptRow and rebuilds every slot.
        if (!specialPve && RowOf(p) == exceptRow)
            continue;
        const Ref<hero::HeroBattleDataExt>& entry = (*heros)[p];
        // The not-in-formation mark is the reverse of the slot's content: on when the slot is
        // empty.
        if (p < WeiShangZhen_Attacker.Count())
            SetActive(WeiShangZhen_Attacker[p], !entry);
        const Ref<Node> root = p < acctckerTeamHeros.Count() ? acctckerTeamHeros[p] : nullptr;
        // The old head goes before the new one is added; otherwise heads would pile up under the
        // slot with each redraw.
        if (root)
            DestroySubTrans(root, true);
        // An empty slot gets a head as well, and `entry` is then null. A slot without a root node
        // ends the whole redraw, just like a head that could not be made.
        const Ref<Node> made = root ? resources()->AddGameInstanceAsSubObject(HeroHeadPath, root) : nullptr;
        if (!made) {
            MyLog::LogError("UI/Team/BattlePreviewHeroHeadUI not have");
            return;
        }
        const Ref<BattlePreviewHeroHeadUI> head = made->Get<BattlePreviewHeroHeadUI>();
        if (!head) {
            MyLog::LogError("UI/Team/BattlePreviewHeroHeadUI not have BattlePreviewHeroHeadUI");
            return;
        }
        // Special heroes are matched by card id, while the property values below are found by the
        // hero's own guid.
        const bool isSp = entry && entry->dbHero && logic->SpecialHeros.Contains(entry->dbHero->cardId);
        // Stays empty when myPros has nothing for this hero, which the head can tell apart from
        // values that are zero.
        std::optional<ProValues> pros;
        if (entry && entry->dbHero)
            if (const ProValues* found = logic->myPros.Find(entry->guid()))
                pros = *found;
        head->Init(entry, logic->IsShowHp, isSp, pros);
        // Only the first slots, one for each row's front, have a counter mark.
        if (p < Values::HerosCountInRow)
            SetCounterMark(p, entry);
    }
    UpdateAttackerTeamDataMsg();
}

// Compares the hero's attack type with the defence type of the monster in the same slot of the
// wave in view. The hero counters when the two differ: magic (2) against physical defence (1) is a
// counter, magic against magic defence (2) is not.
void PreviewWarUI::SetCounterMark(int slot, const Ref<hero::HeroBattleDataExt>& entry) {
    const Ref<Image> icon = slot < AttckType.Count() ? AttckType[slot] : nullptr;
    // The icon and both effects sit under this parent, so switching it off hides the whole mark.
    const Ref<Node> container = icon ? icon->node()->parent() : nullptr;
    if (!entry || !entry->dbHero || IsPvpKind()) {
        SetActive(container, false);
        return;
    }
    const Wave* wave = monsterBoShu < _monstersList.Count() ? &_monstersList[monsterBoShu] : nullptr;
    const Ref<replay::BattleMsgData> monster = wave && slot < wave->Count() ? (*wave)[slot] : nullptr;
    const Ref<hero_ITEM> heroRow = HeroTable::Find(entry->dbHero->cardId);
    if (!heroRow)
        return;
    // The physical default for an empty monster slot never makes a counter, because the next line
    // also asks for a monster. The hero's attack icon is still shown.
    const int defence = monster ? DefenceTypeOf(monster->m_tmpid) : AttackPhysical;
    const bool counter = monster && heroRow->ap_type != defence;
    if (icon) {
        if (heroRow->ap_type == AttackMagic)
            UIResourceMgr::singleton()->LoadHeroPublicIconImg(icon, "previewar_fashu");
        else if (heroRow->ap_type == AttackPhysical)
            UIResourceMgr::singleton()->LoadHeroPublicIconImg(icon, "previewar_wuli");
        else
            MyLog::LogError("heroItem ap_type ,not have the type:{0}", heroRow->ap_type);
    }
    // While the opening tween runs, the mark is held back so that it does not appear on a window
    // still moving in.
    if (IsInitTweenOver)
        ShowCounter(slot, counter);
    else
        StartRoutine(ShowCounterLater(slot, counter));
}

Routine PreviewWarUI::ShowCounterLater(int row, bool counter) {
    // The wait counts from this call, not from the start of the tween. With a tween of 0.5 and the
    // default delay of 0.2 the mark appears after 0.7 seconds.
    co_await Seconds(InitTweenTime + static_cast<float>(effectDelayTime));
    ShowCounter(row, counter);
}

// Shows the slot's mark and plays its effects if `counter` is set. Otherwise the icon alone
// remains and effects from an earlier counter are switched off.
void PreviewWarUI::ShowCounter(int row, bool counter) {
    const Ref<Image> icon = row < AttckType.Count() ? AttckType[row] : nullptr;
    const Ref<Node> container = icon ? icon->node()->parent() : nullptr;
    if (!container)
        return;
    container->SetActive(true);
    const Ref<UIEffectMgr> effects = UIEffectMgr::singleton();
    if (counter) {
        // Created at the first counter of this slot and reused afterwards, so repeated redraws do
        // not stack effects on the mark.
        if (!counterEffect_1[row])
            counterEffect_1[row] = effects->CreateEffect(CounterEffect1, container);
        if (!counterEffect_2[row])
            counterEffect_2[row] = effects->CreateEffect(CounterEffect2, container);
    }
    for (const Ref<UIEffect>& effect : {counterEffect_1[row], counterEffect_2[row]}) {
        if (!effect)
            continue;
        // Off and on again, so that a counter starts over.
        effect->node()->SetActive(false);
        if (counter)
            effect->node()->SetActive(true);
    }
}

Ref<UIEffect> PreviewWarUI::CounterEffect(int row, int which) const {
    if (row < 0 || row >= counterEffect_1.Count())
        return nullptr;
    // Only 1 selects the first effect; any other number gives the second.
    return which == 1 ? counterEffect_1[row] : counterEffect_2[row];
}

void PreviewWarUI::UpdateAttackerTeamDataMsg() {
    std::optional<HeroBattleDataExts> heros;
    // Special_PVE takes its list even when it is empty and then writes zeros. GetNowHeros would
    // return nothing for an empty list, and the labels would keep their old values.
    if (logic->BattleType() == BattlePreviewType::Special_PVE)
        heros = logic->attackerTeamData;
    else
        heros = GetNowHeros();
    if (!heros) {
        MyLog::LogError("heros is null");
        return;
    }
    int64_t total = 0;
    // One sum per row. Values of 100 in slot 0, 50 in slot 3 and 30 in slot 1 give rows of 150, 30
    // and 0 and a total of 180.
    List<int64_t> byRow{0, 0, 0};
    for (int p = 0; p < heros->Count(); ++p) {
        const Ref<hero::HeroBattleDataExt>& entry = (*heros)[p];
        if (!entry)
            continue;
        total += entry->battleValue;
        byRow[RowOf(p)] += entry->battleValue;
    }
    WriteValue(attacker_BV_Sum, total);
    for (int r = 0; r < byRow.Count() && r < attacker_BV_Groups.Count(); ++r)
        WriteValue(attacker_BV_Groups[r], byRow[r]);
}

// The fight condition and the captions.

void PreviewWarUI::UpdateFightCpontidion() {
    // Without a condition the button and the caption stay as they are, and StartFight does not
    // hold the fight back.
    if (!logic || !logic->ConditionFunc)
        return;
    const Ref<CanFightConditionData> condition = logic->ConditionFunc();
    if (!condition)
        return;
    // Only the look of the button depends on this; StartFight asks the condition again at the
    // press.
    if (FightBtn)
        UIEffectMgr::singleton()->ShowGray(FightBtn, !condition->CanFight);
    if (condition->CanFight)
        HideFightEdditonTxt();
    else
        ShowFightEdditonTxt(condition->canNotFightTip);
}

void PreviewWarUI::ShowFightEdditonTxt(const std::string& txt) {
    if (!FightEdditionTxt)
        return;
    SetActive(FightEdditionTxt, true);
    SetText(FightEdditionTxt, txt);
}

void PreviewWarUI::HideFightEdditonTxt() {
    SetActive(FightEdditionTxt, false);
}

void PreviewWarUI::SetBottomSignTxt(bool isShow, const std::string& str) {
    if (!BottomSignTxt)
        return;
    SetActive(BottomSignTxt, isShow);
    // A hidden caption keeps its last text, and `str` is ignored.
    if (isShow)
        SetText(BottomSignTxt, str);
}

void PreviewWarUI::HideReturnBtn() {
    SetActive(ReturnBtn, false);
}

void PreviewWarUI::HideEditTeamBtn() {
    SetActive(EditTeamBtn, false);
}

// Fight, return, edit.

Task<> PreviewWarUI::StartFight() {
    if (!logic)
        co_return;
    // Asked afresh, since the state may have changed since the button was last updated. The
    // refusal is shown by message id, while the caption uses the text in canNotFightTip.
    if (logic->ConditionFunc)
        if (const Ref<CanFightConditionData> condition = logic->ConditionFunc(); condition && !condition->CanFight) {
            ShowTip(condition->canNotFightMsgID);
            co_return;
        }
    const BattlePreviewType kind = logic->BattleType();
    // These kinds skip the question about more heroes, because their lineup is not checked against
    // a team.
    if (kind == BattlePreviewType::Special_PVE || kind == BattlePreviewType::Special_PVP) {
        co_await Fight();
        co_return;
    }
    const Ref<ITeam> team = GetPlayerLogic<ITeamLogic>()->GetTeam(logic->attackerTeam);
    // The question makes sense only if there is a team that the player may edit and that could
    // still take heroes. In all other cases the fight goes ahead at once.
    if (!team || !logic->CanEditTeam() || IsHeroCountEnough(team)) {
        co_await Fight();
        co_return;
    }
    co_await AskForMoreHeroes();
}

Task<> PreviewWarUI::AskForMoreHeroes() {
    // Without a box there is no answer to wait for, so the press neither fights nor edits.
    const Ref<MessgeBoxRequest> box = MessageBoxMgr::singleton()->ShowSimpleMsgbox(MoreHeroesMsg, true);
    if (!box)
        co_return;
    if (const Ref<SystemAIAction> autoPlay = logic->aiAction) {
        // An action that the mode has already set is kept. The one set here holds the box weakly,
        // so a waiting autoplay action does not keep a closed box alive.
        if (!autoPlay->aiAction)
            autoPlay->aiAction = [weakBox = Weak<MessgeBoxRequest>(box)] {
                if (const Ref<MessgeBoxRequest> open = weakBox.Lock())
                    open->Close();
            };
        if (const Ref<SystemAIMgr> autoPlayers = SystemAIMgr::singleton())
            autoPlayers->AddSystemAIAction(autoPlay);
    }
    // Turns the box's event into something to await. TrySetResult lets the first answer count and
    // ignores later ones.
    const TaskSource<eEvent> answered;
    box->MessageBoxEvent.Add(this, [answered](eEvent event) { answered.TrySetResult(event); });
    const eEvent answer = co_await answered.task();
    // OK leads to the team editor and Cancel starts the fight with the team as it is. Any other
    // event leaves the window open with nothing done.
    if (answer == eEvent::eEventOK)
        co_await EditTeam();
    else if (answer == eEvent::eEventCancel)
        co_await Fight();
}

Task<> PreviewWarUI::Fight() {
    // The save is awaited, so the logic's StartFight is not called before it has finished.
    // Special_PVE has its lineup in the logic and skips it.
    if (logic->BattleType() != BattlePreviewType::Special_PVE)
        co_await SaveTeam();
    logic->StartFight();
}

bool PreviewWarUI::IsHeroCountEnough(const Ref<ITeam>& team) const {
    // The number of heroes the player's level allows; a team that has reached it never brings up
    // the question.
    const int max = TeamLogic::LimitForLevel(Player::Me()->baseInfo()->level);
    List<Ref<hero::IHero>> owned = GetPlayerLogic<hero::IHeroLogic>()->GetMyHeros();
    int count = 0;
    for (const Ref<hero::IHero>& hero : team->Heros()) {
        if (!hero)
            continue;
        ++count;
        // Leaves only the heroes outside the team. They are matched by guid, so two objects for
        // the same hero still count as one.
        owned.RemoveAll([&](const Ref<hero::IHero>& other) { return other->guid() == hero->guid(); });
    }
    if (count >= owned.Count() || count >= max)
        return true;
    // One hero left over who can fight is enough to ask. A hero without recorded values counts as
    // able, one whose HP_Current is 0 does not: if all those left over are at 0, the team is
    // enough.
    for (const Ref<hero::IHero>& hero : owned) {
        const ProValues* pros = logic->myPros.IsEmpty() ? nullptr : logic->myPros.Find(hero->guid());
        if (!pros || pros->Get(battle::ProType::HP_Current, 0) > 0)
            return false;
    }
    return true;
}

Task<> PreviewWarUI::SaveTeam() {
    const Ref<ITeamLogic> teams = GetPlayerLogic<ITeamLogic>();
    const Ref<ITeam> team = teams->GetTeam(logic->attackerTeam);
    // Without a team there is nothing to save, and the caller simply goes on.
    if (team)
        co_await teams->UpdateHeros(team, TeamExchangeType::None, false, team->teamID());
}

Task<> PreviewWarUI::Return() {
    if (!logic) {
        Close();
        co_return;
    }
    // Both special kinds keep their lineup in the logic, so there is no team to save on the way
    // out.
    const BattlePreviewType kind = logic->BattleType();
    if (kind != BattlePreviewType::Special_PVE && kind != BattlePreviewType::Special_PVP)
        co_await SaveTeam();
    // Called before the logic's Return, so that the mode takes over after this window has been
    // told to close.
    Close();
    logic->Return();
}

bool PreviewWarUI::OnBack() {
    if (ReturnBtn && !ReturnBtn->activeInTree())
        return false;
    // Started but not awaited: the key counts as handled at once, while the save may still be
    // running.
    Return();
    return true;
}

Task<> PreviewWarUI::EditTeam() {
    if (!logic)
        co_return;
    // Saved first, so that rows exchanged here are stored before the logic opens the editing. The
    // window is not closed here.
    if (logic->BattleType() != BattlePreviewType::Special_PVE)
        co_await SaveTeam();
    logic->EditTeam();
}

// Row exchange.

void PreviewWarUI::ExchangeTeamRow(int state) {
    if (!logic || (state != 21 && state != 23))
        return;
    // The last digit is the partner of row 2: 21 gives 1, 23 gives 3.
    const int other = state % 10;
    // Switched off for the move, so that the layout does not place the rows while the tween shifts
    // them. The callback switches it on again before the data changes.
    if (state == 21 && layout)
        layout->SetEnabled(false);
    // The rows are exchanged only when the animation has ended, so the old heads stay in place
    // until then.
    ChangeTeamRowAni(2, other, Bind(this, [this, other] {
                         if (layout)
                             layout->SetEnabled(true);
                         ExchangeRows(2, other);
                     }));
}

Task<> PreviewWarUI::ExchangeRows(int row_1, int row_2) {
    const BattlePreviewType kind = logic->BattleType();
    if (kind == BattlePreviewType::Special_PVE || kind == BattlePreviewType::Special_PVP)
        co_await SpecialTeamExchangeRow(row_1, row_2);
    else
        co_await NormalTeamExchangeRow(row_1, row_2);
}

// Moves the nodes of rows i and j, counted from 1, into each other's place. With a row out of
// range or a missing node nothing moves and `over` is not called.
void PreviewWarUI::ChangeTeamRowAni(int i, int j, Action<> over) {
    if (i < 1 || j < 1 || i > TeamAniTrans.Count() || j > TeamAniTrans.Count() || !TeamAniTrans[i - 1] ||
        !TeamAniTrans[j - 1])
        return;
    SetActive(AniRoot, true);
    const Ref<Node> first = TeamAniTrans[i - 1];
    const Ref<Node> second = TeamAniTrans[j - 1];
    // The start positions are remembered because the nodes do not really change places: both go
    // back at the end, and the redraw then shows the exchanged heroes.
    const Vector3 firstStart = first->localPosition();
    const Vector3 secondStart = second->localPosition();
    const float time = static_cast<float>(TeamAniTime);
    UITween::MoveInLocal(first, firstStart, secondStart, time,
                         [first, firstStart] { first->SetLocalPosition(firstStart); });
    // Both moves take the same time, but only this one carries the ending, so `over` runs once.
    UITween::MoveInLocal(second, secondStart, firstStart, time,
                         Bind(this, [this, second, secondStart, over = std::move(over)] {
                             second->SetLocalPosition(secondStart);
                             SetActive(AniRoot, false);
                             Invoke(over);
                         }));
}

void PreviewWarUI::RefreshExceptRow(int row_1, int row_2) {
    // Finds the row that took no part. The arguments count from 1 and `except` from 0: for 2 and 1
    // it becomes 2, for 2 and 3 it becomes 0.
    int except = -1;
    for (const int r : rows)
        if (r + 1 != row_1 && r + 1 != row_2) {
            except = r;
            break;
        }
    UpdateAcctackTeamHeros(except);
    // The redraw normally writes the totals itself; this call also covers a redraw that stopped
    // early.
    UpdateAttackerTeamDataMsg();
}

Task<> PreviewWarUI::NormalTeamExchangeRow(int row_1, int row_2) {
    if (row_1 < 1 || row_1 > 3 || row_2 < 1 || row_2 > 3)
        co_return;
    // Holds on to the logic across the awaits, so the whole exchange works with the same one even
    // if Init sets another meanwhile.
    const Ref<BattlePreviewLogic> mode = logic;
    // Asked before anything changes, so a refusal leaves both the team and the display untouched.
    if (!co_await mode->CanExchangeTeamRow(row_1, row_2))
        co_return;
    const Ref<ITeam> team = GetPlayerLogic<ITeamLogic>()->GetTeam(mode->attackerTeam);
    if (!team) {
        MyLog::LogError("team is null,staticID:{0}", static_cast<int>(mode->attackerTeam));
        co_return;
    }
    // Exchanged and redrawn before the save is awaited, so the player sees the new order without
    // waiting for it.
    team->ExchangeRow(row_1, row_2);
    RefreshExceptRow(row_1, row_2);
    // The save's own notification is the echo of this exchange. The flag ends with the save, so that a save that sends
    // nothing or is refused cannot swallow the next real change.
    InChangeRowSend = true;
    co_await GetPlayerLogic<ITeamLogic>()->UpdateHeros(team, TeamExchangeType::None, true, -1);
    InChangeRowSend = false;
}

Task<> PreviewWarUI::SpecialTeamExchangeRow(int row_1, int row_2) {
    if (row_1 < 1 || row_1 > 3 || row_2 < 1 || row_2 > 3)
        co_return;
    const Ref<BattlePreviewLogic> mode = logic;
    // A reference, not a copy: the swap has to reach the logic's own list, which the redraw and
    // the fight read.
    HeroBattleDataExts& heros = mode->attackerTeamData;
    // Walks from the front slot to the back ones, three apart. For rows 2 and 1 it swaps slots 1
    // and 0, 4 and 3, then 7 and 6.
    for (int k = 0; k < Values::HerosCountInRow; ++k) {
        const int a = (row_1 - 1) + 3 * k;
        const int b = (row_2 - 1) + 3 * k;
        if (a < heros.Count() && b < heros.Count())
            std::swap(heros[a], heros[b]);
    }
    RefreshExceptRow(row_1, row_2);
    // Here the logic is asked after the swap and the redraw, unlike in the normal exchange, and a
    // refusal is only logged.
    if (!co_await mode->CanExchangeTeamRow(row_1, row_2))
        MyLog::LogError("can not exchange Row");
}

// Team notifications.

void PreviewWarUI::OnTeamUpdate(int teamId) {
    // Skips one notification, as the exchange has already redrawn the rows. Clearing the flag here
    // lets a second one during the same save through.
    if (InChangeRowSend) {
        InChangeRowSend = false;
        return;
    }
    if (GetPlayerLogic<ITeamLogic>()->GetTeamByTeamID(teamId)) {
        UpdateAcctackTeamHeros(-1);
        UpdateAttackerTeamDataMsg();
    }
    // Runs even for a team id that is not found, since the condition may depend on more than this
    // team.
    UpdateFightCpontidion();
}

void PreviewWarUI::SetMainTeam(int teamMapType, int) {
    // A change for another kind of team does not concern this window.
    if (!logic || teamMapType != static_cast<int>(logic->attackerTeam))
        return;
    UpdateAcctackTeamHeros(-1);
    UpdateAttackerTeamDataMsg();
    UpdateFightCpontidion();
}

} // namespace game::team

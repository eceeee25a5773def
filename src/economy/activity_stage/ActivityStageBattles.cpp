// The pre-battle window of a stage, its team condition, and the round trip of a battle: the request, the marks of a
// victory, the replay, the result window, and the chapter again once the main scene has loaded.

#include "battle/replay/api/BattleRoundTrip.h"
#include "battle/team/api/ITeamLogic.h"
#include "economy/activity_stage/ActivityStageClientLogic.h"
#include "economy/activity_stage/ActivityStagePreviewLogic.h"
#include "economy/activity_stage/Tables.h"
#include "economy/activity_stage/api/Windows.h"
#include "economy/money/api/IMoneyLogic.h"
#include "economy/reward/api/IRewardLogic.h"
#include "records/activity_stage/Remote.h"
#include "records/battle/record/PlaceFightData.h"
#include "social/talk/api/ITalkLogic.h"
#include "tables/rows/heroes/HeroTable.h"
#include "ui/messages/MessageBoxMgr.h"
#include "ui/windows/UIMgr.h"

namespace game::activity_stage {

using team::HeroBattleDataExts;

constexpr int EventOverTip = 4602;
constexpr const char* NoActivity = "ActivityStageLogic Start battle call back: activity is null";

// Fetches the logics the other methods work with. Those methods lock each one before use and have
// to cope with null.
void ActivityStageClientLogic::Load() {
    moneyLogic = GetPlayerLogic<money::IMoneyLogic>();
    rewardLogic = GetPlayerLogic<reward::IRewardLogic>();
    teamLogic = GetPlayerLogic<team::ITeamLogic>();
    battleLogic = GetPlayerLogic<replay::IBattleClientLogic>();
    gameTalk = GetPlayerLogic<talk::IGameTalk>();
}

// A count of 1 is enough; at 0 the shortage tip appears and the answer is false. This only checks
// and spends nothing. Without the money logic it is false with no tip.
bool ActivityStageClientLogic::HasTicket(int moneyType) const {
    const Ref<money::IMoneyLogic> money = moneyLogic.Lock();
    if (!money)
        return false;
    if (money->GetMoneyCount(money::Currency{moneyType}) >= 1)
        return true;
    money->ShowMoneyNotEnoughTips(money::Currency{moneyType});
    return false;
}

Ref<team::ITeam> ActivityStageClientLogic::GetBattleTeam() const {
    const Ref<team::ITeamLogic> teams = teamLogic.Lock();
    return teams ? teams->GetTeam(team::TeamMapType::ActivityStage) : nullptr;
}

// Opens the preview of one stage and wires it up: starting a fight leads to RequestStartBattle,
// the condition is judged against the current team, and a change of that team judges it again.
// Every early return comes before the window is asked for, except the one for a window that did
// not open.
void ActivityStageClientLogic::PrepareBattle(const Ref<ActivityStageActivity>& activity, int stageIndex) {
    if (!activity)
        return;
    const Ref<activitystage_ITEM> row = activitystage_Table::Find(activity->activityStageID);
    if (!row || !row->stageUnits.HasIndex(stageIndex))
        return;
    if (!HasTicket(row->moneyType))
        return;
    const Ref<team::ITeamLogic> teams = teamLogic.Lock();
    if (!teams)
        return;
    const Ref<ActivityStageUnit> unit = row->stageUnits[stageIndex];
    const auto preview = New<ActivityStagePreviewLogic>(
        team::TeamMapType::ActivityStage, unit->stageId, ActrivityStagePrepareData{activity, stageIndex},
        Bind(this, [this](const Ref<ActivityStageActivity>& target, int index) { RequestStartBattle(target, index); }));
    const int condition = unit->condition;
    // The closure is stored in the preview, so it holds this logic weakly and does not keep it
    // alive. The team is read afresh on each call, which lets the answer follow changes to the
    // line-up.
    preview->ConditionFunc = [self = Weak<ActivityStageClientLogic>(this), condition] {
        auto answer = New<team::CanFightConditionData>();
        const Ref<ActivityStageClientLogic> logic = self.Lock();
        const Ref<team::ITeam> team = logic ? logic->GetBattleTeam() : nullptr;
        const HeroBattleDataExts heroes = team ? team->GetHeroBattleDataExts() : HeroBattleDataExts{};
        // A negative condition means none, so the fight is allowed even without a team. Condition
        // 0 is still looked up.
        if (condition < 0) {
            answer->CanFight = true;
            return answer;
        }
        answer->CanFight = logic && logic->GetConditionResult(heroes, condition);
        // The tip is filled in whether or not the condition holds, so CanFight alone tells the
        // outcome.
        if (const Ref<activitystagecondition_s_ITEM> text = activitystagecondition_s_Table::Find(condition))
            answer->canNotFightTip = text->explain;
        return answer;
    };
    const Ref<team::IBattlePreviewView> view = teams->OpenBattlePreview(preview);
    const Ref<Object> window = As<Object>(view);
    if (!window)
        return;
    // The window owns the listener, so it ends with the window, after a fight too.
    const EventToken listening =
        teams->OnTeamHerosUpdate.Add(window, [weakView = Weak<team::IBattlePreviewView>(view),
                                              attacker = preview->attackerTeam](team::TeamMapType updated) {
            // The event reports other team types too, and only the type of this preview matters.
            // The weak view keeps the listener from prolonging the window's life.
            if (const Ref<team::IBattlePreviewView> shown = weakView.Lock(); shown && updated == attacker)
                shown->UpdateFightCpontidion();
        });
    // Removes the listener as well when the preview logic is destroyed, in case the window is
    // still there. The team logic is locked again because it may be gone by then.
    preview->onLogicDestroyEvent.Add(this, [this, listening] {
        if (const Ref<team::ITeamLogic> owner = teamLogic.Lock())
            owner->OnTeamHerosUpdate.Remove(listening);
    });
}

// Judges a line-up by one condition row. A missing row fails, and so does a kind not handled here.
bool ActivityStageClientLogic::GetConditionResult(const HeroBattleDataExts& battleHeros, int condId) const {
    const Ref<activitystagecondition_ITEM> row = activitystagecondition_Table::Find(condId);
    if (!row)
        return false;
    switch (ActivityConditionEnum{row->enumeration}) {
    case ActivityConditionEnum::HeroCount: {
        int count = 0;
        for (const Ref<hero::HeroBattleDataExt>& slot : battleHeros)
            count += slot ? 1 : 0;
        // An upper limit: with argument1 at 3, three heroes pass and four fail.
        return count <= row->argument1;
    }
    case ActivityConditionEnum::HeroCountAndPro:
        // A lower limit, unlike HeroCount: with argument1 at 2, two matching heroes pass and one
        // fails.
        return GetHeroCount(battleHeros, *row, 0) >= row->argument1;
    case ActivityConditionEnum::ContainsHero:
        for (const Ref<hero::HeroBattleDataExt>& slot : battleHeros)
            if (slot && slot->dbHero && slot->dbHero->cardId == row->argument1)
                return true;
        return false;
    case ActivityConditionEnum::NoSomePro:
        // An empty team passes too, since nobody in it matches.
        return GetHeroCount(battleHeros, *row, 0) == 0;
    default:
        // Rounds are the server's to judge.
        return false;
    }
}

namespace {

/// The attribute of the hero's row that a condition names; none for an unknown kind.
std::optional<int> Attribute(const hero_ITEM& hero, int kind) {
    // The number comes from a table and may fit no enumerator. It then yields no value, which
    // GetHeroCount takes as no match.
    switch (ActCondSubTypeEnum{kind}) {
    case ActCondSubTypeEnum::gender:
        return hero.gender;
    case ActCondSubTypeEnum::job:
        return hero.job;
    case ActCondSubTypeEnum::from:
        return hero.from;
    case ActCondSubTypeEnum::country:
        return hero.country;
    case ActCondSubTypeEnum::species:
        return hero.species;
    case ActCondSubTypeEnum::identity:
        return hero.identity_type;
    default:
        return std::nullopt;
    }
}

} // namespace

// Adds to heroCount the heroes whose attribute, named by argument2, equals argument3. If argument2
// names job and argument3 is 2, heroes with jobs 2, 1 and 2 add two. Empty slots and heroes
// without a row are passed over.
int ActivityStageClientLogic::GetHeroCount(const HeroBattleDataExts& battleHeros,
                                           const activitystagecondition_ITEM& item, int heroCount) const {
    for (const Ref<hero::HeroBattleDataExt>& slot : battleHeros) {
        const Ref<hero_ITEM> row = slot && slot->dbHero ? HeroTable::Find(slot->dbHero->cardId) : nullptr;
        if (!row)
            continue;
        if (const std::optional<int> value = Attribute(*row, item.argument2); value && *value == item.argument3)
            ++heroCount;
    }
    return heroCount;
}

// Asks the server for the fight, records a victory locally, then hands the record to the round
// trip for the replay. The marks come first, so they are in place when the chapter opens again.
Task<> ActivityStageClientLogic::RequestStartBattle(Ref<ActivityStageActivity> activity, int stageIndex) {
    if (!activity) {
        LogError(NoActivity);
        co_return;
    }
    // Checked here and not in PrepareBattle, as the event can end while the preview is open.
    if (!activity->IsState(activity::ActivityState::Processing)) {
        ShowTip(EventOverTip);
        co_return;
    }
    const Ref<ActivityStageFightData> result =
        co_await SendAsync(IActivityStageServer::StartActivityStageBattle, activity->guid, stageIndex);
    // A reply without a record has nothing to replay: it counts as none.
    if (!result || !result->fightData) {
        LogError("RequestStartBattle, result is null.activityGuid:{activityGuid},activityIndex:{activityIndex},"
                 "stageIndex:{stageIndex}");
        co_return;
    }
    const int chapter = activity->activityStageID;
    // Only the marks depend on a victory; a defeat is replayed and shown as well.
    if (result->fightData->winCamp == battle::FightResult::Victory) {
        SetActivityStageOk(chapter, stageIndex);
        // Stars holds a flag per star: true, false, true marks stars 0 and 2 and leaves star 1 as
        // it was.
        for (int i = 0; i < result->Stars.Count(); ++i)
            if (result->Stars[i])
                SetActivityStageStar(chapter, stageIndex, i);
        if (const Ref<activitystage_ITEM> row = activitystage_Table::Find(chapter);
            row && row->stageUnits.HasIndex(stageIndex))
            OnActivityStagePassEvent(chapter, stageIndex);
    }
    // If the battle logic is gone, only the replay is dropped; the marks above stay.
    const Ref<replay::IBattleClientLogic> battle = battleLogic.Lock();
    if (!battle)
        co_return;
    const Ref<battle::PlaceFightData> record = result->fightData;
    // An empty set stands in for missing drops, so the result window is not handed a null.
    const Ref<RewardSet> drops = result->stageDrops ? result->stageDrops : New<RewardSet>();
    replay::RoundTripSteps steps;
    steps.sceneType = battle::PlaceSceneType::ACTIVITY;
    steps.fightOver = Bind(this, [this, record, drops] {
        if (const Ref<replay::IBattleClientLogic> battle = battleLogic.Lock())
            battle->ShowBattleOverUI(record, drops);
    });
    // Holds the activity strongly, since it is needed after the replay, but this logic weakly. If
    // the logic is gone, an empty task takes the place of the reopening.
    steps.changeScene = [self = Weak<ActivityStageClientLogic>(this), activity, stageIndex](Ref<SceneBase>) {
        const Ref<ActivityStageClientLogic> owner = self.Lock();
        return owner ? owner->ReopenChapter(activity, stageIndex) : Task<>();
    };
    steps.reopenAt = replay::ReopenAt::LoadEndTask;
    // The steps are moved away here, so they must be complete before this call.
    replay::BattleRoundTrip::Enter(battle, this, record, std::move(steps));
}

// Opens the chapter window if the event still runs, and only after that wait offers the talk that
// follows a stage, type 2. The caller has already ruled out a null activity, which is read here
// without a test.
Task<> ActivityStageClientLogic::ReopenChapter(Ref<ActivityStageActivity> activity, int stageIndex) {
    const int chapter = activity->activityStageID;
    auto data = New<ActivityStageUIData>();
    data->activityStageID = chapter;
    if (const Ref<ActivityStageActivity> open = GetActivityByGuid(chapter);
        open && open->IsState(activity::ActivityState::Processing))
        co_await UIMgr::singleton()->OpenAsync(ActivityStageUIName, data);
    // Offered after a defeat too.
    ShowTalk(activity->guid, chapter, stageIndex, 2);
}

} // namespace game::activity_stage

#include "standin/activity_stage/ActivityStageAnswers.h"

#include "base/Format.h"
#include "records/activity_stage/ActivityStageActivity.h"
#include "records/activity_stage/Remote.h"
#include "records/battle/record/PlaceFightData.h"
#include "standin/activity/ActivityAnswers.h"
#include "standin/battle/BattleAnswers.h"
#include "standin/battle/TeamFights.h"
#include "standin/money/MoneyAnswers.h"
#include "standin/reward/RewardAnswers.h"

#include <algorithm>

namespace game::standin {

using namespace activity_stage;

namespace {

constexpr Guid ActivityStageLogicId{"C1EB34D6-7C41-4CC4-B49E-AC3FFD4F02E3"};
constexpr const char* Chapters = "activitystage";
constexpr int TalkBefore = 1;

List<int> SplitIds(const std::string& cell) {
    List<int> ids;
    size_t start = 0;
    while (start < cell.size()) {
        const size_t end = std::min(cell.find('#', start), cell.size());
        const std::string piece = cell.substr(start, end - start);
        if (!piece.empty())
            ids.Add(std::atoi(piece.c_str()));
        start = end + 1;
    }
    return ids;
}

} // namespace

bool ActivityStageAnswers::StarMet(int conditionId, const PlayerTeam& team,
                                   const battle::PlaceFightData& record) const {
    const SampleTable& conditions = server.Table("stagecondition");
    if (!conditionId || !conditions.HasRow(conditionId))
        return false;
    const int argument1 = conditions.Int(conditionId, "argument1");
    // The heroes of the team whose row has the attribute that the condition names.
    const auto matching = [&] {
        static constexpr const char* Attributes[] = {"gender", "job", "from", "country", "species", "identity_type"};
        const int attribute = conditions.Int(conditionId, "argument2");
        if (attribute < 1 || attribute > static_cast<int>(std::size(Attributes)))
            return 0;
        const SampleTable& heroes = server.Table("hero");
        int count = 0;
        for (const FighterSetup& fighter : team.fighters)
            if (heroes.HasRow(fighter.card) &&
                heroes.Int(fighter.card, Attributes[attribute - 1]) == conditions.Int(conditionId, "argument3"))
                ++count;
        return count;
    };
    switch (conditions.Int(conditionId, "enumeration")) {
    case 1: // at most that many heroes
        return team.fighters.Count() <= argument1;
    case 2: // at least that many heroes of the attribute
        return matching() >= argument1;
    case 3: // won, within that many rounds when it names any
        return record.winCamp == battle::FightResult::Victory && (argument1 <= 0 || RoundsOf(record) <= argument1);
    case 4: // that hero in the team
        return team.fighters.Exists([&](const FighterSetup& fighter) { return fighter.card == argument1; });
    case 5: // no hero of the attribute
        return matching() == 0;
    default:
        return false;
    }
}

ActivityStageAnswers::ActivityStageAnswers(GameServer& server)
    : Answers(server), db(Save<ActivityStagePublicDatas>(ActivityStageLogicId)) {
    gate.On(IActivityStageServer::StartActivityStageBattle,
            [this](Guid guid, int stageIndex) { return Fight(guid, stageIndex); });
    gate.On(IActivityStageServer::FastChallenge, [this](Guid guid, int stageIndex) { return Sweep(guid, stageIndex); });
    gate.On(IActivityStageServer::SetTalkOk,
            [this](Guid guid, int stageIndex, int type) { TalkSeen(guid, stageIndex, type); });
    gate.On(IActivityStageServer::GotStarReward, [this](Guid guid, int index) { TakeBox(guid, index); });
}

void ActivityStageAnswers::PushOnSelection() {
    for (const Ref<activity::BaseActivity>& entry : server.Get<ActivityAnswers>()->activities) {
        const auto stages = As<ActivityStageActivity>(entry);
        if (!stages || stages->activityStageID <= 0)
            continue;
        Ref<ActivityBindData>& binding = db->activityBindDic.GetOrAdd(stages->activityStageID);
        if (!binding) {
            binding = New<ActivityBindData>();
            binding->activityStageID = stages->activityStageID;
            binding->refActivityGuid = stages->guid;
        }
        gate.Push(IActivityStageClient::NotifyOpenActivityStage, binding);
    }
}

Ref<ActivityStageActivity> ActivityStageAnswers::Activity(Guid guid) const {
    for (const Ref<activity::BaseActivity>& entry : server.Get<ActivityAnswers>()->activities)
        if (entry->guid == guid)
            return As<ActivityStageActivity>(entry);
    return nullptr;
}

Ref<ActivityBindData> ActivityStageAnswers::Binding(Guid guid) const {
    const Ref<ActivityStageActivity> activity = Activity(guid);
    const Ref<ActivityBindData>* binding = activity ? db->activityBindDic.Find(activity->activityStageID) : nullptr;
    return binding ? *binding : nullptr;
}

std::optional<ActivityStageAnswers::StageColumns> ActivityStageAnswers::Stage(int chapter, int stageIndex) const {
    const SampleTable& rows = server.Table(Chapters);
    if (!rows.HasRow(chapter) || stageIndex < 0)
        return std::nullopt;
    int index = -1;
    for (int group = 1; rows.HasColumn(Format("difficulty{0}", group)); ++group) {
        if (rows.Int(chapter, Format("stage{0}", group)) < 0 || ++index != stageIndex)
            continue;
        StageColumns stage;
        // The currency that a fight takes, read checked: one of no number would read as the currency 0.
        const std::optional<int> money = rows.Number(chapter, "money");
        if (!money)
            return std::nullopt;
        stage.moneyType = *money;
        stage.stageId = rows.Int(chapter, Format("stage{0}", group));
        for (int star = 0; star < 3; ++star)
            stage.starConditions[star] = rows.Int(chapter, Format("starcondition{0}_{1}", group, star + 1));
        stage.previews = SplitIds(rows.Text(chapter, Format("rewardshow{0}", group)));
        return stage;
    }
    return std::nullopt;
}

bool ActivityStageAnswers::Pay(const StageColumns& stage) {
    return server.Get<MoneyAnswers>()->Spend(MoneyAnswers::Currency{stage.moneyType}, 1);
}

std::optional<List<Reward>> ActivityStageAnswers::Previews(const StageColumns& stage) const {
    const auto rewards = server.Get<RewardAnswers>();
    List<Reward> drops;
    for (const int id : stage.previews) {
        if (id <= 0)
            continue;
        const std::optional<List<Reward>> row = rewards->PaidRewardsOf(id);
        if (!row)
            return std::nullopt;
        drops.AddRange(*row);
    }
    return drops;
}

Ref<RewardSet> ActivityStageAnswers::Charge(const StageColumns& stage) {
    // Weighed whole before the pass is paid, so that rewards that would not be booked whole take nothing.
    const auto rewards = server.Get<RewardAnswers>();
    const std::optional<List<Reward>> drops = Previews(stage);
    if (!drops)
        return nullptr;
    // The rows are all that a sweep gives: where their every cell is of none, it would take the pass for nothing, and
    // is refused with a line naming the first such cell.
    if (const int first = stage.previews.Find([](int id) { return id > 0; }); first > 0 && drops->IsEmpty()) {
        rewards->TellGivesNothing("reward", first, 0);
        return nullptr;
    }
    if (!rewards->FitsPaid(*drops) || !Pay(stage))
        return nullptr;
    return rewards->Book(*drops);
}

Ref<ActivityStageFightData> ActivityStageAnswers::Fight(Guid guid, int stageIndex) {
    const Ref<ActivityStageActivity> activity = Activity(guid);
    const Ref<ActivityBindData> binding = Binding(guid);
    const std::optional<StageColumns> stage = activity ? Stage(activity->activityStageID, stageIndex) : std::nullopt;
    if (!binding || !stage)
        return nullptr;
    const auto battles = server.Get<BattleAnswers>();
    const PlayerTeam team = battles->Team(team::TeamMapType::ActivityStage);
    if (team.refusal != TeamRefusal::None || !battles->HasStage(stage->stageId))
        return nullptr;
    // The event's own rewards, those that the stage previews, rather than the stage's drops, are what the pass is paid
    // for: read before it is paid, as Charge does, so that a row that no table could ever book (a cell that cannot be
    // read, a count below 0, what the tables lack, a type that nobody keeps books of, a row that the table lacks)
    // refuses the fight with nothing taken. What only the player's books refuse for room is weighed after the win,
    // which stands whatever they are.
    const auto rewards = server.Get<RewardAnswers>();
    const std::optional<List<Reward>> read = Previews(*stage);
    if (!read || !rewards->Payable(*read) || !Pay(*stage))
        return nullptr;
    const List<Reward>& previews = *read;
    auto answer = New<ActivityStageFightData>();
    const StageFight fight =
        battles->FightStage(team, stage->stageId, battle::PlaceSceneType::ACTIVITY, nullptr, false);
    answer->fightData = fight.record;
    answer->isScucess = true;
    // A won fight stands whatever they are: rewards that would not be booked whole are not booked, and none are shown.
    const List<Reward> drops = fight.won ? previews : List<Reward>();
    answer->stageDrops = fight.won && rewards->Fits(drops) ? rewards->Book(drops) : New<RewardSet>();
    if (!fight.won)
        return answer;
    binding->stageIndex.Set(stageIndex, true);
    List<bool>& stars = binding->stageStars.GetOrAdd(stageIndex);
    if (stars.IsEmpty())
        stars = {false, false, false};
    // Each star whose condition this fight met; a star once won stays.
    for (int star = 0; star < 3; ++star) {
        const bool met = stage->starConditions[star] > 0 && StarMet(stage->starConditions[star], team, *fight.record);
        answer->Stars.Add(met);
        stars[star] = stars[star] || met;
    }
    return answer;
}

Ref<ActivityStageSweepData> ActivityStageAnswers::Sweep(Guid guid, int stageIndex) {
    const Ref<ActivityStageActivity> activity = Activity(guid);
    const Ref<ActivityBindData> binding = Binding(guid);
    const std::optional<StageColumns> stage = activity ? Stage(activity->activityStageID, stageIndex) : std::nullopt;
    auto answer = New<ActivityStageSweepData>();
    const bool* passed = binding ? binding->stageIndex.Find(stageIndex) : nullptr;
    if (!stage || !passed || !*passed)
        return answer;
    answer->stageDrops = Charge(*stage);
    answer->isScucess = answer->stageDrops != nullptr;
    return answer;
}

void ActivityStageAnswers::TalkSeen(Guid guid, int stageIndex, int type) {
    if (const Ref<ActivityBindData> binding = Binding(guid))
        (type == TalkBefore ? binding->stageStartTalks : binding->stageEndTalks).Set(stageIndex, true);
}

void ActivityStageAnswers::TakeBox(Guid guid, int index) {
    const Ref<ActivityStageActivity> activity = Activity(guid);
    const Ref<ActivityBindData> binding = Binding(guid);
    const SampleTable& rows = server.Table(Chapters);
    if (!binding || index < 0 || index > 2 || !rows.HasRow(activity->activityStageID))
        return;
    const bool* taken = binding->stageStarRewards.Find(index);
    const int award = rows.Int(activity->activityStageID, Format("award{0}", index + 1));
    // A box opens at its count of the chapter's stars.
    int stars = 0;
    for (const auto& [stage, won] : binding->stageStars)
        stars += static_cast<int>(std::ranges::count(won, true));
    if ((taken && *taken) || award < 1 || stars < rows.Int(activity->activityStageID, Format("star{0}", index + 1)))
        return;
    const Ref<RewardAnswers> rewards = server.Get<RewardAnswers>();
    const List<Reward> given = rewards->RewardsAtTurn(award);
    if (!rewards->Fits(given))
        return;
    binding->stageStarRewards.Set(index, true);
    rewards->Grant(given);
}

} // namespace game::standin

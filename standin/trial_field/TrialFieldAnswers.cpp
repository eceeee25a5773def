/*
 * Answers the trial field's requests from two dictionaries keyed by chapter: the progress won and
 * the challenges used. A fight passes through Open, takes its monster scaling from the chapter's
 * level, then records a victory and counts the challenge. A victory marks the level finished, and
 * a collection pays for it and moves the chapter on to its next level, so the two take turns. The
 * refresh empties only the challenges, a new character both.
 */
#include "standin/trial_field/TrialFieldAnswers.h"

#include "base/Format.h"
#include "modes/trial_field/api/ValueRows.h"
#include "records/battle/record/PlaceFightData.h"
#include "records/trial_field/Remote.h"
#include "standin/battle/BattleAnswers.h"
#include "standin/reward/RewardAnswers.h"

namespace game::standin {
namespace {

using trial_field::ITrialFieldClient;
using trial_field::ITrialFieldServer;
using trial_field::TrialFieldChapterChallengeData;
using trial_field::TrialFieldChapterData;
using trial_field::TrialFieldFightData;

constexpr const char* Chapters = "training_chapter";

Ref<TrialFieldChapterData> Progress(int id, int level, bool won, bool collected) {
    auto data = New<TrialFieldChapterData>();
    data->ID = id;
    data->level = level;
    data->isFinished = won;
    data->isFetch = collected;
    return data;
}

} // namespace

Dict<int, Ref<TrialFieldChapterData>> TrialFieldAnswers::StartingProgress() {
    Dict<int, Ref<TrialFieldChapterData>> start;
    start.Add(1, Progress(1, 3, true, true));
    start.Add(2, Progress(2, 2, true, false));
    start.Add(3, Progress(3, 1, false, false));
    return start;
}

Dict<int, Ref<TrialFieldChapterChallengeData>> TrialFieldAnswers::StartingChallenges() {
    auto third = New<TrialFieldChapterChallengeData>();
    third->ID = 3;
    third->ChallengeNumber = 3;
    Dict<int, Ref<TrialFieldChapterChallengeData>> start;
    start.Add(3, third);
    return start;
}

TrialFieldAnswers::TrialFieldAnswers(GameServer& server)
    : Answers(server), progress(StartingProgress()), used(StartingChallenges()) {
    gate.On(ITrialFieldServer::StartFight, [this](int chapterID) { return Fight(chapterID); });
    gate.On(ITrialFieldServer::FetchReward, [this](int chapterID) { return Collect(chapterID); });
    gate.On(ITrialFieldServer::RemoveBubble, [this] { bubbleOver = true; });
}

void TrialFieldAnswers::PushOnSelection() {
    gate.Push(ITrialFieldClient::SetAllInitData, progress, used, bubbleOver);
}

void TrialFieldAnswers::OnRefresh(int refreshId) {
    const int row = server.Value(trial_field::rows::RefreshID, trial_field::rows::RefreshIDOtherwise);
    // With no challenge used there is nothing to give back, so the client is not told.
    if (refreshId != row || used.IsEmpty())
        return;
    used.Clear();
    gate.Push(ITrialFieldClient::ResetAllChallengeNumber);
}

void TrialFieldAnswers::OnNewCharacter(DateTime) {
    progress.Clear();
    used.Clear();
    bubbleOver = false;
}

int TrialFieldAnswers::LevelCount() const {
    const SampleTable& rows = server.Table(Chapters);
    int count = 0;
    // Counts reward1, reward2 and so on up to the first number without a column, so the level
    // columns must be numbered without a gap.
    while (rows.HasColumn(Format("reward{0}", count + 1)))
        ++count;
    return count;
}

Ref<battle::BattleMonsterProChangeData> TrialFieldAnswers::Scale(int chapterID) const {
    const Ref<TrialFieldChapterData> held = progress.Get(chapterID);
    const int level = held ? held->level : 0;
    const SampleTable& rows = server.Table(Chapters);
    // Level 0 has no scaling columns, and a level past the table's last group has none either;
    // both fight unscaled monsters.
    if (level < 1 || !rows.HasColumn(Format("monsterKey1_{0}", level)))
        return nullptr;
    // The column names keep their placeholder until here, where the level fills it: at level 2
    // "monsterKey1_{0}" reads the column monsterKey1_2.
    const auto cell = [&](const char* column) { return rows.Text(chapterID, Format(column, level)); };
    const auto scale = New<battle::BattleMonsterProChangeData>();
    const auto put = [&](Dict<battle::ProType, double>& into, const char* key, const char* value) {
        // The key cell names the property and the value cell its factor; text that is no number
        // reads as 0 in both.
        into.Set(battle::ProType{std::atoi(cell(key).c_str())}, std::atof(cell(value).c_str()));
    };
    put(scale->normalMonsterScalePros, "monsterKey1_{0}", "wildcardValue1_{0}");
    put(scale->normalMonsterScalePros, "monsterKey2_{0}", "wildcardValue2_{0}");
    put(scale->bossMonsterScalePros, "BossKey3_{0}", "wildcardValue3_{0}");
    put(scale->bossMonsterScalePros, "BossKey4_{0}", "wildcardValue4_{0}");
    return scale;
}

bool TrialFieldAnswers::Open(int chapterID) const {
    // A chapter won before, or one whose chapter before it has been won, in a section of the player's level, with
    // challenges left.
    const SampleTable& rows = server.Table(Chapters);
    const SampleTable& sections = server.Table("training_section");
    const int before = rows.Int(chapterID, "unlock_chapter_id");
    const int section = rows.Int(chapterID, "belong_section_id");
    const Ref<TrialFieldChapterChallengeData> count = used.Get(chapterID);
    // An entry is made by a chapter's first victory and stays, so its presence is what tells that
    // the chapter was won. The isFinished flag cannot serve here, as each collection of a lower
    // level sets it back to false. A section without a row asks for no level, and a missing count
    // means no challenge used.
    return (progress.ContainsKey(chapterID) || before == -1 || progress.ContainsKey(before)) &&
           (!sections.HasRow(section) || sections.Int(section, "unlock_lv") <= server.player->baseInfo->level) &&
           (!count || count->ChallengeNumber < rows.Int(chapterID, "frequency"));
}

Ref<TrialFieldFightData> TrialFieldAnswers::Fight(int chapterID) {
    auto answer = New<TrialFieldFightData>();
    const SampleTable& rows = server.Table(Chapters);
    // Each refusal returns the answer without its success flag and before anything is counted, so
    // a refused fight costs no challenge.
    if (!rows.HasRow(chapterID) || !Open(chapterID))
        return answer;
    const auto battles = server.Get<BattleAnswers>();
    const int stage = rows.Int(chapterID, "stage_ID");
    const PlayerTeam team = battles->Team(team::TeamMapType::ShiLianZhanChang);
    if (team.refusal != TeamRefusal::None || !battles->HasStage(stage))
        return answer;
    // The scaling is read before the victory is recorded, so a chapter's first fight has no entry
    // yet and goes unscaled.
    const StageFight fight = battles->FightStage(team, stage, battle::PlaceSceneType::SLZC, Scale(chapterID));
    answer->fightData = fight.record;
    answer->isScucess = true;
    answer->stageDrops = fight.drops;
    // A first victory makes the entry at level 0, whose reward is the initial one. Winning again
    // before collecting changes nothing, so victories do not pile up rewards.
    if (fight.won) {
        if (const Ref<TrialFieldChapterData> held = progress.Get(chapterID))
            held->isFinished = true;
        else
            progress.Set(chapterID, Progress(chapterID, 0, true, false));
    }
    Ref<TrialFieldChapterChallengeData> count = used.Get(chapterID);
    if (!count) {
        count = New<TrialFieldChapterChallengeData>();
        count->ID = chapterID;
        used.Set(chapterID, count);
    }
    // The challenge is counted for a defeat as well as for a victory.
    ++count->ChallengeNumber;
    gate.Push(ITrialFieldClient::ResetChallengeNumber, chapterID, count->ChallengeNumber);
    return answer;
}

bool TrialFieldAnswers::Collect(int chapterID) {
    const Ref<TrialFieldChapterData> held = progress.Get(chapterID);
    const SampleTable& rows = server.Table(Chapters);
    // A level is collected once: it must be finished, and isFetch closes the chapter for good
    // after its last level.
    if (!held || !held->isFinished || held->isFetch || !rows.HasRow(chapterID))
        return false;
    // The column is chosen by the level before it is raised: level 0 pays initReward, level 2 pays
    // reward2.
    const std::string column = held->level == 0 ? std::string("initReward") : Format("reward{0}", held->level);
    const Ref<RewardAnswers> rewards = server.Get<RewardAnswers>();
    const List<Reward> given = rewards->RewardsAtTurn(rows.Int(chapterID, column));
    // Weighed before granting, so a full bag leaves the reward waiting and the chapter as it was.
    if (!rewards->Fits(given))
        return false;
    rewards->Grant(given);
    // With three reward columns, collecting at levels 0, 1 and 2 moves on to the next level, which
    // must be won anew; collecting at level 3 keeps the level and sets isFetch.
    if (held->level >= LevelCount()) {
        held->isFetch = true;
    } else {
        ++held->level;
        held->isFinished = false;
    }
    return true;
}

} // namespace game::standin

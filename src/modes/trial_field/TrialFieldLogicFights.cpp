// The browser's answers, the row lookups, and the fight and reward requests of the trial field.

#include "battle/replay/api/BattleRoundTrip.h"
#include "modes/challenge/api/ChallengeCommonPublicPlugin.h"
#include "modes/challenge/api/Windows.h"
#include "modes/trial_field/TrialFieldLogic.h"
#include "records/battle/record/PlaceFightData.h"
#include "records/trial_field/Remote.h"
#include "ui/windows/UIMgr.h"

namespace game::trial_field {
namespace {

using challenge::ChallengeCommonPublicPlugin;
using challenge::ChallengeCommonTemplate;
using challenge::eChallengeTab;
// Picks the trial field's rows and lock rules in the browser's shared lookups, and is stamped on
// the window data when the browser reopens.
constexpr auto Training = challenge::eChallengeCommonFightType::Training;

} // namespace

// True as soon as one child is open, so a piece or section opens with its first open child. A node
// without children stays locked, and without a browser the first child counts as open.
bool TrialFieldLogic::IsChildUnlocked(const Ref<ChallengeCommonTemplate>& node) const {
    // Through the browser, so that a super player's override reaches every level.
    const auto browser = FindPlayerLogic<challenge::IChallengeCommonLogic>();
    for (const Ref<ChallengeCommonTemplate>& child : node->Children())
        if (!browser || !browser->IsLock(Training, child))
            return true;
    return false;
}

// Chapters decide the answer and the upper tabs derive theirs from their children, so the walk
// from piece to section ends at the chapters. A null node, an unknown chapter row and an
// unexpected tab all count as locked.
bool TrialFieldLogic::IsLock(const Ref<ChallengeCommonTemplate>& node) {
    if (!node)
        return true;
    switch (node->tab) {
    case eChallengeTab::Chapter: {
        if (GetChapterData(node->id))
            return false;
        const Ref<challenge::IChallengeChapter> row =
            ChallengeCommonPublicPlugin::singleton()->GetChapterTemplate(Training, node->id);
        if (!row)
            return true;
        // Only -1 means no prerequisite.
        if (row->I_unlock_chapter_id() == -1)
            return false;
        // Progress on the earlier chapter is enough; its current level need not be won. A chapter
        // whose prerequisite was beaten at level 0 therefore stays open while that one climbs.
        return !GetChapterData(row->I_unlock_chapter_id());
    }
    case eChallengeTab::Section: {
        const Ref<challenge::IChallengeSection> row =
            ChallengeCommonPublicPlugin::singleton()->GetSectionTemplate(Training, node->id);
        // With an unlock level of 30, a player at 29 is stopped here, while one at 30 still needs
        // an open chapter below.
        if (row && baseInfo()->level < row->I_unlock_lv())
            return true;
        return !IsChildUnlocked(node);
    }
    case eChallengeTab::Piece:
        return !IsChildUnlocked(node);
    default:
        return true;
    }
}

// True only at the top level: with three level groups the levels run from 0 to 3, and a chapter
// won at level 2 is not finished yet. The tab is not checked, so the node must be a chapter, as
// its id is looked up as a chapter id.
bool TrialFieldLogic::IsFinished(const Ref<ChallengeCommonTemplate>& node) {
    if (!node)
        return false;
    const Ref<TrialFieldChapterData> data = GetChapterData(node->id);
    const Ref<training_chapter_ITEM> row = training_chapter_Table::Find(node->id);
    return data && row && data->isFinished && data->level == row->LevelGroups.Count();
}

// Needs both flags, and OnFetched sets isFetch only at the top level, so a collection below it
// does not grey the chapter there. The list is empty until the first data arrives.
List<int> TrialFieldLogic::GrayRewardGridChapters() {
    List<int> grey;
    if (TrialFiledData)
        for (const auto& [id, progress] : *TrialFiledData)
            if (progress && progress->isFinished && progress->isFetch)
                grey.Add(id);
    return grey;
}

Ref<challenge::IChallengePiece> TrialFieldLogic::GetPieceTemplate(int id) const {
    return training_piece_Table::Find(id);
}

Ref<challenge::IChallengeSPiece> TrialFieldLogic::GetPieceSTemplate(int id) const {
    return training_piece_s_Table::Find(id);
}

Ref<challenge::IChallengeSection> TrialFieldLogic::GetSectionTemplate(int id) const {
    return training_section_Table::Find(id);
}

Ref<challenge::IChallengeSSection> TrialFieldLogic::GetSectionSTemplate(int id) const {
    return training_section_s_Table::Find(id);
}

Ref<challenge::IChallengeChapter> TrialFieldLogic::GetChapterTemplate(int id) const {
    if (const Ref<TrialFieldChapterItemData> stored = ChallengeChaptersDic.Get(id))
        return stored;
    // A chapter without progress still needs a wrapper, since IsLock and the lock tips read its
    // prerequisite and stage from it.
    if (const Ref<training_chapter_ITEM> row = training_chapter_Table::Find(id))
        return New<TrialFieldChapterItemData>(row, nullptr);
    return nullptr;
}

// The rows are checked before the request, so an unknown chapter or section never reaches the
// server. The reply already holds the outcome; the battle scene afterwards only replays it.
Task<> TrialFieldLogic::C_StartFight(int resChapterID) {
    if (!TrialFiledData)
        co_return;
    const Ref<training_chapter_ITEM> row = training_chapter_Table::Find(resChapterID);
    if (!row) {
        LogError("chapterItem is null,id:{0}", resChapterID);
        co_return;
    }
    if (!training_section_Table::Find(row->belong_section_id)) {
        LogError("sectionItem is null,sectionID:{0},chapterID:{1}", row->belong_section_id, resChapterID);
        co_return;
    }
    const Ref<TrialFieldFightData> result = co_await SendAsync(ITrialFieldServer::StartFight, resChapterID);
    if (!result) {
        LogError("TrialFieldServer.v.StartFight,result is null,id:{0}", resChapterID);
        co_return;
    }
    fightChapterID = resChapterID;
    // Progress is marked before the replay starts, so whatever reads it meanwhile already sees the
    // win.
    if (result->isScucess && result->fightData && result->fightData->winCamp == battle::FightResult::Victory)
        MarkVictory(resChapterID, row);
    currentFightData = result->fightData;
    // The result window gets an empty set instead of null when nothing dropped.
    currentDrops = result->stageDrops ? result->stageDrops : New<RewardSet>();
    // Without a record there is nothing to replay, and no handler may wait for another mode's battle.
    if (currentFightData) {
        GetPlayerLogic<replay::IBattleClientLogic>()->InBattleScene(currentFightData);
        EnterBattle();
    }
    UpdateSectionRedPointDic();
}

// A repeated win only sets the flag and leaves the level alone, since OnFetched is what raises it.
// A first win creates progress at level 0 and stores the wrapper around the same object, so later
// changes show through both dictionaries.
void TrialFieldLogic::MarkVictory(int chapterID, const Ref<training_chapter_ITEM>& row) {
    if (const Ref<TrialFieldChapterData> progress = GetChapterData(chapterID)) {
        progress->isFinished = true;
        return;
    }
    auto progress = New<TrialFieldChapterData>();
    progress->ID = chapterID;
    progress->level = 0;
    progress->isFinished = true;
    progress->isFetch = false;
    TrialFiledData->Set(chapterID, progress);
    ChallengeChaptersDic.Set(chapterID, New<TrialFieldChapterItemData>(row, progress));
}

void TrialFieldLogic::EnterBattle() {
    // Ends an earlier round trip first, so two sets of handlers never answer one battle.
    LeaveBattle();
    battleTrip = replay::BattleRoundTrip::Listen(
        GetPlayerLogic<replay::IBattleClientLogic>(), this,
        replay::RoundTripSteps::Of<&TrialFieldLogic::OnBattleOver, &TrialFieldLogic::ReopenBrowser>(
            this, battle::PlaceSceneType::SLZC, replay::ReopenAt::LoadEndTask));
}

void TrialFieldLogic::LeaveBattle() {
    // The member is emptied before Stop runs, so a second call finds nothing to stop.
    if (const Ref<replay::BattleRoundTrip> trip = std::exchange(battleTrip, nullptr))
        trip->Stop();
}

void TrialFieldLogic::OnBattleOver() {
    GetPlayerLogic<replay::IBattleClientLogic>()->ShowBattleOverUI(currentFightData, currentDrops);
}

Task<> TrialFieldLogic::ReopenBrowser() {
    auto data = New<challenge::ChallengeCommonWindowData>();
    data->fightType = Training;
    // The chapter kept by C_StartFight brings the browser back to the one just fought.
    data->chapterID = fightChapterID;
    co_await UIMgr::singleton()->OpenAsync(challenge::ChallengeCommonName, data);
}

void TrialFieldLogic::C_GetReward(int chapterID) {
    if (!TrialFiledData)
        return;
    if (!training_chapter_Table::Find(chapterID)) {
        LogError("TrailFieldLogic-FetchReward-chapterItem is null");
        return;
    }
    if (!IsCanFetch(GetChapterData(chapterID)))
        return;
    SendR(ITrialFieldServer::FetchReward, chapterID).SetCallback(Bind(this, [this, chapterID](bool ok, bool answer) {
        OnFetched(chapterID, ok, answer);
    }));
}

// Below the top level a collection raises the level and clears both flags, so the chapter must be
// won again; at the top it only marks the reward as taken. With three groups, collecting at level
// 1 leads to an unwon level 2, and collecting at level 3 stays there. Progress is looked up anew
// because the reply comes later.
void TrialFieldLogic::OnFetched(int chapterID, bool ok, bool answer) {
    const Ref<TrialFieldChapterData> progress = GetChapterData(chapterID);
    const Ref<training_chapter_ITEM> row = training_chapter_Table::Find(chapterID);
    if (!ok || !answer || !progress || !row)
        return;
    if (progress->level == row->LevelGroups.Count()) {
        progress->isFetch = true;
    } else {
        ++progress->level;
        progress->isFetch = false;
        progress->isFinished = false;
    }
    // Counters are refreshed before the events, so listeners read the new state.
    UpdateSectionRedPointDic();
    FetchRewardScussess.Raise(chapterID);
    OnGrayChaptersUpdate.Raise();
}

} // namespace game::trial_field

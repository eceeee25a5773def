/*
 * Holds the player's trial field progress and challenge counts, and feeds them with the table rows
 * to the shared challenge browser. The server pushes fill the two dictionaries; the getters answer
 * from them and give null where there is no record. OnLogin joins the progress stored by then with
 * the chapter rows and registers the piece, section and chapter tree. The red points come from
 * SectionRedPointDic, which is worked out when the full data arrives.
 */
#include "modes/trial_field/TrialFieldLogic.h"

#include "battle/replay/api/IBattleClientLogic.h"
#include "modes/challenge/api/ChallengeCommonPublicPlugin.h"
#include "modes/challenge/api/Windows.h"
#include "records/battle/record/PlaceFightData.h"
#include "records/trial_field/Remote.h"
#include "social/guide/api/GuideManager.h"
#include "ui/red_points/RedPointManager.h"
#include "ui/scenes/SceneBase.h"
#include "ui/windows/UIMgr.h"

namespace game::trial_field {
namespace {

using challenge::ChallengeCommonPublicPlugin;
using challenge::ChallengeCommonTemplate;
using challenge::eChallengeTab;
constexpr auto Training = challenge::eChallengeCommonFightType::Training;

} // namespace

void TrialFieldLogic::BindPushes(PushTable& pushes) {
    pushes.On<&TrialFieldLogic::SetAllInitData>(ITrialFieldClient::SetAllInitData);
    pushes.On<&TrialFieldLogic::ResetChallengeNumber>(ITrialFieldClient::ResetChallengeNumber);
    pushes.On<&TrialFieldLogic::ResetAllChallengeNumber>(ITrialFieldClient::ResetAllChallengeNumber);
}

void TrialFieldLogic::Load() {
    const Ref<RedPointManager> points = RedPointManager::singion();
    const Ref<training_section_Table> sections = training_section_Table::singleton();
    if (!points || !sections)
        return;
    // The parent reports no count of its own; the sections below it supply theirs through
    // GetRedPoint.
    points->AddRedData(PointType::TrialFieldChapterItem, this, [] { return 0; });
    // The children are 1 to the number of sections, which are numbered from 1 without gaps.
    for (int id = 1; id <= sections->items().Count(); ++id)
        points->AddRedChildData(PointType::TrialFieldChapterItem, id, false, this,
                                [this, id] { return GetRedPoint(id); });
}

void TrialFieldLogic::OnStart() {
    if (const auto browser = FindPlayerLogic<challenge::IChallengeCommonLogic>())
        browser->RegisterGetDataInterface(Training, this);
}

void TrialFieldLogic::OnLogin() {
    // Built anew at each login, so no entry of an earlier one remains. Progress whose chapter has
    // no row in the table is skipped.
    ChallengeChaptersDic.Clear();
    if (TrialFiledData)
        for (const auto& [id, progress] : *TrialFiledData)
            if (const Ref<training_chapter_ITEM> row = training_chapter_Table::Find(id))
                ChallengeChaptersDic.Set(id, New<TrialFieldChapterItemData>(row, progress));
    const Ref<ChallengeCommonPublicPlugin> browser = ChallengeCommonPublicPlugin::singleton();
    if (!browser)
        return;
    // Each chapter is registered with its path: chapter 12 of section 3 in piece 1 goes in as 1,
    // 3, 12. A chapter whose section is not in the table has no path and is left out.
    if (const Ref<training_chapter_Table> chapters = training_chapter_Table::singleton())
        for (const Ref<training_chapter_ITEM>& row : chapters->items())
            if (const Ref<training_section_ITEM> section = training_section_Table::Find(row->belong_section_id))
                browser->RegisterTemplates(Training, section->belong_piece_id, section->ID, row->ID);
    // The browser keeps these callbacks, so they hold the logic weakly: they do not keep it alive,
    // and return null once it is gone.
    const Weak<TrialFieldLogic> self = this;
    browser->RegisterPieceTemplates(
        Training, [self](int id) { return self.Lock() ? self.Lock()->GetPieceTemplate(id) : nullptr; },
        [self](int id) { return self.Lock() ? self.Lock()->GetPieceSTemplate(id) : nullptr; });
    browser->RegisterSectionTemplates(
        Training, [self](int id) { return self.Lock() ? self.Lock()->GetSectionTemplate(id) : nullptr; },
        [self](int id) { return self.Lock() ? self.Lock()->GetSectionSTemplate(id) : nullptr; });
    browser->RegisterChapterTemplates(
        Training, [self](int id) { return self.Lock() ? self.Lock()->GetChapterTemplate(id) : nullptr; },
        [self](int id) { return self.Lock() ? self.Lock()->GetChapterSTemplate(id) : nullptr; });
}

// Replaces the progress and the counts as a whole rather than merging them. The red points are
// derived from the progress, so they are updated after it is stored.
void TrialFieldLogic::SetAllInitData(const ChapterProgress& ChaptersFinished, const ChapterChallenges& challenges,
                                     bool IsBubbleOver) {
    TrialFiledData = ChaptersFinished;
    ChaptersChallengeDic = challenges;
    isSystemOpenBubbleOver = IsBubbleOver;
    UpdateSectionRedPointDic();
}

// Sets the count of one chapter to the number sent, without adding to the old one. The dictionary
// and the record are made on demand, so this also works before SetAllInitData.
void TrialFieldLogic::ResetChallengeNumber(int chapterID, int number) {
    if (!ChaptersChallengeDic)
        ChaptersChallengeDic.emplace();
    Ref<TrialFieldChapterChallengeData> record = ChaptersChallengeDic->Get(chapterID);
    if (!record) {
        record = New<TrialFieldChapterChallengeData>();
        record->ID = chapterID;
        ChaptersChallengeDic->Set(chapterID, record);
    }
    record->ChallengeNumber = number;
}

// Drops the count records, so GetChallengeNumberData finds none until the server sends new ones.
// Progress is untouched.
void TrialFieldLogic::ResetAllChallengeNumber() {
    if (ChaptersChallengeDic)
        ChaptersChallengeDic->Clear();
}

Ref<TrialFieldChapterData> TrialFieldLogic::GetChapterData(int id) const {
    return TrialFiledData ? TrialFiledData->Get(id) : nullptr;
}

Ref<TrialFieldChapterChallengeData> TrialFieldLogic::GetChallengeNumberData(int chapterID) const {
    return ChaptersChallengeDic ? ChaptersChallengeDic->Get(chapterID) : nullptr;
}

// The flag belongs to the level the record is at now; for a particular level use
// IsStageLevelFinish.
bool TrialFieldLogic::IsFinish(int trialFieldID) const {
    const Ref<TrialFieldChapterData> data = GetChapterData(trialFieldID);
    return data && data->isFinished;
}

bool TrialFieldLogic::IsFetch(int id) const {
    const Ref<TrialFieldChapterData> data = GetChapterData(id);
    return data && data->isFetch;
}

// True between finishing and collecting the reward; this is also what lights a section's red
// point.
bool TrialFieldLogic::IsCanFetch(const Ref<TrialFieldChapterData>& data) {
    return data && data->isFinished && !data->isFetch;
}

// Levels below the current one count as finished. At level 3, levels 0 to 2 are finished, 3 only
// when isFinished is set, and 4 is not; a chapter without progress has none.
bool TrialFieldLogic::IsStageLevelFinish(int trialFieldID, int level) const {
    const Ref<TrialFieldChapterData> data = GetChapterData(trialFieldID);
    return data && (level < data->level || (level == data->level && data->isFinished));
}

void TrialFieldLogic::RemoveSystemOpenBubble() {
    if (isSystemOpenBubbleOver)
        return;
    // Set before the server is told, so later calls return early and the message is sent once.
    isSystemOpenBubbleOver = true;
    if (const Ref<guide::GuideManager> guides = guide::GuideManager::singleton())
        guides->RemoveGuideBubble(guide::GuideEnum::BubbleType::TrialField_Open);
    SendR(ITrialFieldServer::RemoveBubble);
}

int TrialFieldLogic::GetRedPoint(int section) const {
    return SectionRedPointDic.Get(section);
}

// Every section goes back to 0 first, so one whose rewards have all been collected loses its mark.
// The value is a flag, not a count: three chapters with a reward waiting still give 1.
void TrialFieldLogic::UpdateSectionRedPointDic() {
    if (const Ref<training_section_Table> sections = training_section_Table::singleton())
        for (const Ref<training_section_ITEM>& row : sections->items())
            SectionRedPointDic.Set(row->ID, 0);
    if (!TrialFiledData)
        return;
    for (const auto& [id, progress] : *TrialFiledData)
        if (IsCanFetch(progress))
            if (const Ref<training_chapter_ITEM> row = training_chapter_Table::Find(id))
                SectionRedPointDic.Set(row->belong_section_id, 1);
}

} // namespace game::trial_field

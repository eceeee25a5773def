/*
 * Fills one section entry of the challenge browser and explains on request why the section is
 * locked. Names and unlock conditions come from the browser's shared lookups, while the finished
 * count comes from asking the trial field logic about each child chapter. The entry keeps no state
 * of its own beyond its labels, so it has to be filled again to show new progress.
 */
#include "modes/trial_field/ui/TrialFieldSectionItemUI.h"

#include "engine/canvas/text/Label.h"
#include "modes/challenge/api/ChallengeCommonPublicPlugin.h"
#include "modes/trial_field/TrialFieldLogic.h"
#include "shell/player/Player.h"
#include "tables/TableMgr.h"
#include "tables/rows/stages/stage_ITEM.h"
#include "ui/messages/MessageBoxMgr.h"

namespace game::trial_field {
namespace {

// Text ids; this one is filled with the number of chapters in the section.
constexpr int ChaptersTotal = 1436;
constexpr int AllFinished = 1438;
constexpr int NotAllFinished = 1439;
constexpr int NeedsLevelMsg = 801;
constexpr int NeedsStageMsg = 803;
constexpr auto Training = challenge::eChallengeCommonFightType::Training;

} // namespace

void TrialFieldSectionItemUI::Describe(Class<TrialFieldSectionItemUI>& c) {
    c.Base<UIItemWidget>();
    c.Field<&TrialFieldSectionItemUI::indexText>();
    c.Field<&TrialFieldSectionItemUI::nameTxt>();
    c.Field<&TrialFieldSectionItemUI::totalText>();
    c.Field<&TrialFieldSectionItemUI::numText>();
    c.Field<&TrialFieldSectionItemUI::isfinsh>();
}

// The callback is left unnamed because a section entry has nothing to report back.
void TrialFieldSectionItemUI::InitUI(const Ref<challenge::ChallengeCommonTemplate>& data,
                                     Action<const Ref<challenge::ChallengeCommonTemplate>&>) {
    if (!data)
        return;
    SetText(indexText, data->IndexStartByOne());
    if (const auto text = challenge::ChallengeCommonPublicPlugin::singleton()->GetSectionSTemplate(Training, data->id))
        SetText(nameTxt, text->I_section_name());
    const Ref<ITrialFieldLogic> logic = GetPlayerLogic<ITrialFieldLogic>();
    const List<Ref<challenge::ChallengeCommonTemplate>>& chapters = data->Children();
    int finished = 0;
    // Counts chapters won at their top level only. Of four chapters with one at the top and three
    // still climbing, the entry shows 1 and the NotAllFinished text.
    for (const Ref<challenge::ChallengeCommonTemplate>& chapter : chapters)
        finished += logic->IsFinished(chapter) ? 1 : 0;
    SetText(numText, finished);
    SetText(totalText, ClientText(ChaptersTotal, chapters.Count()));
    SetText(isfinsh, ClientText(finished == chapters.Count() ? AllFinished : NotAllFinished));
}

// Names one obstacle at a time, the player level before the earlier stage, in the order IsLock
// tests them.
void TrialFieldSectionItemUI::ShowLockTips(const Ref<challenge::ChallengeCommonTemplate>& data) {
    if (!data)
        return;
    const Ref<challenge::ChallengeCommonPublicPlugin> browser = challenge::ChallengeCommonPublicPlugin::singleton();
    const Ref<challenge::IChallengeSection> row = browser->GetSectionTemplate(Training, data->id);
    if (!row)
        return;
    if (Player::Me()->baseInfo()->level < row->I_unlock_lv()) {
        ShowTip(NeedsLevelMsg, row->I_unlock_lv());
        return;
    }
    if (data->Children().IsEmpty())
        return;
    // The first chapter stands for the section: the tip names the stage of the chapter that must
    // be won before it. If that prerequisite has no row, no tip appears.
    const Ref<challenge::IChallengeChapter> first = browser->GetChapterTemplate(Training, data->Children()[0]->id);
    const Ref<challenge::IChallengeChapter> before =
        first ? browser->GetChapterTemplate(Training, first->I_unlock_chapter_id()) : nullptr;
    if (!before)
        return;
    if (const Ref<stage_s_ITEM> stage = TableMgr::singleton()->_StageS->GetItemByID(before->I_stage_ID()))
        ShowTip(NeedsStageMsg, stage->name);
}

} // namespace game::trial_field

/*
 * Shows one chapter of the trial field and leads the player from it into a fight or a reward.
 * InitUI fills the entry from the table rows and the logic's progress, and remembers the chapter,
 * the lock and the callback that the later button handlers rely on. A fight goes through the
 * preview window, whose start action sends the request to the logic. A reward goes to the logic
 * too, but the entry changes its buttons only after the reward windows have closed and the collect
 * effect has played.
 */
#include "modes/trial_field/ui/TrialFieldStageItemUI.h"

#include "base/Format.h"
#include "battle/team/api/ITeamLogic.h"
#include "economy/reward/api/IRewardLogic.h"
#include "engine/canvas/graphics/Image.h"
#include "engine/canvas/text/Label.h"
#include "engine/scene/Routine.h"
#include "heroes/hero/api/IHeroLogic.h"
#include "modes/challenge/api/ChallengeCommonPublicPlugin.h"
#include "modes/challenge/api/IChallengeCommonLogic.h"
#include "modes/trial_field/TrialFieldLogic.h"
#include "records/battle/record/BattleSetup.h"
#include "shell/player/Player.h"
#include "tables/TableMgr.h"
#include "tables/rows/stages/stage_ITEM.h"
#include "ui/ColorUtils.h"
#include "ui/effects/UIEffect.h"
#include "ui/effects/UIEffectMgr.h"
#include "ui/messages/MessageBoxMgr.h"
#include "ui/pictures/UIResourceMgr.h"
#include "ui/widgets/buttons/AButton.h"
#include "ui/widgets/text/MillionText.h"

namespace game::trial_field {
namespace {

// Filled with the section number and then the chapter number, both counted from one.
constexpr int StagePlace = 1431;
constexpr int NeedsStageMsg = 803;
// Takes the level first and the stage name second, unlike NeedsStageMsg, which takes only a name.
constexpr int NeedsLevelMsg = 804;
constexpr const char* TooStrong = "#ff6666";
constexpr Color CountLeft{1, 1, 1, 1};
constexpr Color NoneLeft{1, 0.4f, 0.4f, 1};
constexpr auto Training = challenge::eChallengeCommonFightType::Training;
/// The frame of a chapter in the browser, found by the name of its template.
constexpr const char* ChapterFrameName = "ChapterUIItem";
// Looked up below the chapter frame by GreyRewards; if either name changes in the template, the
// greying stops without an error.
constexpr const char* ChapterRewardsName = "RewardContent";

Ref<stage_ITEM> StageRow(int id) {
    return TableMgr::singleton()->_Stage->GetItemByID(id);
}

Ref<stage_s_ITEM> StageText(int id) {
    return TableMgr::singleton()->_StageS->GetItemByID(id);
}

/// The tier picture of a level; none from level 4 on.
const char* TierPicture(const Ref<TrialFieldChapterData>& progress) {
    // Missing progress counts as level 0, so a chapter never won shows the first tier.
    switch (progress ? progress->level : 0) {
    case 0:
        return "lvseputong";
    case 1:
        return "lansejingying";
    case 2:
        return "ziseshishi";
    case 3:
        return "huangsechuanshuo";
    default:
        return nullptr;
    }
}

// The table holds the property as a plain number, so it is cast to the enum that keys the scales.
void AddScale(Dict<battle::ProType, double>& scale, int type, float value) {
    scale.Set(static_cast<battle::ProType>(type), value);
}

} // namespace

void TrialFieldStageItemUI::Describe(Class<TrialFieldStageItemUI>& c) {
    c.Base<UIItemWidget>();
    c.Field<&TrialFieldStageItemUI::IndexText>();
    c.Field<&TrialFieldStageItemUI::clearObj>();
    c.Field<&TrialFieldStageItemUI::NameText>();
    c.Field<&TrialFieldStageItemUI::BattleText>();
    c.Field<&TrialFieldStageItemUI::rewardBtn>();
    c.Field<&TrialFieldStageItemUI::battleBtn>();
    c.Field<&TrialFieldStageItemUI::battleAbtn>();
    c.Field<&TrialFieldStageItemUI::qualityImg>();
    c.Field<&TrialFieldStageItemUI::QualityEffectRoot>();
    c.Field<&TrialFieldStageItemUI::leftChallengeNumberTxt>();
    c.Field<&TrialFieldStageItemUI::MaxChallengeNumberTxt>();
    c.Method<&TrialFieldStageItemUI::EnerBattleView>();
    c.Method<&TrialFieldStageItemUI::FetchReward>();
}

// The template and chapter id are stored before the row check, so they are set even when the rest
// is skipped. The lock must be known before ShowButtons, which reads it to style the fight button.
void TrialFieldStageItemUI::InitUI(const Ref<challenge::ChallengeCommonTemplate>& data,
                                   Action<const Ref<challenge::ChallengeCommonTemplate>&> action) {
    getRewardSuc = std::move(action);
    template_ = data;
    chapterID = data ? data->id : 0;
    node()->SetName(Format("Stage{0}", chapterID));
    const Ref<training_chapter_ITEM> row = training_chapter_Table::Find(chapterID);
    if (!row) {
        MyLog::LogError("chapterm is null,id:{0}", chapterID);
        return;
    }
    SetText(MaxChallengeNumberTxt, row->ChallengeNumber);
    const Ref<stage_ITEM> stage = StageRow(row->stage_ID);
    const Ref<stage_s_ITEM> stageText = StageText(row->stage_ID);
    if (stage && stageText) {
        Ref<challenge::ChallengeCommonTemplate> section;
        // Minus one in place of a chapter id asks for the section's own node, whose position
        // supplies the first number. The third chapter of section 2 passes 2 and 3 to the text.
        // Both the return value and the node are checked before use.
        if (const Ref<training_section_ITEM> sectionRow = training_section_Table::Find(row->belong_section_id);
            sectionRow &&
            challenge::ChallengeCommonPublicPlugin::singleton()->GetChallengeCommomTemplate(
                Training, sectionRow->belong_piece_id, sectionRow->ID, -1, section) &&
            section)
            SetText(IndexText, ClientText(StagePlace, section->IndexStartByOne(), data->IndexStartByOne()));
        SetText(NameText, stageText->name);
        std::string value = MillionText::GetMillionValue(stage->battlevalue);
        // Only a strictly weaker team colours the value; at equal strength it stays plain.
        if (GetPlayerLogic<hero::IHeroLogic>()->TeamMaxBattleValue() < stage->battlevalue)
            value = ColorUtils::GetColorContent(value, TooStrong);
        SetText(BattleText, value);
    }
    isLocked = GetPlayerLogic<challenge::IChallengeCommonLogic>()->IsLock(Training, data);
    const Ref<ITrialFieldLogic> logic = GetPlayerLogic<ITrialFieldLogic>();
    const bool finished = logic->IsFinish(chapterID);
    const bool fetched = logic->IsFetch(chapterID);
    // The mark needs the top level won and its reward collected; a win at a lower level does not
    // show it.
    SetActive(clearObj, logic->IsFinished(data) && fetched);
    ShowButtons(finished, fetched);
    ShowChallengesLeft(row->ChallengeNumber);
    SetQuality();
}

// Reward and fight buttons take turns. A won but uncollected chapter offers only the reward, so it
// has to be collected before the next fight, and the other two states offer only the fight.
void TrialFieldStageItemUI::ShowButtons(bool finished, bool fetched) {
    if (finished && fetched) {
        SetActive(rewardBtn, false);
        SetActive(battleBtn, true);
        if (node()->activeInTree())
            StartRoutine(GreyRewards());
    } else if (finished) {
        SetActive(rewardBtn, true);
        SetActive(battleBtn, false);
    } else {
        SetActive(rewardBtn, false);
        SetActive(battleBtn, true);
        // A press on a locked chapter is answered in EnerBattleView with the reason for the lock.
        if (battleAbtn)
            battleAbtn->SetShowEnable(!isLocked);
        if (isLocked && battleBtn)
            for (const Ref<Label>& text : battleBtn->GetAllBelow<Label>(Search::All))
                UIEffectMgr::singleton()->ShowGray(text->node(), true);
    }
}

void TrialFieldStageItemUI::ShowChallengesLeft(int allowed) {
    const Ref<TrialFieldChapterChallengeData> used =
        GetPlayerLogic<ITrialFieldLogic>()->GetChallengeNumberData(chapterID);
    // The record counts challenges used, so 5 allowed and 2 used leave 3. No record means none
    // were used. The result is stored even when there is no label to show it.
    nowCount = allowed - (used ? used->ChallengeNumber : 0);
    if (!leftChallengeNumberTxt)
        return;
    SetText(leftChallengeNumberTxt, nowCount);
    if (battleAbtn)
        battleAbtn->SetEnable(nowCount != 0);
    if (battleBtn)
        UIEffectMgr::singleton()->ShowGray(battleBtn, nowCount == 0);
    SetColor(leftChallengeNumberTxt, nowCount != 0 ? CountLeft : NoneLeft);
}

void TrialFieldStageItemUI::SetQuality() {
    if (!qualityImg)
        return;
    const Ref<training_chapter_ITEM> row = training_chapter_Table::Find(chapterID);
    if (!row) {
        MyLog::LogError("training_chapter item is null ,id:{0}", chapterID);
        return;
    }
    // From level 4 on there is no picture, and the image keeps what it showed before.
    if (const char* picture = TierPicture(GetPlayerLogic<ITrialFieldLogic>()->GetChapterData(chapterID)))
        UIResourceMgr::singleton()->LoadLanguageImg(qualityImg, picture);
}

// The prerequisite chapter comes first and ends the search once its stage name is found. The level
// tip is reached only when there is no such chapter or name, and only for a player below the
// stage's level.
void TrialFieldStageItemUI::ShowLockTips(const Ref<challenge::ChallengeCommonTemplate>& data) {
    const Ref<challenge::IChallengeChapter> chapter =
        data ? challenge::ChallengeCommonPublicPlugin::singleton()->GetChapterTemplate(Training, data->id) : nullptr;
    if (!chapter)
        return;
    if (const Ref<challenge::IChallengeChapter> before =
            challenge::ChallengeCommonPublicPlugin::singleton()->GetChapterTemplate(Training,
                                                                                    chapter->I_unlock_chapter_id()))
        if (const Ref<stage_s_ITEM> text = StageText(before->I_stage_ID())) {
            ShowTip(NeedsStageMsg, text->name);
            return;
        }
    const Ref<stage_ITEM> stage = StageRow(chapter->I_stage_ID());
    const Ref<stage_s_ITEM> text = StageText(chapter->I_stage_ID());
    if (stage && text && Player::Me()->baseInfo()->level < stage->lv)
        ShowTip(NeedsLevelMsg, stage->lv, text->name);
}

// Opens the preview after checking the lock, the team and the remaining challenges. Only the lock
// gives the player a tip; a missing team or row is logged, and a used-up count ends silently.
void TrialFieldStageItemUI::EnerBattleView() {
    const Ref<challenge::IChallengeChapter> chapter =
        challenge::ChallengeCommonPublicPlugin::singleton()->GetChapterTemplate(Training, chapterID);
    if (!chapter)
        return;
    if (isLocked) {
        ShowLockTips(template_);
        return;
    }
    const auto teams = GetPlayerLogic<team::ITeamLogic>();
    if (!teams->GetTeam(team::TeamMapType::ShiLianZhanChang)) {
        MyLog::LogError("the team id null,id:{0}", static_cast<int>(team::TeamMapType::ShiLianZhanChang));
        return;
    }
    const Ref<training_chapter_ITEM> row = training_chapter_Table::Find(chapterID);
    if (!row) {
        MyLog::LogError("chapterItem is null,id:{0}", chapterID);
        return;
    }
    const Ref<ITrialFieldLogic> logic = GetPlayerLogic<ITrialFieldLogic>();
    const Ref<TrialFieldChapterChallengeData> used = logic->GetChallengeNumberData(chapterID);
    if ((used ? used->ChallengeNumber : 0) == row->ChallengeNumber)
        return;
    Ref<battle::BattleMonsterProChangeData> scaling;
    const Ref<TrialFieldChapterData> progress = logic->GetChapterData(chapterID);
    // Level 0 is fought with unscaled monsters, so the scaling stays null there.
    if (const int level = progress ? progress->level : 0; level >= 1) {
        if (level > row->LevelGroups.Count()) {
            MyLog::LogError("{0}, level count:{1} > chapterItem.LevelGroups:{2},chapterID:{3}", ClassName(), level,
                            row->LevelGroups.Count(), chapterID);
            return;
        }
        // Groups start at level 1, hence the shift: level 2 reads index 1, and with three groups
        // level 3 reads the last one. The check above keeps the index in range. The first two
        // pairs scale normal monsters, the last two bosses.
        const TrainingLevelGroup& group = row->LevelGroups[level - 1];
        scaling = New<battle::BattleMonsterProChangeData>();
        AddScale(scaling->normalMonsterScalePros, group.monsterKey1, group.wildcardValue1);
        AddScale(scaling->normalMonsterScalePros, group.monsterKey2, group.wildcardValue2);
        AddScale(scaling->bossMonsterScalePros, group.BossKey3, group.wildcardValue3);
        AddScale(scaling->bossMonsterScalePros, group.BossKey4, group.wildcardValue4);
    }
    previewLogic = New<TrialFieldBattlePreviewLogic>(team::TeamMapType::ShiLianZhanChang, chapter->I_stage_ID(), false,
                                                     team::HeroProValues{}, true);
    previewLogic->SetMonsterSkillChangeData(scaling);
    // Set before the window opens, because the preview's StartFight does nothing while the action
    // is empty.
    previewLogic->starFightAction = Bind<&TrialFieldStageItemUI::StartBattle>(this);
    teams->OpenBattlePreview(previewLogic);
}

void TrialFieldStageItemUI::StartBattle() {
    // The returned task is not awaited; the logic carries on with the replay and reopens the
    // browser itself.
    GetPlayerLogic<ITrialFieldLogic>()->C_StartFight(chapterID);
}

void TrialFieldStageItemUI::FetchReward() {
    // Subscribes before the request goes out, so the closing of the reward windows cannot be
    // missed.
    GetPlayerLogic<reward::IRewardLogic>()->onAllRewardShowCloseEvent.Add<&TrialFieldStageItemUI::OnCloseRewardUI>(
        this);
    GetPlayerLogic<ITrialFieldLogic>()->C_GetReward(chapterID);
}

void TrialFieldStageItemUI::OnCloseRewardUI() {
    // Unsubscribes at once, so that rewards closed later for other reasons do not run this again.
    GetPlayerLogic<reward::IRewardLogic>()->onAllRewardShowCloseEvent.Remove<&TrialFieldStageItemUI::OnCloseRewardUI>(
        this);
    // The effect is created at the first collection and reused afterwards. Without a root or an
    // effect the buttons change immediately instead of after the shine.
    if (QualityEffectRoot && !qualityEffect)
        qualityEffect = UIEffectMgr::singleton()->CreateEffect(CollectEffect, QualityEffectRoot);
    if (!QualityEffectRoot || !qualityEffect) {
        AfterCollect();
        return;
    }
    StartRoutine(CollectShine());
}

Routine TrialFieldStageItemUI::CollectShine() {
    // Switching off and on again restarts an effect left over from an earlier collection.
    qualityEffect->node()->SetActive(false);
    qualityEffect->node()->SetActive(true);
    co_await Seconds(CollectEffectSeconds);
    AfterCollect();
}

void TrialFieldStageItemUI::AfterCollect() {
    // The entry may have been destroyed while the effect played, so nothing of it is touched
    // before this check.
    if (hasDestroy())
        return;
    if (qualityEffect)
        qualityEffect->node()->SetActive(false);
    SetActive(rewardBtn, false);
    if (node()->activeInTree())
        StartRoutine(GreyRewards());
    SetActive(battleBtn, true);
    // Called last, when the entry's own buttons are already switched, so the receiver finds it
    // finished.
    if (getRewardSuc)
        getRewardSuc(template_);
}

// Waits two frames, then climbs from the entry to the nearest node with the frame's name and greys
// the rewards below it. The rewards hang under that frame, not under this entry. The climb stops
// at the first match even if it has no rewards, and nothing happens when no ancestor matches.
Routine TrialFieldStageItemUI::GreyRewards() {
    co_await NextFrame();
    co_await NextFrame();
    // Two frames have passed, and the entry may be gone by now.
    if (hasDestroy())
        co_return;
    for (Ref<Node> at = node(); at; at = at->parent())
        if (at->name() == ChapterFrameName) {
            if (const Ref<Node> rewards = at->Find(ChapterRewardsName))
                UIEffectMgr::singleton()->ShowGray(rewards, true);
            co_return;
        }
}

} // namespace game::trial_field

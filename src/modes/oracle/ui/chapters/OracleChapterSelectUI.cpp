/*
 * Lets the player pick a chapter, see its rewards and go on to the team editor, and shows the
 * result when a run is over. The select window turns each table row into an OracleChapterItemData,
 * which feeds the entry in the list and, after a click, the preview panel. The preview's challenge
 * button opens the editor and then the team window above it. Stars and open chapters come from the
 * logic's throughStages. The closing window reads the finished run, forgets it and leads back to
 * the selection.
 */
#include "modes/oracle/ui/chapters/OracleChapterSelectUI.h"

#include "base/Format.h"
#include "base/Text.h"
#include "battle/team/api/ITeamLogic.h"
#include "economy/money/api/IMoneyLogic.h"
#include "economy/money/api/ITopMoneyTitle.h"
#include "economy/profile/api/IPlayerUserLogic.h"
#include "engine/canvas/Clipping.h"
#include "engine/canvas/controls/Button.h"
#include "engine/canvas/graphics/Image.h"
#include "engine/canvas/graphics/Outline.h"
#include "engine/canvas/text/Label.h"
#include "framework/BaseRandom.h"
#include "framework/log/MyLog.h"
#include "modes/oracle/api/IOracleLogic.h"
#include "modes/oracle/api/OracleRules.h"
#include "modes/oracle/api/Windows.h"
#include "modes/oracle/rules/Formwork.h"
#include "modes/oracle/rules/Tables.h"
#include "modes/oracle/rules/Values.h"
#include "modes/oracle/ui/board/OracleStarRewardItem.h"
#include "modes/oracle/ui/board/OracleTeamUI.h"
#include "shell/player/Player.h"
#include "tables/CellLists.h"
#include "tables/TableMgr.h"
#include "tables/rows/battle/MonsterTable.h"
#include "tables/rows/battle/monster_ITEM.h"
#include "tables/rows/heroes/model_ITEM.h"
#include "tables/rows/stages/npcgroup_ITEM.h"
#include "tables/rows/stages/stage_ITEM.h"
#include "tables/values/Value_Table.h"
#include "ui/messages/MessageBoxMgr.h"
#include "ui/red_points/RedPointParent.h"
#include "ui/tweens/UITween.h"
#include "ui/tweens/groups/UINodeChildsTween.h"
#include "ui/widgets/UIItemWidgetCreator.h"
#include "ui/windows/UIMgr.h"

namespace game::oracle {

namespace {

constexpr int TitleText = 151;
constexpr int HelpMessage = 2701;
constexpr int ConditionText = 1473;
constexpr int ClosedChapter = 843;
// A key of the value table, unlike the text keys above: its value is a list of text keys, from
// which NormalTalk draws one.
constexpr int TalkKey = 2801;
constexpr const char* ItemPath = "UI/Oracle/OracleChapterItem";
constexpr const char* PreviewPath = "UI/Oracle/OracleChapterRewardPreviewUI";
constexpr const char* StarRewardPath = "UI/Oracle/OracleStarRewardItem";

// A chapter with no entry in throughStages counts as 0 stars.
int StarsOf(int chapter) {
    const Ref<IOracleLogic> logic = GetPlayerLogic<IOracleLogic>();
    const Ref<OracleStage> stage = logic->throughStages().Get(chapter);
    return stage ? stage->star : 0;
}

} // namespace

void OracleChapterItem::Describe(Class<OracleChapterItem>& c) {
    c.Base<UIItemWidget>();
    c.Field<&OracleChapterItem::nameText>();
    c.Field<&OracleChapterItem::heroImage>();
    c.Field<&OracleChapterItem::starCountTxt>();
    c.Field<&OracleChapterItem::alpha>();
    c.Method<&OracleChapterItem::OnClickBtn>();
}

void OracleChapterItem::Init(const Ref<OracleChapterItemData>& data) {
    // This reference keeps the data alive for as long as the entry shows it. The click handler
    // holds the data only weakly and needs it to be there still.
    oracleChapterItemData = data;
    const Ref<oracle_ITEM> row = oracle_Table::Find(data->id);
    const Ref<oracle_ITEM_s_item> text = oracle_s_Table::Find(data->id);
    if (!row || !text) {
        MyLog::LogError("OracleChapterItem oracle_Table not find id={0}", data->id);
        return;
    }
    OnClickEvent = data->OnClickEvent;
    SetText(nameText, text->name);
    LoadBossImg(data->stageID);
    SetText(starCountTxt, Format("x{0}", StarsOf(data->id)));

    // A closed chapter is drawn faint, its buttons and masks aside.
    const float shown = data->canChallenge ? 1.0f : static_cast<float>(alpha) / 255.0f;
    // alpha counts from 0 to 255, so 51 draws a closed chapter at 0.2. An open chapter is set to
    // 1.
    for (const Ref<Graphic>& graphic : node()->GetAllBelow<Graphic>()) {
        if (graphic->node()->Get<Button>() || graphic->node()->Get<Mask>())
            continue;
        // The colour goes back to white first, as SetAlpha below settles only how faint the
        // graphic is.
        if (graphic->node()->name() == "heroroot_temporary")
            graphic->SetColor(Color{1, 1, 1, 1});
        graphic->SetAlpha(shown);
    }
    for (const Ref<Outline>& outline : node()->GetAllBelow<Outline>())
        outline->SetColor(outline->color().WithAlpha(shown));
    if (const Ref<RedPointParentID> point = node()->GetBelow<RedPointParentID>()) {
        // The type is shared by all chapters; the id ties the point to this chapter's rewards.
        point->SetPointType(RedPointEnum::PointType::OracleReward);
        point->SetID(data->id);
    }
}

// Goes from the stage to its first npc group, through that group's waves in order, to the first
// boss that has a model, and shows that model's head picture. When a step finds nothing, the error
// is logged and the picture stays as it was.
void OracleChapterItem::LoadBossImg(int stageID) {
    if (!heroImage)
        return;
    const Ref<TableMgr> tables = TableMgr::singleton();
    const Ref<stage_ITEM> stage = tables->_Stage->GetItemByID(stageID);
    if (!stage) {
        MyLog::LogError("OracleChapterItem Init stage_ITEM==null, id:{0}", stageID);
        return;
    }
    const int groupId = stage->npcGroups.Count() > 0 ? stage->npcGroups[0]->NpcGroupID : 0;
    const Ref<npcgroup_ITEM> group = tables->_NpcGroup->GetItemByID(groupId);
    if (!group) {
        MyLog::LogError("OracleChapterItem Init npcgroup_ITEM==null, id:{0}", groupId);
        return;
    }
    for (const Ref<NpcIDData>& wave : group->npcIds)
        for (int id : wave->ids) {
            // An id of -1 stands for no monster and is passed over without a lookup.
            if (id == -1)
                continue;
            const Ref<monster_ITEM> monster = tables->_Monster->GetItemByID(id);
            const Ref<model_ITEM> model =
                monster && monster->IsBoss() ? tables->_Model->GetItemByID(monster->model) : nullptr;
            // A boss without a model row does not end the search; a later one may still supply the
            // picture.
            if (model) {
                LoadImage(heroImage, "UI/Dynamic/CardIcon/" + model->headimg);
                return;
            }
        }
    MyLog::LogError("OracleChapterItem not find Boss npcGroups {0}", groupId);
}

void OracleChapterItem::OnClickBtn() {
    if (OnClickEvent)
        OnClickEvent();
}

void OracleChapterRewardPreviewUI::Describe(Class<OracleChapterRewardPreviewUI>& c) {
    c.Base<UIItemWidget>();
    c.Field<&OracleChapterRewardPreviewUI::nameText>();
    c.Field<&OracleChapterRewardPreviewUI::totalStarCountText>();
    c.Field<&OracleChapterRewardPreviewUI::curStarCountText>();
    c.Field<&OracleChapterRewardPreviewUI::conditionText>();
    c.Field<&OracleChapterRewardPreviewUI::noConditionObj>();
    c.Field<&OracleChapterRewardPreviewUI::conditionStarCountText>();
    c.Field<&OracleChapterRewardPreviewUI::rewardRoot>();
    c.Method<&OracleChapterRewardPreviewUI::OnClickCloseBtn>();
    c.Method<&OracleChapterRewardPreviewUI::OnClickChallengeBtn>();
}

void OracleChapterRewardPreviewUI::OnCreate() {
    UIItemWidget::OnCreate();
    // The panel starts hidden and is shown once a chapter is chosen.
    IsShow(false);
}

void OracleChapterRewardPreviewUI::IsShow(bool isShow) {
    node()->SetActive(isShow);
}

void OracleChapterRewardPreviewUI::Refresh(const Ref<OracleChapterItemData>& chapter) {
    // Stored ahead of the lookup, while chapterID changes only when the row exists.
    // OnClickChallengeBtn looks the row up again through data, so a chapter without one is stopped
    // there too.
    data = chapter;
    const Ref<oracle_ITEM> row = oracle_Table::Find(chapter->id);
    if (!row) {
        MyLog::LogError("OracleLogic Refresh id={0} oracle_Table==null", chapter->id);
        return;
    }
    chapterID = chapter->id;
    if (const Ref<oracle_ITEM_s_item> text = oracle_s_Table::Find(chapter->id))
        SetText(nameText, text->name);
    SetText(totalStarCountText, Format("x{0}", row->AllStartCount()));
    SetText(curStarCountText, Format("x{0}", StarsOf(chapter->id)));
    // An unlock_id of -1 shows the sign for no condition, and one of 3 shows the name of chapter 3
    // with the stars it must have. At 0 both are hidden.
    SetActive(noConditionObj, row->unlock_id < 0);
    SetActive(conditionText, row->unlock_id > 0);
    if (row->unlock_id > 0)
        if (const Ref<oracle_ITEM_s_item> unlock = oracle_s_Table::Find(row->unlock_id)) {
            SetText(conditionText, ClientText(ConditionText, unlock->name));
            SetText(conditionStarCountText, Format("x{0}", row->openStarCount));
        }
    if (!rewardRoot)
        return;
    // The panel is reused for each chapter, so the rewards of the one shown before have to go
    // first.
    for (const Ref<Node>& child : rewardRoot->children())
        child->Destroy();
    const Ref<Oracle_star_reward_Table> rewards = Oracle_star_reward_Table::singleton();
    // The result is null when the table is absent or gives no rewards for the chapter, and the
    // root then stays empty.
    if (const auto* byStars = rewards ? rewards->GetAllRewardsByOracleID(chapter->id) : nullptr)
        for (const auto& [stars, reward] : *byStars)
            AddWidget<OracleStarRewardItem>(StarRewardPath, rewardRoot)->SetData(reward);
}

// Each step waits for the one before: the guide team is set, the editor opens, the chapter is
// noted, and the team window receives the editor's view. If the guide team is refused, nothing
// opens.
Task<> OracleChapterRewardPreviewUI::OnClickChallengeBtn() {
    const Ref<IOracleLogic> logic = GetPlayerLogic<IOracleLogic>();
    if (!data || !co_await logic->SetGuideTeam())
        co_return;
    if (!oracle_Table::Find(data->id)) {
        MyLog::LogError("OracleLogic OnClickChallengeBtn id={0} oracle_Table==null", data->id);
        co_return;
    }
    // The reply may come after a relogin took the player away.
    const Ref<team::ITeamLogic> teams = FindPlayerLogic<team::ITeamLogic>();
    if (!teams)
        co_return;
    const Ref<team::ITeamEditView> editor = co_await teams->OpenTeamEditor(Values::Get().teamMapType);
    // Has to be set before the team window opens, because its Challenge reads the chapter from
    // here and not from the window data.
    logic->lastEnterstageID = chapterID;
    const auto teamData = New<OracleTeamUIWindowData>();
    teamData->teamView = editor;
    co_await UIMgr::singleton()->OpenAsync(OracleTeamName, teamData);
}

void OracleChapterSelectUI::Describe(Class<OracleChapterSelectUI>& c) {
    c.Base<View>();
    c.Field<&OracleChapterSelectUI::topMoneyUIRoot>();
    c.Field<&OracleChapterSelectUI::content>();
    c.Field<&OracleChapterSelectUI::talkTxt>();
    c.Field<&OracleChapterSelectUI::playerRoot>();
    c.Field<&OracleChapterSelectUI::playerRiskRoot>();
    c.Field<&OracleChapterSelectUI::OracleChapterRewardPreviewUITransform>();
    c.Field<&OracleChapterSelectUI::txtTime>();
    c.Field<&OracleChapterSelectUI::txtCount>();
    c.Method<&OracleChapterSelectUI::Return>();
}

void OracleChapterSelectUI::CreateImp(const Value& val) {
    View::CreateImp(val);
    CreateImp();
}

void OracleChapterSelectUI::CreateImp() {
    // The preview is created once; if this runs again, the existing one is kept.
    if (OracleChapterRewardPreviewUITransform && !OracleChapterRewardPreviewUI)
        OracleChapterRewardPreviewUI =
            AddWidget<oracle::OracleChapterRewardPreviewUI>(PreviewPath, OracleChapterRewardPreviewUITransform);
    const Ref<OracleChapterSelectData> data = Data<OracleChapterSelectData>();
    // Without window data the id is -1, which Init takes as no chapter to open at the start.
    Init(data ? data->id : -1);
    if (playerRiskRoot)
        GetPlayerLogic<profile::IPlayerUserLogic>()->CreatePlayerRisker(playerRiskRoot);
}

void OracleChapterSelectUI::Init(int id) {
    if (const Ref<money::ITopMoneyTitle> title = GetPlayerLogic<money::IMoneyLogic>()->CreateTopMoneyTitle(
            resources(), topMoneyUIRoot, ClientText(TitleText), [this] { Return(); }))
        title->RegisterRegularHelpBtn(HelpMessage);
    NormalTalk();
    RefreshList();
    // Opens the preview straight away for a chapter named by the caller. A chapter that is still
    // closed is passed over without a message, since the player has not clicked anything.
    if (id >= 1 && OracleChapterRewardPreviewUI)
        if (const Ref<oracle_ITEM> row = oracle_Table::Find(id); row && CheckCanChallenge(id, false)) {
            OracleChapterRewardPreviewUI->IsShow(true);
            OracleChapterRewardPreviewUI->Refresh(GetOracleChapterItemData(row));
        }
    if (playerRoot)
        UIItemWidgetCreator::CreateCardModelByName(playerRoot, resources(), "Radada", "UI/Hero/HeroCardModel");
}

void OracleChapterSelectUI::NormalTalk() {
    if (!talkTxt)
        return;
    const List<int> talks = CommonUtils::SplitArrayInt(TableMgr::singleton()->values->ParseString(TalkKey, ""));
    // With no entries there is no index to draw, so the label keeps its text.
    if (talks.IsEmpty())
        return;
    SetText(talkTxt, ClientText(talks[BaseRandom::Next(0, talks.Count())]));
    // The writing time grows with the text: with a txtCount of 10 and a txtTime of 1, a length of
    // 25 takes 2.5. The cast keeps the division from dropping the fraction.
    UITween::TextWriter(talkTxt, static_cast<float>(Length16(talkTxt->text())) / txtCount * txtTime);
}

void OracleChapterSelectUI::RefreshList() {
    if (!content)
        return;
    // The list is built anew on each call, so the old entries are removed before new ones are
    // added.
    for (const Ref<Node>& child : content->children())
        child->Destroy();
    // A row without formworks gives no data and gets no entry; the other chapters are still
    // listed.
    for (const Ref<oracle_ITEM>& row : oracle_Table::singleton()->items())
        if (const Ref<OracleChapterItemData> data = GetOracleChapterItemData(row)) {
            const Ref<OracleChapterItem> entry = AddWidget<OracleChapterItem>(ItemPath, content);
            entry->node()->SetName(Format("Chapter{0}", row->id));
            entry->Init(data);
        }
    // Run after the loop, when the entries it is to move are all in place.
    if (const Ref<UINodeChildsTween> tween = content->Get<UINodeChildsTween>())
        tween->RunTween();
}

// Builds the data that the list entry and the preview share. Null means that the chapter has no
// formworks.
Ref<OracleChapterItemData> OracleChapterSelectUI::GetOracleChapterItemData(const Ref<oracle_ITEM>& item) {
    if (item->formworkArr.IsEmpty()) {
        MyLog::LogError("OracleChapterSelectUI GetOracleChapterItemData id={0} formworkArr==null", item->id);
        return nullptr;
    }
    const auto data = New<OracleChapterItemData>();
    data->id = item->id;
    // The chapter's last formwork supplies the boss stage, whose picture stands for the whole
    // chapter.
    if (const Ref<Oracle_formwork_item> last = Oracle_formwork_Table::Find(item->formworkArr.Last()))
        data->stageID = last->boss;
    // A snapshot for drawing the entry. The click handler checks again, so stars won in the
    // meantime count.
    data->canChallenge = CheckCanChallenge(item->id, false);
    const int id = item->id;
    // The data owns this handler, so a strong reference back to the data would form a cycle and
    // neither would be released. Hence the weak one, locked on each click.
    data->OnClickEvent = Bind(this, [this, id, weak = Weak<OracleChapterItemData>(data)] {
        const Ref<OracleChapterItemData> chapter = weak.Lock();
        if (!chapter || !CheckCanChallenge(id, true) || !OracleChapterRewardPreviewUI)
            return;
        OracleChapterRewardPreviewUI->AddReturnInstance(true);
        OracleChapterRewardPreviewUI->IsShow(true);
        OracleChapterRewardPreviewUI->Refresh(chapter);
    });
    return data;
}

// Tells whether a chapter may be played; showMsg adds a tip with the reason, for real clicks only.
// A chapter without a row is open to a super player alone.
bool OracleChapterSelectUI::CheckCanChallenge(int chapterID, bool showMsg) {
    const Ref<IOracleLogic> logic = GetPlayerLogic<IOracleLogic>();
    const bool super = GetPlayerLogic<profile::IPlayerUserLogic>()->SuperPlayer();
    const Ref<oracle_ITEM> row = oracle_Table::Find(chapterID);
    if (!row)
        return super;
    const Ref<OracleStage> unlock = logic->throughStages().Get(row->unlock_id);
    // The stars go in as an optional, so that a chapter without a record stays distinct from one
    // recorded with 0 stars.
    if (ChapterOpen(super, row->I_unlock_chapter_id(), row->openStarCount,
                    unlock ? std::optional<int>(unlock->star) : std::nullopt))
        return true;
    // The tip names the chapter to be played first and the stars it needs. Without a text row for
    // that chapter the refusal is silent.
    if (showMsg)
        if (const Ref<oracle_ITEM_s_item> name = oracle_s_Table::Find(row->unlock_id))
            MessageBoxMgr::singleton()->ShowTipMsg(ClosedChapter, name->name, row->openStarCount);
    return false;
}

void OracleChapterSelectUI::Return() {
    UIMgr::singleton()->Close(OracleChapterSelectName);
}

void OracleChallengeOverUI::Describe(Class<OracleChallengeOverUI>& c) {
    c.Base<View>();
    c.Field<&OracleChallengeOverUI::starCountTxt>();
    c.Field<&OracleChallengeOverUI::layerCountTxt>();
    c.Field<&OracleChallengeOverUI::allSignObj>();
    c.Field<&OracleChallengeOverUI::failTitleObj>();
    c.Field<&OracleChallengeOverUI::vectoryTitleObj>();
    c.Method<&OracleChallengeOverUI::OnClickCloseBtn>();
}

// Reads the finished run, which therefore must not be forgotten before this window is created.
// Without a run or its table row the labels and titles stay as the layout has them.
void OracleChallengeOverUI::CreateImp() {
    const Ref<IOracleLogic> logic = GetPlayerLogic<IOracleLogic>();
    const Ref<FightDataTemp> run = logic->serverFightData();
    const Ref<oracle_ITEM> row = run ? oracle_Table::Find(run->currentStage) : nullptr;
    if (!row) {
        MyLog::LogError("OracleChallengeOverUI SetData id={0} oracle_Table==null", run ? run->currentStage : 0);
        return;
    }
    SetText(starCountTxt, Format("x{0}", run->star));
    SetText(layerCountTxt, Format("{0}F", run->maxLayer));
    // The victory title needs every star: of 12, a run with 12 shows it and one with 11 shows the
    // failure title.
    const bool all = run->star >= row->AllStartCount();
    SetActive(allSignObj, all);
    SetActive(vectoryTitleObj, all);
    SetActive(failTitleObj, !all);
}

Task<> OracleChallengeOverUI::OnClickCloseBtn() {
    // The server has ended the run already; nothing is sent.
    GetPlayerLogic<IOracleLogic>()->ForgetRun();
    // The selection is opened and awaited before the board and this window close, so the player is
    // not left without a window in between.
    co_await UIMgr::singleton()->OpenAsync(OracleChapterSelectName);
    UIMgr::singleton()->Close(OracleMainName);
    UIMgr::singleton()->Close(OracleChallengeOverName);
}

} // namespace game::oracle

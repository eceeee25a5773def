/*
 * Implements the small widgets around the team editor: the overlay with each hero's values, the
 * player names, the rename panel, the unlock-level tip and a tip that hides itself. TeamMessageUI
 * builds one TeamHeroMsgUI for each place of the team and passes it the gains that front heroes
 * get from those behind them. TeamRenameUI works across a server call: OpenUI stores the team id,
 * OnEnable fills the input, Confirm checks and sends the name, and Cancle closes the panel and
 * runs the stored callback. The other widgets mostly switch their nodes on and off or pass pointer
 * events to callbacks.
 */
#include "battle/team/ui/editor/TeamEditorWidgets.h"

#include "base/Text.h"
#include "battle/rules/properties/PlaceFightEnum.h"
#include "battle/team/Tables.h"
#include "battle/team/Team.h"
#include "battle/team/Values.h"
#include "battle/team/api/EditorWidgets.h"
#include "battle/team/api/ITeamLogic.h"
#include "battle/team/ui/editor/TeamEditorUI.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/controls/InputField.h"
#include "engine/canvas/graphics/Image.h"
#include "engine/canvas/text/Label.h"
#include "engine/scene/Routine.h"
#include "framework/log/MyLog.h"
#include "records/team/Remote.h"
#include "shell/helpers/words/WordChecks.h"
#include "shell/player/Player.h"
#include "tables/TableMgr.h"
#include "tables/rows/heroes/HeroTable.h"
#include "tables/rows/heroes/HeroTexts.h"
#include "ui/messages/MessageBoxMgr.h"
#include "ui/pictures/UIResourceMgr.h"

namespace game::team {

namespace {

constexpr const char* TeamMsgItemPath = "UI/Team/TeamMsgItem";
constexpr const char* HeroJobFolder = "UI/Dynamic/HeroJob/";

// Texts.
constexpr int NameLimitText = 412;   // at most {0} characters
constexpr int UnlockLevelText = 419; // from level {0}: {1} heroes
constexpr int GainText = 420;        // the gain from the row's back heroes

// Tips.
constexpr int NameTooLongTip = 201;
constexpr int EmptyNameTip = 202;
constexpr int ForbiddenNameTip = 204;

} // namespace

// The hero overlay.

void TeamHeroMsgUI::Describe(Class<TeamHeroMsgUI>& c) {
    c.Base<UIItemWidget>();
    c.Field<&TeamHeroMsgUI::careerImg>();
    c.Field<&TeamHeroMsgUI::nameTxt>();
    c.Field<&TeamHeroMsgUI::battleValue>();
    c.Field<&TeamHeroMsgUI::ad_aTxt>();
    c.Field<&TeamHeroMsgUI::hp_aTxt>();
    c.Field<&TeamHeroMsgUI::ad_addtionTxt>();
    c.Field<&TeamHeroMsgUI::hp_additionTxt>();
    c.Field<&TeamHeroMsgUI::canvasGroup>();
}

// The parameters ad and hp are the gains from the back heroes, already summed by
// TeamMessageUI::Show. An empty place only turns transparent; its item still exists under its
// root.
void TeamHeroMsgUI::SetData(const Ref<hero::HeroBattleDataExt>& ext, double ad, double hp) {
    if (!ext || !ext->dbHero) {
        if (canvasGroup)
            canvasGroup->SetAlpha(0);
        return;
    }
    const int id = ext->dbHero->cardId;
    if (const Ref<hero_ITEM> row = HeroTable::Find(id); row && careerImg)
        StartRoutine(LoadJob(row->job));
    if (const Ref<TableMgr> tables = TableMgr::singleton(); tables && tables->_Heros)
        if (const Ref<Hero_s_Item> texts = tables->_Heros->GetItemByID(id))
            SetText(nameTxt, texts->real_name);
    SetText(battleValue, Format("{0}", ext->battleValue));
    UpdateAddition(ext, ad, hp);
}

// The picture is loaded one frame after SetData, so the manager and the image are checked again
// after the wait. Job 2 loads "herojob_2" from the job folder.
Routine TeamHeroMsgUI::LoadJob(int job) {
    co_await NextFrame();
    if (const Ref<UIResourceMgr> pictures = UIResourceMgr::singleton(); pictures && careerImg)
        pictures->LoadImg_Path(careerImg, "herojob_" + std::to_string(job), HeroJobFolder);
}

void TeamHeroMsgUI::UpdateAddition(const Ref<hero::HeroBattleDataExt>& data, double ad, double hp) {
    using battle::ProType;
    if (!data) {
        SetText(hp_additionTxt, "");
        SetText(ad_addtionTxt, "");
        return;
    }
    // The total includes the gain: attack 100 with ad 20 shows 120 in ad_aTxt and the gain text
    // for 20 in ad_addtionTxt. A gain of 0 empties the gain label, and a hero without the property
    // leaves both labels as they are. Health below works the same way.
    if (const double* attack = data->pros.Find(ProType::Attack)) {
        SetText(ad_aTxt, battle::PlaceFightEnum::GetProValue(ProType::Attack, *attack + ad));
        SetText(ad_addtionTxt,
                ad <= 0 ? "" : ClientText(GainText, battle::PlaceFightEnum::GetProValue(ProType::Attack_Assist, ad)));
    }
    if (const double* health = data->pros.Find(ProType::HP_Max)) {
        SetText(hp_aTxt, battle::PlaceFightEnum::GetProValue(ProType::HP_Max, *health + hp));
        SetText(hp_additionTxt,
                hp <= 0 ? "" : ClientText(GainText, battle::PlaceFightEnum::GetProValue(ProType::HP_Assist, hp)));
    }
}

void TeamMessageUI::Describe(Class<TeamMessageUI>& c) {
    c.Base<UIItemWidget>();
    c.Field<&TeamMessageUI::heroMsgItemRoot>();
}

void TeamMessageUI::Show(const HeroBattleDataExts& heros) {
    if (IsShow)
        return;
    IsShow = true;
    // Hide only deactivates the node, so the items of the last showing are still there and are
    // removed before new ones are made.
    for (const Ref<Node>& row : heroMsgItemRoot)
        if (row)
            ClearChildren(row);
    constexpr int Rows = Values::HerosCountInTeam / Values::HerosCountInRow;
    if (heroMsgItemRoot.Count() != Rows || heros.Count() != Values::HerosCountInTeam) {
        MyLog::LogError("Data error,heroMsgItems.Length:{0},heros.Length:{1} ", heroMsgItemRoot.Count(), heros.Count());
        return;
    }
    node()->SetActive(true);
    for (int p = 0; p < Values::HerosCountInTeam; ++p) {
        // Places that share a remainder share a root. With rows of three, places 1, 4 and 7 all go
        // under root 1, in that order.
        const Ref<Node> made = AddGameInstance(TeamMsgItemPath, heroMsgItemRoot[p % Values::HerosCountInRow]);
        if (!made) {
            MyLog::LogError("UI/Team/TeamMsgItem is null");
            return;
        }
        const Ref<TeamHeroMsgUI> entry = made->Get<TeamHeroMsgUI>();
        if (!entry) {
            MyLog::LogError("UI/Team/TeamMsgItem not have component:TeamHeroMsgUI");
            return;
        }
        double ad = 0;
        double hp = 0;
        // Only the front row receives gains, from the two places straight behind. For place 1
        // these are 4 and 7: attack assists of 30 and 20 there give ad = 50. An empty place adds
        // nothing, and back heroes get 0 for both gains.
        if (p < Values::HerosCountInRow && heros[p]) {
            for (const int behind : {p + 3, p + 6}) {
                const Ref<hero::HeroBattleDataExt>& back = heros[behind];
                if (!back)
                    continue;
                if (const double* value = back->pros.Find(battle::ProType::Attack_Assist))
                    ad += *value;
                if (const double* value = back->pros.Find(battle::ProType::HP_Assist))
                    hp += *value;
            }
        }
        entry->SetData(heros[p], ad, hp);
    }
}

void TeamMessageUI::Hide() {
    // Show returns at once while this flag is set, so it must be cleared here for the overlay to
    // be rebuilt with current heroes next time.
    IsShow = false;
    node()->SetActive(false);
}

void TeamMessageUI::OnAppFocus(bool focused) {
    if (!focused && IsShow)
        Hide();
}

void TeamHeroMsgShowBtn::Describe(Class<TeamHeroMsgShowBtn>& c) {
    c.Base<UIItemWidget>();
}

void TeamHeroMsgShowBtn::OnPointerDown(const PointerEvent&) {
    if (OnPointDownAct)
        OnPointDownAct();
}

void TeamHeroMsgShowBtn::OnPointerUp(const PointerEvent&) {
    if (OnPointUpAct)
        OnPointUpAct();
}

void TeamPlayerNameUI::Describe(Class<TeamPlayerNameUI>& c) {
    c.Base<UIItemWidget>();
    c.Field<&TeamPlayerNameUI::playerNameObj>();
    c.Field<&TeamPlayerNameUI::playerNameTxt>();
}

void TeamPlayerNameUI::Show(const List<std::string>& names) {
    // Names cannot be null here: no names is the empty list.
    if (names.IsEmpty()) {
        Hide();
        return;
    }
    // Nodes and labels are guarded separately, because each loop indexes names by its own list's
    // length. Surplus names are ignored, and an empty name turns off the node of its slot.
    if (names.Count() >= playerNameObj.Count())
        for (int i = 0; i < playerNameObj.Count(); ++i)
            SetActive(playerNameObj[i], !names[i].empty());
    if (names.Count() >= playerNameTxt.Count())
        for (int i = 0; i < playerNameTxt.Count(); ++i)
            SetText(playerNameTxt[i], names[i]);
}

void TeamPlayerNameUI::Hide() {
    for (const Ref<Node>& obj : playerNameObj)
        SetActive(obj, false);
    for (const Ref<Label>& text : playerNameTxt)
        if (text)
            text->node()->SetActive(false);
}

// The rename panel.

void TeamRenameUI::Describe(Class<TeamRenameUI>& c) {
    c.Base<UIItemWidget>();
    c.Field<&TeamRenameUI::nameInput>();
    c.Field<&TeamRenameUI::limitTxt>();
    c.Method<&TeamRenameUI::Confirm>();
    c.Method<&TeamRenameUI::Cancle>();
}

void TeamRenameUI::OpenUI(int teamID, Action<> callback) {
    // Must be set before the node is activated, because OnEnable looks up the team by this id.
    currentTeamID = teamID;
    node()->SetActive(true);
    closeCallback = std::move(callback);
}

void TeamRenameUI::OnEnable() {
    UIItemWidget::OnEnable();
    if (const Ref<Team> team = GetPlayerLogic<ITeamLogic>()->GetTeamByTeamID(currentTeamID); team && nameInput) {
        const std::string name = team->TeamName();
        // A team without a name of its own starts with its default text, found by offset: team 2
        // uses text TeamNameId + 2.
        nameInput->SetText(name.empty() ? ClientText(Values::TeamNameId + currentTeamID) : name);
    }
    SetText(limitTxt, ClientText(NameLimitText, Values::Get().teamNameMaxLength));
}

Task<> TeamRenameUI::Confirm() {
    const std::string text = nameInput ? nameInput->text() : std::string();
    const int maxLength = Values::Get().teamNameMaxLength;
    // The limit counts UTF-16 units, not the bytes of the string: a common Chinese character
    // counts as 1, an emoji outside the basic plane as 2.
    const auto length = static_cast<int>(ToUtf16(text).size());
    if (length > maxLength) {
        ShowTip(NameTooLongTip, maxLength);
        co_return;
    }
    if (length == 0) {
        ShowTip(EmptyNameTip);
        co_return;
    }
    if (const Ref<NameCheckMgr> words = NameCheckMgr::singleton(); words && words->is_black(text)) {
        ShowTip(ForbiddenNameTip);
        co_return;
    }
    // Copied before the wait, since OpenUI may set currentTeamID to another team before the reply
    // comes. The answer then still renames the team it was asked for.
    const int teamID = currentTeamID;
    const bool accepted = co_await Player::Me()->SendR(ITeamServer::ChangeName, teamID, text);
    // The panel may be destroyed while the request runs, so no member may be touched before this
    // check. A refusal leaves the panel open with the typed text.
    if (!accepted || hasDestroy())
        co_return;
    // The local team takes the name only after the server has accepted it, so a refused name never
    // reaches the team or the editor's label.
    if (const Ref<Team> team = GetPlayerLogic<ITeamLogic>()->GetTeamByTeamID(teamID))
        team->SetName(text);
    if (const Ref<TeamEditorUI> editor = teamEditorUI.Lock())
        editor->ShowTempName(text);
    Cancle();
}

// Also the last step of an accepted Confirm, so the callback runs on both ways of closing. The
// callback is kept until the next OpenUI replaces it.
void TeamRenameUI::Cancle() {
    node()->SetActive(false);
    if (closeCallback)
        closeCallback();
}

// The battle-count tip.

void TeamBattleHeroCountTipUI::Describe(Class<TeamBattleHeroCountTipUI>& c) {
    c.Base<UIItemWidget>();
    c.Field<&TeamBattleHeroCountTipUI::tip_1>();
    c.Field<&TeamBattleHeroCountTipUI::tip_2>();
    c.Field<&TeamBattleHeroCountTipUI::tip_3>();
    c.Field<&TeamBattleHeroCountTipUI::tip_4>();
}

void TeamBattleHeroCountTipUI::OnCreate() {
    UIItemWidget::OnCreate();
    Hide();
    const Ref<Label> tips[] = {tip_1, tip_2, tip_3, tip_4};
    for (int i = 0; i < 4; ++i) {
        // TeamLock rows are looked up by hero count: tip_1 stands for 6 heroes and tip_4 for 9.
        // The row gives the player level at which that count opens; without a row the label keeps
        // its text.
        const int count = 6 + i;
        const Ref<TeamLock_ITEM> row = TeamLock_Table::Find(count);
        if (tips[i] && row)
            SetText(tips[i], ClientText(UnlockLevelText, row->level, count));
    }
}

void TeamBattleHeroCountTipUI::Show() {
    node()->SetActive(true);
}

void TeamBattleHeroCountTipUI::Hide() {
    node()->SetActive(false);
}

// The timed tip.

void TeamTipUI::Describe(Class<TeamTipUI>& c) {
    c.Base<UIItemWidget>();
    c.Field<&TeamTipUI::contentTxt>();
}

void TeamTipUI::Show(const std::string& content) {
    SetText(contentTxt, content);
    node()->SetActive(true);
    // The earlier timer has to stop, or it would cut the new text short: with 1.3 seconds per tip,
    // a second tip shown after 1.0 would vanish after only 0.3.
    if (hiding)
        hiding->Stop();
    hiding = StartRoutine(HideLater());
}

Routine TeamTipUI::HideLater() {
    co_await Seconds(ShownSeconds);
    node()->SetActive(false);
}

} // namespace game::team

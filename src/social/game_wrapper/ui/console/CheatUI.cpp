/*
 * Builds the GM console's command buttons, runs the lines typed into it and hides or expands it.
 * CreateImp makes one button from each entry that CheatWindow holds, and a button only writes its
 * word into the input line. Send and the Enter key both hand that line to CheckGM, which strips
 * the mark, splits the rest at spaces and tries RunLocal before it turns to the server. There are
 * two ways to hide: OnClickClose collapses the console to its open button, while HideSelf switches
 * off the whole node, which OnShowGMUIEvent switches on again.
 */
#include "social/game_wrapper/ui/console/CheatUI.h"

#include "base/Parse.h"
#include "base/Text.h"
#include "battle/replay/api/IBattleClientLogic.h"
#include "battle/team/api/ITeam.h"
#include "battle/team/api/ITeamLogic.h"
#include "economy/summon/api/IGetCardClientLogic.h"
#include "engine/canvas/controls/Button.h"
#include "engine/canvas/controls/InputField.h"
#include "engine/canvas/graphics/Image.h"
#include "engine/input/Input.h"
#include "engine/scene/Engine.h"
#include "heroes/hero/api/IHeroLogic.h"
#include "modes/main_line/api/IMainLineLogic.h"
#include "records/battle/record/BattleSetup.h"
#include "records/hero/DBHero.h"
#include "resources/_ResourceMgr.h"
#include "shell/main/GameMain.h"
#include "shell/player/Player.h"
#include "social/game_wrapper/api/IGameWrapperClientLogic.h"
#include "social/guide/api/GuideManager.h"
#include "social/guide/api/GuideTestManager.h"
#include "social/talk/api/ITalkLogic.h"
#include "tables/SystemSwitchMgr.h"
#include "ui/widgets/cards/CardModel.h"
#include "ui/windows/UIMgr.h"

namespace game::game_wrapper {
namespace {

constexpr const char* ButtonTemplate = "UI/Personal/CheatButton";
/// The main line's team, which the test raids take.
constexpr int MainLineTeam = 101;
/// The stage on which the main line's team fights itself.
constexpr int MirrorStage = 100;

/// A word that is no number counts as 0.
int Number(const List<std::string>& words, int index) {
    // A missing word gives 0 as well, so a command for which 0 could be meant, such as a stage,
    // has to test separately whether the word was typed.
    return words.HasIndex(index) ? ParseIntOr(words[index], 0) : 0;
}

bool StartsWithMark(const std::string& line) {
    return line.starts_with("!") || line.starts_with("！");
}

} // namespace

void CheatUI::Describe(Class<CheatUI>& c) {
    c.Base<View>();
    c.Field<&CheatUI::charInput>();
    c.Field<&CheatUI::inputRoot>();
    c.Field<&CheatUI::open>();
    c.Field<&CheatUI::close>();
    c.Field<&CheatUI::cheatList>();
    c.Field<&CheatUI::cheatRoot>();
    c.Field<&CheatUI::cheatHint>();
    c.Field<&CheatUI::objcheatHint>();
    c.Field<&CheatUI::backBtn>();
    c.Method<&CheatUI::OnClickOpen>();
    c.Method<&CheatUI::OnClickClose>();
    c.Method<&CheatUI::OnClickSend>();
    c.Method<&CheatUI::OnClickBack>();
}

void CheatUI::CreateImp() {
    SubscribeShowEvents();
    if (const auto window = As<CheatWindow>(this->window()))
        for (const std::string& entry : window->cheatCode)
            AddCommandButton(entry);
    if (backBtn)
        if (const auto button = backBtn->Get<Button>())
            button->onClick.Add<&CheatUI::OnClickBack>(this);
}

// A command that calls HideSelf needs the event of its feature here; without it nothing in this
// class would show the console again.
void CheatUI::SubscribeShowEvents() {
    // The console can be open before the login, when there is no player to ask.
    if (const auto mainLine = FindPlayerLogic<main_line::IMainLineLogic>())
        mainLine->OnShowMainlineUIEvent.Add<&CheatUI::OnShowGMUIEvent>(this);
    if (const auto battle = FindPlayerLogic<replay::IBattleClientLogic>())
        battle->OnShowGMUIEvent.Add<&CheatUI::OnShowGMUIEvent>(this);
    if (const auto heroes = FindPlayerLogic<hero::IHeroLogic>())
        heroes->OnShowGMUIEvent.Add<&CheatUI::OnShowGMUIEvent>(this);
}

// The entry "inraid,Raid,stage noDie" gives a button labelled "Raid" whose click writes "!inraid "
// and shows "stage noDie" as the hint. The click runs nothing, so that parameters can still be
// typed after the space.
void CheatUI::AddCommandButton(const std::string& entry) {
    const List<std::string> parts = Split(entry, ',');
    const Ref<Node> made = AddGameInstance(ButtonTemplate, cheatRoot);
    if (!made)
        return;
    made->SetName(parts[0]);
    // An entry of one part is labelled with its word.
    SetText(made->GetBelow<Label>(), parts.HasIndex(1) ? parts[1] : parts[0]);
    const std::string hint = parts.HasIndex(2) ? parts[2] : "";
    // An entry without a third part hides the hint, or the one of the button clicked before would
    // stay.
    const bool hasHint = parts.Count() > 2;
    made->Get<Button>()->onClick.Add(this, [this, word = parts[0], hint, hasHint] {
        charInput->SetText("!" + word + " ");
        SetActive(objcheatHint, hasHint);
        SetText(cheatHint, hint);
    });
}

void CheatUI::UpdateView(const FrameTimer&) {
    // HideSelf leaves the typed line in place, so without this test Enter could run it again while
    // the console is hidden.
    if (!node()->activeInTree())
        return;
    const Input& input = Input::Current();
    if (input.WasKeyPressed(Key::Enter) || input.WasKeyPressed(Key::KeypadEnter))
        CheckGM(charInput->text());
}

void CheatUI::OnClickOpen() {
    SetActive(open, false);
    SetActive(inputRoot, true);
}

void CheatUI::OnClickClose() {
    SetActive(open, true);
    SetActive(inputRoot, false);
    // A console expanded again starts with an empty line, unlike one that comes back after
    // HideSelf.
    ClearInput();
}

void CheatUI::OnClickSend() {
    CheckGM(charInput->text());
}

void CheatUI::OnClickBack() {
    if (const Ref<GameMain> main = GameMain::singleton())
        main->DeviceBack();
}

// Clears the input itself, and only once the raid has been handed over; when the team or the
// battle logic is missing, the line stays for another try.
void CheatUI::StartTestRaid(int stageID, bool noDie) {
    // The console can be open before the login, when there is no player to ask.
    const auto teams = FindPlayerLogic<team::ITeamLogic>();
    const Ref<team::ITeam> team = teams ? teams->GetTeam(team::TeamMapType::MainLine) : nullptr;
    const auto battle = FindPlayerLogic<replay::IBattleClientLogic>();
    if (!team || !battle) {
        MyLog::LogError("team is null;teamid:{0}", MainLineTeam);
        return;
    }
    const auto data = New<battle::BattleRaidData>();
    data->heros = hero::HeroBattleDataExt::ToBattleHerosData(&team->GetHeroBattleDataExts(), {});
    data->stageID = stageID;
    if (stageID == MirrorStage) {
        // The enemies come from a second conversion of the same team, so the two sides do not
        // share one result.
        data->enemyHeros = hero::HeroBattleDataExt::ToBattleHerosData(&team->GetHeroBattleDataExts(), {});
        // The mirror fight drops the flag whatever was typed: "!inraid 100 1" arrives with noDie
        // true and starts with false, while "!inraid 101 1" keeps it.
        noDie = false;
    }
    battle->InTestRaid(data, noDie);
    ClearInput();
}

void CheatUI::OnShowGMUIEvent() {
    node()->SetActive(true);
}

void CheatUI::HideSelf() {
    node()->SetActive(false);
}

void CheatUI::ShowHint(const std::string& text) {
    SetActive(objcheatHint, true);
    SetText(cheatHint, text);
}

void CheatUI::ClearInput() {
    charInput->SetText("");
}

void CheatUI::CheckGM(const std::string& v) {
    // The mark alone is no command. A line that fails this test is ignored without a tip and stays
    // in the input.
    if (Length16(v) < 2 || !StartsWithMark(v))
        return;
    // The cut is in bytes, and the full-width mark takes more than one, so each mark is cut by its
    // own size. "!inraid 100 1" becomes "inraid", "100" and "1".
    const List<std::string> words = Split(v.substr(v.starts_with("!") ? 1 : std::string_view("！").size()), ' ');
    if (RunLocal(words))
        return;
    // Words after the second are dropped: "!foo 5 10" sends "foo" with "5". The input is cleared
    // at once, whatever the server answers.
    GetPlayerLogic<IGameWrapperClientLogic>()->CheckGM(words[0], words.HasIndex(1) ? words[1] : "");
    ClearInput();
}

// The result tells only whether the word is known. A known word whose argument or feature is
// missing still gives true, so it is never sent to the server. Most branches clear the input only
// when they could act, which leaves an incomplete line there to be corrected.
bool CheatUI::RunLocal(const List<std::string>& words) {
    const std::string& word = words[0];
    const bool hasArgument = words.Count() > 1;
    // Read before the word is known, so it is 0 for commands that take no number, or another word
    // such as the "b" of "res".
    const int id = Number(words, 1);
    // The console can be open before the login, when there is no player to ask.
    const auto battle = FindPlayerLogic<replay::IBattleClientLogic>();
    const auto heroes = FindPlayerLogic<hero::IHeroLogic>();

    if (word == "quickSwitch") {
        bool found = false;
        for (const Ref<Node>& root : Engine::Current().roots())
            for (const Ref<CardModel>& model : root->GetAllBelow<CardModel>()) {
                // Each run adds a further button to every model found; none is looked for or
                // removed first.
                const Ref<Node> button = Node::Create("Button", model->node());
                button->SetLocalScale({1, 1, 1});
                button->SetLocalPosition({0, 0, 0});
                // A new rectangle has no size, and would take no tap: it covers the model, and shows it through.
                button->SetSize(model->node()->size());
                button->Add<Button>()->onClick.Add(model, [model] { model->SwitchDisplayMode(); });
                button->Add<Image>()->SetColor(Color::Clear);
                found = true;
            }
        // With no model on any root the line stays, which is the only sign that nothing was found.
        if (found)
            ClearInput();
    } else if (word == "res") {
        const Ref<_ResourceMgr> resources = _ResourceMgr::singleton();
        // Without an argument the resources are written out; "b" begins a recording of their use
        // and "e" ends it. Other arguments do nothing, but still count as handled.
        if (!hasArgument)
            resources->outPutResource();
        else if (words[1] == "b")
            resources->BeginRecordUseResource();
        else if (words[1] == "e")
            resources->EndRecordUseResource();
    } else if (word == "clear") {
        // Any second word sets the flag; its text is not read, so "!clear 0" sets it too.
        _ResourceMgr::singleton()->ReleaseEngineNoUseResources("gm clear", hasArgument);
    } else if (word == "hideMainLineUI" || word == "hideMainLineUI_GreenBg") {
        if (const auto mainLine = FindPlayerLogic<main_line::IMainLineLogic>()) {
            word == "hideMainLineUI" ? mainLine->HideMainlineUI() : mainLine->HideMainlineUI_GreenBG();
            // Inside the test, because a console that hid itself without the feature would have no
            // event to bring it back.
            HideSelf();
        }
    } else if (word == "hideBattleUI" || word == "hideBattleUI_GreenBg") {
        if (battle) {
            word == "hideBattleUI" ? battle->HideGMUI() : battle->HideGMUI_GreenBg();
            HideSelf();
        }
    } else if (word == "hideHeroInfoUI" || word == "hideHeroInfoUI_GreenBg") {
        if (heroes) {
            heroes->HideHeroInfoUI(word.ends_with("_GreenBg"));
            HideSelf();
        }
    } else if (word == "hideHeroCardShowUI" || word == "hideHeroCardShowUI_GreenBg") {
        if (heroes) {
            heroes->HideHeroCardShowUI(word.ends_with("_GreenBg"));
            HideSelf();
        }
    } else if (word == "hideGetCardEffectUI" || word == "showGetCardEffectUI") {
        if (const auto draws = FindPlayerLogic<summon::IGetCardClientLogic>()) {
            draws->SetGetCardEffectUIVisible(word == "showGetCardEffectUI");
            // Collapses instead of calling HideSelf: no event of the draws is joined in
            // SubscribeShowEvents, and the open button has to stay in reach to type
            // "showGetCardEffectUI" later.
            OnClickClose();
        }
    } else if (word == "inraid") {
        if (hasArgument)
            StartTestRaid(id, Number(words, 2) == 1);
    } else if (word == "showraid") {
        if (hasArgument && battle) {
            battle->InShowRaid(id, Number(words, 2) == 1);
            ClearInput();
        }
    } else if (word == "showtalk") {
        const auto talks = FindPlayerLogic<talk::ITalkLogic>();
        // The talk is started inside the condition, so the order counts: the argument and the
        // logic are tested first, and the input is cleared only if the talk began.
        if (hasArgument && talks && talks->ShowTalk(id, {}))
            ClearInput();
    } else if (word == "showTop") {
        ShowHint(UIMgr::singleton()->TopUIName());
        ClearInput();
    } else if (word == "autoGuide") {
        // Number gives 0 for a word that is no number, so "!autoGuide abc" stops at the test of
        // the id. The same test guards "guide" and "showui".
        if (hasArgument && guide::GuideManager::singleton() && id > 0)
            guide::GuideTestManager::singion()->StartTest(id, true);
    } else if (word == "guide") {
        const Ref<guide::GuideManager> guides = guide::GuideManager::singleton();
        if (hasArgument && guides && id > 0) {
            if (guides->StartGuide(id, 0))
                ClearInput();
            else
                MyLog::LogError("GMCode:Guide {0}-0 start error", id);
        }
    } else if (word == "showui") {
        if (hasArgument && id > 0)
            SystemSwitchMgr::singleton()->SwitchToSystem(id);
    } else {
        // The only way to false, and so the only way for a line to reach the server. A new local
        // command needs its branch above this one, and its word then no longer arrives there.
        return false;
    }
    return true;
}

} // namespace game::game_wrapper

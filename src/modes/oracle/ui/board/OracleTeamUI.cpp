/*
 * Starts a chapter with the heroes placed in the team editor, and closes that editor together with
 * this window. The editor's view arrives in the window data, while the chapter is read from the
 * logic's lastEnterstageID, which has to be set before Challenge runs. Both ways out, Close and
 * DestroyImp, meet in CloseEditor.
 */
#include "modes/oracle/ui/board/OracleTeamUI.h"

#include "battle/team/api/ITeamLogic.h"
#include "framework/log/MyLog.h"
#include "modes/oracle/api/IOracleLogic.h"
#include "modes/oracle/rules/Values.h"
#include "shell/player/Player.h"
#include "ui/messages/MessageBoxMgr.h"
#include "ui/messages/MessgeBoxRequest.h"

namespace game::oracle {

namespace {

constexpr int NotFull = 833;
constexpr int NoHero = 846;

} // namespace

void OracleTeamUI::Describe(Class<OracleTeamUI>& c) {
    c.Base<View>();
    c.Method<&OracleTeamUI::Challenge>();
    c.Method<&OracleTeamUI::Close>();
}

void OracleTeamUI::CreateImp() {
    const Ref<OracleTeamUIWindowData> data = Data<OracleTeamUIWindowData>();
    if (!data || !data->teamView) {
        MyLog::LogError("OracleTeamUI create window data==null");
        return;
    }
    teamView = data->teamView;
}

Task<> OracleTeamUI::Challenge() {
    if (!teamView) {
        MyLog::LogError("OracleTeamUI create window heros==null");
        co_return;
    }
    const List<Ref<hero::IHero>> heroes = teamView->GetFightHeros();
    if (heroes.IsEmpty()) {
        MessageBoxMgr::singleton()->ShowTipMsg(NoHero);
        co_return;
    }
    const Ref<team::ITeamLogic> teams = GetPlayerLogic<team::ITeamLogic>();
    const Ref<IOracleLogic> logic = GetPlayerLogic<IOracleLogic>();
    const int chapter = logic->lastEnterstageID;
    // With room for 5 heroes and 3 placed the player is asked first; in the tutorial chapter the
    // same team starts at once.
    if (chapter != Values::Get().DesignStage && heroes.Count() < teams->GetCanBattleHeroCount()) {
        // Cancel is the choice that goes ahead with the team as it is; OK and a time-out stay in the editor.
        const Ref<MessgeBoxRequest> ask = MessageBoxMgr::singleton()->ShowSimpleMsgbox(NotFull, true);
        // The chapter is captured by value, so the answer starts the one that was asked about even
        // if lastEnterstageID has changed since.
        ask->MessageBoxEvent.Add(this, [this, logic, chapter](eEvent answer) {
            if (answer != eEvent::eEventCancel)
                return;
            Close();
            logic->EnterChallenge(chapter);
        });
        co_return;
    }
    Close();
    logic->EnterChallenge(chapter);
}

void OracleTeamUI::Close() {
    View::Close();
    CloseEditor();
}

void OracleTeamUI::DestroyImp() {
    View::DestroyImp();
    CloseEditor();
}

void OracleTeamUI::CloseEditor() {
    if (!teamView)
        return;
    // Cleared before the editor is closed, so the second call, from DestroyImp after Close,
    // returns at the check above and does not close the editor twice.
    teamView = nullptr;
    // Also from DestroyImp, at a relogin's teardown, when the player has gone.
    if (const auto teams = FindPlayerLogic<team::ITeamLogic>())
        teams->CloseTeamEdit();
}

} // namespace game::oracle

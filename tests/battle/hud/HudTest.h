#pragma once

#include "base/File.h"
#include "base/Text.h"
#include "battle/hud/BattleHead.h"
#include "battle/hud/BattleUI.h"
#include "battle/replay/api/IBattleClientLogic.h"
#include "battle/replay/api/IBattleField.h"
#include "battle/replay/api/IFighterAI.h"
#include "battle/replay/api/IRoundSequencer.h"
#include "battle/replay/api/Windows.h"
#include "battle/replay/field/PlaceFightManager.h"
#include "battle/replay/fighter/PlaceRoleAIData.h"
#include "battle/stage/fighters/Role.h"
#include "engine/assets/Assets.h"
#include "records/battle/record/BattleSetup.h"
#include "standin/game_wrapper/GameWrapperAnswers.h"
#include "tests/paths/Paths.h"
#include "tests/shell/support/GameTest.h"
#include "ui/windows/UIMgr.h"

namespace game::hud {

/// The hub's sample battle, Brann, Isolt and Wren against stage 3, with the HUD over it.
class HudTest : public GameTest {
protected:
    static Ref<replay::IBattleClientLogic> battle() { return GetPlayerLogic<replay::IBattleClientLogic>(); }
    static Ref<BattleUI> hud() { return UIMgr::singleton()->FindView<BattleUI>(replay::BattleUIName); }
    static Ref<replay::IRoundSequencer> rounds() {
        const Ref<replay::IBattleField> field = replay::IBattleField::singleton();
        return field ? field->sequencer() : nullptr;
    }
    static Ref<stage::Role> FighterAt(int slot, int camp) {
        const Ref<replay::IRoundSequencer> now = rounds();
        const Ref<replay::IFighterAI> ai = now ? now->GetAIData(slot, camp) : nullptr;
        return ai ? ai->role() : nullptr;
    }

    static Ref<replay::PlaceRoleAIData> ControllerAt(int slot, int camp) {
        const Ref<replay::PlaceFightManager> field = replay::PlaceFightManager::singleton();
        return field ? field->FindFighter(replay::PlaceFightManager::KeyOf(slot, camp)) : nullptr;
    }
    static Ref<BattleHead> HeadOf(int slot, int camp) { return hud()->heads()[slot + (camp - 1) * 9]; }

    /// Replaces rows of the global value table, which takes effect when the game is entered.
    void SetValues(const Dict<int, std::string>& changed) {
        for (const auto& [id, value] : changed)
            values.Set(id, value);
        const std::string text = File::ReadText(ContentDir() + "/Table/value.txt");
        std::string out;
        for (const std::string& line : SplitLines(text)) {
            const size_t tab = line.find('\t');
            const int id = tab == std::string::npos ? 0 : std::atoi(line.substr(0, tab).c_str());
            if (const std::string* value = values.Find(id)) {
                const size_t next = line.find('\t', tab + 1);
                out += line.substr(0, tab + 1) + *value + (next == std::string::npos ? "" : line.substr(next)) + "\n";
            } else {
                out += line + "\n";
            }
        }
        Assets::Get().AddFile("Table/value.txt", out);
    }

    Dict<int, std::string> values;

    /// Into the sample battle, until the HUD shows its content. Stage 2's battle is the long one.
    void EnterBattle(int stage = 3) {
        if (!Player::Me())
            EnterGame();
        // The sample battles are the console's test raids, which the server fights for a game master.
        server.Get<standin::GameWrapperAnswers>()->SetGM(true);
        if (stage == 3) {
            battle()->InShowRaid(1, false);
        } else {
            const auto raid = New<battle::BattleRaidData>();
            raid->stageID = stage;
            battle()->InTestRaid(raid, false);
        }
        StepUntil([] { return hud() && IsShown("BattleUI/content"); });
        Step(); // the labels take their texts' size
    }

    // Nodes of the sample main line, which the tests name as the nodes that unlock the HUD's buttons.
    static constexpr int SpeedNode = 1001, SkipNode = 1002, EndNode = 1003;

    /// The story answers that every node is cleared, except `except`.
    void ClearMainLine(int except = -1) {
        SetValues(
            {{1043, std::to_string(SpeedNode)}, {1056, std::to_string(SkipNode)}, {1059, std::to_string(EndNode)}});
        EnterGame();
        battle()->GetMainLineOverEvent.Add(battle(), [except](int id) { return id != except; });
    }
};

} // namespace game::hud

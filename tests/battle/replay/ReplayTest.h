#pragma once

#include "base/File.h"
#include "base/Text.h"
#include "battle/replay/BattleLogic.h"
#include "battle/replay/api/IHurtDisplay.h"
#include "battle/replay/api/Windows.h"
#include "battle/replay/field/PlaceFightManager.h"
#include "battle/replay/fighter/PlaceRoleAIData.h"
#include "battle/replay/rounds/PlaceAIManager.h"
#include "engine/audio/Voices.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameTime.h"
#include "records/battle/record/PlaceFightData.h"
#include "shell/main/GameMain.h"
#include "tests/paths/Paths.h"
#include "tests/shell/support/GameTest.h"
#include "ui/scenes/SceneBase.h"
#include "ui/scenes/SceneMgr.h"
#include "ui/windows/UIMgr.h"

#include <gmock/gmock.h>

namespace game::replay {

using battle::FightResult;
using battle::ProType;
using testing::ElementsAre;

// Of the sample content.
constexpr int Brann = 1001, Isolt = 1002, Wren = 1003, MossWolf = 2001, TheOldBoar = 2005;

/// Writes down the numbers and captions that the replay shows.
class ShownNumbers final : public Object, public IHurtDisplay {
public:
    void Install() { Register(this); }
    void ShowHurtNum(const Ref<stage::Role>&, int id, const std::string& prefix, int value,
                     const std::string& image) override {
        shown.push_back(std::to_string(id) + " " + prefix + " " + std::to_string(value) +
                        (image.empty() ? "" : " " + image));
    }
    void ShowTipImg(const Ref<stage::Role>&, int id, const std::string& image) override {
        shown.push_back(std::to_string(id) + " tip " + image);
    }
    void ShowTipTxt(const Ref<stage::Role>&, int id, const std::string& text, int) override {
        shown.push_back(std::to_string(id) + " text " + text);
    }
    void Excute(float) override {}

    std::vector<std::string> shown;
};

/// A battle replayed on the whole client, from a record that the test writes.
class ReplayTest : public GameTest {
protected:
    static Ref<battle::PlaceRoleData> Fighter(int id, int camp, int cardId, double hp = 1000) {
        const auto entry = New<battle::PlaceRoleData>();
        entry->id = id;
        entry->camp = camp;
        entry->cardId = cardId;
        entry->roleType = cardId >= 2000 ? battle::RoleType::Monster : battle::RoleType::Player;
        entry->pros = {{ProType::HP_Current, hp}, {ProType::HP_Max, hp}, {ProType::Attack, 100}};
        entry->basePros = entry->pros;
        return entry;
    }

    static Ref<battle::PlaceFightData> Record(FightResult winner) {
        const auto record = New<battle::PlaceFightData>();
        record->winCamp = winner;
        record->stageID = 1;
        record->sceneType = battle::PlaceSceneType::Main;
        return record;
    }

    /// Brann against Isolt, the fight that most checks need.
    static Ref<battle::PlaceFightData> Duel(FightResult winner = FightResult::Victory) {
        const auto record = Record(winner);
        record->roles.Add(Fighter(1, 1, Brann));
        record->roles.Add(Fighter(1, 2, Isolt));
        return record;
    }

    static Ref<BattleLogic> battle() { return BattleLogic::singleton(); }
    static Ref<PlaceFightManager> field() { return PlaceFightManager::singleton(); }
    static Ref<PlaceAIManager> rounds() { return PlaceAIManager::singleton(); }
    static Ref<PlaceRoleAIData> At(int key) { return field()->FindFighter(key); }

    /// Into the battle scene, until the field runs.
    void Enter(const Ref<battle::PlaceFightData>& record) {
        EnterGame();
        battle()->InBattleScene(record);
        StepUntil([] { return field() && field()->record() && field()->doing(); });
    }

    /// Until the opening, which hides everybody for a while, is over.
    void PastOpening() {
        StepUntil([] { return !rounds()->isWater(); });
    }

    /// Closes the result window as the player's tap would, which leaves the field.
    void CloseResultWindow(const char* name) {
        StepUntil([name] { return !UIMgr::singleton()->FindView<View>(name).IsNull(); });
        UIMgr::singleton()->FindView<View>(name)->Close();
        Step();
    }

    /// Gives one column of a sample table other values for every later start, by row id.
    void SetColumn(const std::string& table, const std::string& column, const std::map<int, std::string>& rows) {
        List<std::string> lines = SplitLines(File::ReadText(ContentDir() + "/Table/" + table + ".txt"));
        lines.RemoveAt(0); // the types
        const int at = Split(lines[0], '\t').IndexOf(column);
        ASSERT_GE(at, 0) << table << " has no column " << column;
        for (std::string& line : lines) {
            List<std::string> cells = Split(line, '\t');
            if (const auto changed = rows.find(std::atoi(cells[0].c_str()));
                changed != rows.end() && at < cells.Count())
                cells[at] = changed->second;
            line = Join("|", cells);
        }
        SetTable(table, Join("\n", lines) + "\n");
    }

    /// The file names of the sounds that the effects' source plays now.
    static List<std::string> EffectSounds() { return Sounds(false); }
    /// The file name of the music that loops now, or empty.
    static std::string Music() {
        const List<std::string> music = Sounds(true);
        return music.IsEmpty() ? "" : music[0];
    }

    static std::string SceneName() {
        const Ref<SceneBase> scene = SceneMgr::singleton()->curScene();
        return scene ? scene->name() : "";
    }

    const Ref<ShownNumbers> numbers = New<ShownNumbers>();

private:
    static List<std::string> Sounds(bool music) {
        const Ref<GameMain> main = GameMain::singleton();
        const Ref<SoundSource> source = music ? main->backgroundAudioSource() : main->uiAudioSource();
        List<std::string> names;
        for (const Ref<Voice>& voice : Engine::Service<Voices>().playing())
            if (voice->source == source)
                names.Add(voice->sound->name);
        return names;
    }
};

} // namespace game::replay

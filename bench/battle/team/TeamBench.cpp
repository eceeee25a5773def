#include "battle/team/api/HeroPicker.h"
#include "battle/team/api/SlotBoxes.h"
#include "battle/team/api/Windows.h"
#include "battle/team/ui/editor/TeamEditorUI.h"
#include "battle/team/ui/editor/TeamOrganizeUI_2.h"
#include "heroes/hero/api/IHeroLogic.h"
#include "heroes/hero_widgets/api/IHeroHeadCard.h"
#include "standin/hero/HeroAnswers.h"
#include "tests/shell/support/GameTest.h"
#include "ui/windows/UIMgr.h"

#include <benchmark/benchmark.h>

namespace game::team {
namespace {

/// The stand-in's heroes and teams, with owned heroes added up to `count`, their battle values current.
class ManyHeroes final : public GameTest {
public:
    explicit ManyHeroes(int count) {
        const Ref<standin::HeroAnswers> answers = server.Get<standin::HeroAnswers>();
        // Starts from the number already owned: with 20 there and 500 wanted it adds 480, and with
        // enough there it adds none. The first argument cycles through 1001 to 1010, so the same
        // ids recur.
        for (int i = answers->heroes->allHeroData.Count(); i < count; ++i)
            answers->Own(1001 + i % 10, 1 + i % 30, 1 + i % 5, 3 + i % 3);
        // The chat is answered, as the stand-in program answers it.
        StartMessaging();
        EnterGame();
        const Ref<hero::IHeroLogic> heroes = GetPlayerLogic<hero::IHeroLogic>();
        // The results are dropped: asking here keeps whatever a first request costs out of the
        // timed loops.
        for (const Ref<hero::IHero>& hero : heroes->GetMyHeros())
            hero->BattleValue();
        Step();
    }

    /// "TeamEditor" on the main line's team, up to its first drawn frame.
    Ref<TeamEditorUI> OpenEditor() {
        const Task<Ref<View>> opening = UIMgr::singleton()->OpenAsync(TeamEditorName);
        StepUntil([&] { return opening.IsCompleted(); });
        Step();
        return As<TeamEditorUI>(opening.Result());
    }
    void Rest() { Settle(); }
    void CloseEditor() {
        UIMgr::singleton()->Close(TeamEditorName);
        Settle();
    }

private:
    void TestBody() override {}
};

void EditorOpen(benchmark::State& state) {
    ManyHeroes game(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        const Ref<TeamEditorUI> editor = game.OpenEditor();
        state.PauseTiming();
        if (!editor || editor->heroBackPack->NowShowCards().Count() != state.range(0))
            state.SkipWithError("the editor did not show every card");
        game.CloseEditor();
        state.ResumeTiming();
    }
}
BENCHMARK(EditorOpen)->Name("Team/EditorOpen")->Arg(500)->Unit(benchmark::kMillisecond);

/// A free card highlighted and the empty slot 4 tapped; the hero is taken out again between the runs.
void Place(benchmark::State& state) {
    ManyHeroes game(static_cast<int>(state.range(0)));
    const Ref<TeamEditorUI> editor = game.OpenEditor();
    game.Rest();
    const Ref<OwnHerosForTeamUI> picker = editor->heroBackPack;
    OwnHerosForTeamUI::Card free;
    for (const OwnHerosForTeamUI::Card& card : picker->NowShowCards())
        if (!card->isInFightState && card->hero->BattlePostion() != static_cast<int>(TeamPosition::Front)) {
            free = card;
            break;
        }
    const Ref<BoxUI_2> box = editor->teamOrganizeUI->GetBox(4);
    for (auto _ : state) {
        free->isHighLight = true;
        picker->HighLightCard = free;
        editor->BoxClick(box);
        state.PauseTiming();
        if (!editor->GetHero(4))
            state.SkipWithError("the hero did not go up");
        // The slot is filled now, so the same tap empties it, off the clock. Without this the next
        // run would not find slot 4 empty.
        editor->BoxClick(box);
        state.ResumeTiming();
    }
    game.CloseEditor();
}
BENCHMARK(Place)->Name("Team/Place")->Arg(500)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace game::team

#include "heroes/weapons/WeaponLogic.h"
#include "heroes/weapons/api/Windows.h"
#include "heroes/weapons/ui/factory/RuneFactoryViewUI.h"
#include "heroes/weapons/ui/runes/RuneBagItemUI.h"
#include "standin/weapon/WeaponAnswers.h"
#include "tests/shell/support/GameTest.h"
#include "ui/windows/UIMgr.h"

#include <benchmark/benchmark.h>

namespace game::weapon {
namespace {

constexpr int Templates[] = {10101, 10202, 10303, 10304, 10403, 10905, 11005, 20101, 20202, 20303,
                             20304, 20403, 20905, 21005, 30101, 30202, 30303, 30304, 30403, 30905,
                             31005, 40101, 40202, 40303, 40304, 40403, 40905, 41005};
constexpr int Holes = 5;

/// A bag of that many runes besides the sample's: a third worn by weapons of five holes, a third in plans of five,
/// singles and stacks of every template. The factory window holds the bag.
class FullRuneBag final : public GameTest {
public:
    explicit FullRuneBag(int runes) {
        const Ref<standin::WeaponAnswers> answers = server.Get<standin::WeaponAnswers>();
        UserWeaponData& data = *answers->db->weaponData;
        Ref<HeroWeapon> weapon;
        Ref<RunePlan> plan;
        for (int i = 0; i < runes; ++i) {
            const bool single = i % 3 != 2;
            const int id = Templates[i * 7 % std::size(Templates)];
            const Ref<RuneItem> rune = answers->StockRune(id, single ? 1 : 1 + i % 5, single);
            if (i % 3 == 0) {
                if (!weapon || weapon->runeGuid.Count() == Holes) {
                    weapon = New<HeroWeapon>();
                    weapon->weaponID = Guid::NewGuid();
                    weapon->templateID = 1;
                    weapon->level = 1;
                    weapon->step = 1;
                    data.weapons.Set(weapon->weaponID, weapon);
                }
                weapon->runeGuid.Set(weapon->runeGuid.Count(), rune->UUID);
            } else if (i % 3 == 1) {
                if (!plan || plan->runeDic.Count() == Holes) {
                    plan = New<RunePlan>();
                    plan->name = std::string("Plan") + std::to_string(data.runePlans.Count());
                    plan->createTime = DateTime::SystemNow();
                    data.runePlans.Set(plan->name.str(), plan);
                }
                plan->runeDic.Set(plan->runeDic.Count(), rune->UUID);
            }
        }
        // The chat is answered, as the stand-in program answers it.
        StartMessaging();
        EnterGame();
        UIMgr::singleton()->Open(RuneFactoryUIName);
        StepSeconds(0.5);
        window = UIMgr::singleton()->FindView<RuneFactoryViewUI>();
        if (!window || !window->runeBagUI)
            return;
        bag = window->runeBagUI;
        all = WeaponLogic::singleton()->GetAllRuneItems();
        bag->ShowAndRefresh({}, &all);
        bag->OnClickFilterType(4);
        Step();
    }

    void Frame() { Step(); }

    Ref<RuneFactoryViewUI> window;
    Ref<RuneBagItemUI> bag;
    List<Ref<RuneItem>> all;

private:
    void TestBody() override {}
};

/// Sorts the bag in one order and keeps the runes that can be combined, with the frame after it, which rebinds the
/// list's cells.
void Refresh(benchmark::State& state) {
    FullRuneBag game(1000);
    if (!game.bag) {
        state.SkipWithError("the factory window holds no rune bag");
        return;
    }
    const ERuneButtonAllType order{static_cast<int>(state.range(0))};
    for (auto _ : state) {
        game.bag->SelectRuneType(order);
        game.Frame();
    }
    state.counters["shown"] = static_cast<double>(game.bag->mRuneItemUIDataList.Count());
    state.counters["runes"] = static_cast<double>(game.all.Count());
}
BENCHMARK(Refresh)->Name("RuneBag/Refresh")->DenseRange(1, 3)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace game::weapon

/*
 * Opens the team editor for a wheel war battle and decorates it while it is on screen. The editor
 * is offered the run's pool alone, and a corner widget and the tap tips are attached once the view
 * has arrived. The tips read the run's used and joined lists but never change them;
 * WheelWarPublicLogic::SetBattleData fills those lists, so a tip and the later score follow the
 * same conditions.
 */
#include "modes/wheel_war/WheelWarPreviewLogic.h"

#include "heroes/hero/api/IHeroLogic.h"
#include "modes/wheel_war/Plugins.h"
#include "modes/wheel_war/WheelWarClientLogic.h"
#include "modes/wheel_war/ui/WheelWarTeamWidgets.h"
#include "ui/core/Instances.h"

namespace game::wheel_war {
namespace {

constexpr const char* LeftTopWidget = "UI/WheelWar/WheelWarTeamLeftTopWidget";
constexpr const char* FloatTip = "UI/WheelWar/WheelWarTeamFloatTip";

List<int> CurrentSpecials() {
    const Ref<WheelWarPublicClientPlugin> plugin = WheelWarPublicClientPlugin::singleton();
    return plugin ? plugin->heroSpList : List<int>();
}

} // namespace

WheelWarPreviewLogic::WheelWarPreviewLogic(team::TeamMapType attackTeam, team::HeroBattleDataExts enemyHeros,
                                           bool isShowHp, team::HeroProValues myProps, bool CanEditTeam)
    : BattlePreviewLogic(attackTeam, std::move(enemyHeros), isShowHp, std::move(myProps), CanEditTeam) {
    SpecialHeros = CurrentSpecials();
}

Task<> WheelWarPreviewLogic::EditWheelWarTeam() {
    const Ref<WheelWarClientLogic> logic = WheelWarClientLogic::singleton();
    const Ref<team::ITeamLogic> teams = logic ? logic->teamLogic.Lock() : nullptr;
    if (!teams || !teams->GetTeam(team::TeamMapType::WheelWar))
        co_return;
    // `logic` cannot be null here, since `teams` could only have come from it.
    const Ref<hero::IHeroLogic> heroes = logic->heroLogic.Lock();
    const Ref<WheelWarInfo> run = logic->publicData->curWheelWar;
    List<Ref<hero::IHero>> pool;
    // The pool keeps the order of equipHeroList and skips ids that FindHeroByResID does not
    // resolve; with no run, the editor opens with an empty pool.
    if (heroes && run)
        for (const int id : run->equipHeroList)
            if (const Ref<hero::IHero> hero = heroes->FindHeroByResID(id))
                pool.Add(hero);
    const Ref<team::ITeamEditView> view =
        co_await teams->OpenTeamEditor(team::TeamMapType::WheelWar, pool, {}, SpecialHeros);
    if (!view)
        co_return;
    const Ref<WheelWarPreviewLogic> self(this);
    const int difficulty = difficultyId;
    if (const Ref<Node> made = CreateInstance(LeftTopWidget, view->LeftTopRoot())) {
        const Weak<Node> weakMade = made;
        const Ref<WheelWarTeamLeftTopWidget> widget = made->Get<WheelWarTeamLeftTopWidget>();
        if (widget) {
            widget->Refresh(difficulty);
            const Weak<WheelWarTeamLeftTopWidget> weakWidget = widget;
            // Refreshes again on every team change, so that the widget follows the line-up; the
            // difficulty is captured by value and stays that of the opening.
            view->OnEditTeam.Add(widget.get(), [weakWidget, difficulty] {
                if (const Ref<WheelWarTeamLeftTopWidget> shown = weakWidget.Lock())
                    shown->Refresh(difficulty);
            });
        }
        view->OnLianXieShowStateChange.Add(made.get(), [weakMade](bool shown) {
            if (const Ref<Node> node = weakMade.Lock())
                node->SetActive(!shown);
        });
    }
    // The handler is stored in the view itself, so a strong reference to the view would form a
    // cycle and keep it alive. `self` is strong because the handler calls a member of this object.
    const Weak<team::ITeamEditView> weakView = view;
    view->OnHeroUpByClick.Add(this, [self, weakView](int pos, const Ref<hero::IHero>& hero) {
        if (const Ref<team::ITeamEditView> shown = weakView.Lock())
            self->ShowBonusTip(pos, hero, shown);
    });
}

// Shows which bonuses the tapped hero would still earn. A special hero that has fought but is not
// in usedSpHeroList gives sp = true and fought = true, so the tip gets (true, false).
void WheelWarPreviewLogic::ShowBonusTip(int pos, const Ref<hero::IHero>& hero, const Ref<team::ITeamEditView>& view) {
    const Ref<WheelWarClientLogic> logic = WheelWarClientLogic::singleton();
    const Ref<WheelWarInfo> run = logic ? logic->publicData->curWheelWar : nullptr;
    if (!hero || !run)
        return;
    const int id = hero->resID();
    const bool sp = CurrentSpecials().Contains(id) && !run->usedSpHeroList.Contains(id);
    const bool fought = run->joinBattleHeroList.Contains(id);
    if (fought && !sp)
        return;
    const List<Ref<Node>> heads = view->HeroModelHeadRoot();
    if (!heads.HasIndex(pos) || !heads[pos])
        return;
    if (const Ref<WheelWarTeamFloatTip> tip = CreateWidget<WheelWarTeamFloatTip>(FloatTip, heads[pos]))
        tip->SetData(sp, !fought);
}

} // namespace game::wheel_war

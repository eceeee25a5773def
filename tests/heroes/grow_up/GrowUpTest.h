#pragma once

#include "heroes/grow_up/ui/HeroGrowUpUI.h"
#include "heroes/grow_up/ui/HeroInfoGrowUp.h"
#include "tests/heroes/hero_widgets/HeroWidgetsTest.h"
#include "ui/windows/UIMgr.h"

namespace game::grow_up {

class Listener final : public Object {};

using hero_widgets::Brann;
using hero_widgets::Corvin;
using hero_widgets::Isolt;
using hero_widgets::Odo;
using hero_widgets::Sable;
using hero_widgets::Wren;

/// The stand-in owns Brann (level 10, star 3, quality 3), Isolt (new) and Corvin; Wren and Odo are not owned.
class GrowUpTest : public hero_widgets::HeroWidgetsTest {
protected:
    GrowUpTest() {
        answers->heroes->allHeroData.Clear();
        answers->newHeros.Clear();
        answers->Own(Brann, 10, 3, 3);
        answers->Own(Isolt, 10, 1, 5);
        answers->Own(Corvin, 10, 2, 3);
        answers->newHeros.Add(Isolt);
    }

    /// The window, opened through the hero logic as the hero list opens it, after its loads.
    Ref<HeroGrowUpUI> OpenGrowUp(int heroID, HeroGrowUpInfoState state = HeroGrowUpInfoState::GrowUp,
                                 hero::HeroGrowUpMenuType first = hero::HeroGrowUpMenuType::ZongLan,
                                 const List<int>& heroList = {}) {
        EnterGame();
        heroes()->OpenHeroGrowUp(heroID, state, first, heroList);
        StepSeconds(1);
        return Window();
    }
    static Ref<HeroGrowUpUI> Window() { return UIMgr::singleton()->FindView<HeroGrowUpUI>(HeroGrowUpName); }
    static Ref<HeroInfoGrowUp> Panel() { return Window()->heroInfoGrowUp(); }
    /// The names of the tab buttons that show.
    static std::vector<std::string> ShownTabs(const HeroGrowUpUI& window);
};

} // namespace game::grow_up

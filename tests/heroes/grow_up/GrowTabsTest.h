#pragma once

#include "engine/input/Autopilot.h"
#include "engine/input/Input.h"
#include "records/backpack/Enums.h"
#include "standin/backpack/BackPackAnswers.h"
#include "standin/money/MoneyAnswers.h"
#include "tests/heroes/grow_up/GrowUpTest.h"

namespace game::grow_up {

/// Quality caps of level 20, 40 and 60; Brann (level 10 with 30 of the 100 experience it needs, star 3, quality 3) and
/// a bag of 5 green exp books, 8 of the 10 fragments that his next star needs and 5 star stones.
class GrowTabsTest : public GrowUpTest {
protected:
    using ItemType = backpack::BackPackEnum::ItemType;
    static constexpr int GreenBook = 3001, StarStone = 30003;

    GrowTabsTest() {
        // Caps for each quality, the first below the star's limit and the player's level.
        SetTable("rarity_a", "id|start_rarity|current_rarity|ap|hp|ap_a|hp_a|total|lvlimit\n"
                             "1|3|3|0|0|0|0|1|20\n2|3|4|0.05|0.05|0.05|0.05|1.1|0\n3|3|5|0.1|0.1|0.1|0.1|1.2|0\n"
                             "4|4|4|0|0|0|0|1.1|40\n5|4|5|0.05|0.05|0.05|0.05|1.2|0\n6|5|5|0|0|0|0|1.2|60\n");
        answers->Find(Brann)->exp = 30;
        SetCount(ItemType::Item_Exp, GreenBook, 5);
        SetCount(ItemType::Item_Exp, 3002, 0);
        SetCount(ItemType::Item_Exp, 3003, 0);
        SetCount(ItemType::Item_Exp, 3004, 0);
        SetCount(ItemType::Item_Fragment, Brann, 8);
        SetCount(ItemType::Item_Normal, StarStone, 5);
    }

    void SetCount(ItemType kind, int id, int count) {
        const Ref<standin::BackPackAnswers> bag = server.Get<standin::BackPackAnswers>();
        if (const Ref<backpack::ItemData> stack = bag->Find(kind, id))
            stack->count = count;
        else if (count > 0)
            bag->Stock(kind, id, count);
    }

    /// The window on a tab, and the tab.
    template <class Tab>
    Ref<Tab> OpenTab(hero::HeroGrowUpMenuType type, int heroID = Brann,
                     HeroGrowUpInfoState state = HeroGrowUpInfoState::GrowUp) {
        const Ref<HeroGrowUpUI> window = OpenGrowUp(heroID, state, type);
        return window ? As<Tab>(window->Detail(type)) : nullptr;
    }

    /// Presses the node and holds it for some seconds, or releases it at once when `seconds` is 0.
    void Press(const Ref<Node>& node, double seconds) {
        const Vector2 point = *autopilot::TapPoint(node);
        Input::Current().FeedPointer(0, TouchPhase::Began, point);
        Step();
        StepSeconds(seconds);
    }
    void Release(const Ref<Node>& node) {
        Input::Current().FeedPointer(0, TouchPhase::Ended, *autopilot::TapPoint(node));
        Step(2);
    }

    Ref<hero::IHero> Hero(int heroID = Brann) { return heroes()->FindHeroByResID(heroID); }

    /// Taps the step's button: its box asks `question` and nothing is sent until OK sends the request for Brann.
    template <class Method>
    void ConfirmStep(std::string_view button, const std::string& question, const Method& request) {
        Tap(button);
        EXPECT_THAT(TextsOf("MessageBox"), testing::Contains(question));
        EXPECT_EQ(gate.CountOf(request), 0);
        Tap("MessageBox/OK");
        StepSeconds(0.1);
        EXPECT_THAT(gate.CallsOf(request), testing::ElementsAre(std::tuple{Hero()->guid()}));
    }
    void SetGold(int64_t count) {
        server.Get<standin::MoneyAnswers>()->Record(standin::MoneyAnswers::Currency::Gold)->count = count;
    }
    /// Short of gold, the step's button shows the gold tip and sends nothing.
    template <class Method>
    void ExpectGoldShort(std::string_view button, const Method& request) {
        Tap(button);
        EXPECT_THAT(Tips(), testing::ElementsAre("Not enough gold."));
        EXPECT_EQ(gate.CountOf(request), 0);
    }
};

} // namespace game::grow_up

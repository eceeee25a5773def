/*
 * Checks rule classes that need no fighters or battle field: random draws, status bits,
 * attributes, group relations, summed statistics and the store of waiting actions. Each test
 * builds its own objects and compares them with fixed numbers or, for the waiting actions, with a
 * dictionary put through the same steps. Several of these classes carry state from call to call,
 * so the order of the calls decides the expected values.
 */
#include "battle/rules/fighter/EventActions.h"
#include "battle/rules/properties/CombatAttr.h"
#include "battle/rules/random/RateManager.h"
#include "battle/rules/status/BaseStatus.h"
#include "battle/rules/status/DynamicGroup.h"
#include "records/battle/record/PlaceFightData.h"
#include "tests/support/Expect.h"

#include <map>

namespace game::battle {
namespace {

using testing::ElementsAre;

TEST(RateManagerTest, Sequences) {
    RateManager rates;
    // The braces of the list guarantee that the three draws are made from left to right, so their
    // order in the result is the order of the sequence.
    const auto draws = [&](int seed) {
        rates.SetRaidSeed(seed);
        return List{rates.GetRate(), rates.GetRate(), rates.GetRate()};
    };
    EXPECT_THAT(draws(0), ElementsAre(8011, 4318, 3977));
    // A negative seed is accepted and gives negative draws.
    EXPECT_THAT(draws(-100), ElementsAre(-5689, -2582, -1323));
    EXPECT_EQ(draws(INT32_MAX).First(), 5250);

    // Three calls use up the draws 8011, 4318 and 3977 in turn. An integer chance counts in
    // ten-thousandths and includes its limit, a float chance is a fraction, and the range gives 10
    // + 10 * 0.3977, cut to 13.
    rates.SetRaidSeed(0);
    EXPECT_TRUE(rates.GetRateOk(8011));
    EXPECT_FALSE(rates.GetRateOk(0.4317f));
    EXPECT_EQ(rates.GetRange(10, 20), 13);
}

TEST(StatusTest, ConditionsCallbacksAndChains) {
    BaseStatus status;
    List<int> changes;
    status.KeyStatusChangeCallBack = [&](int key, bool state) { changes.Add(state ? key : -key); };
    // Key 1 may turn true only while key 8 is false. Turning it on clears 2 and sets 4, and
    // clearing 2 in turn sets 16.
    status.SetKeyStatusCondition(1, true, {}, {8});
    status.SetTrueKeyToFalse(1, {2});
    status.SetTrueKeyToTrue(1, {4});
    status.SetFalseKeyToTrue(2, {16});

    // Written directly, so no callback reports these bits.
    status.baseValue = 2 | 8;
    // Refused because 8 is still set; nothing is reported and no chain starts.
    status.SetKeyStatus(1, true);
    status.SetKeyStatus(8, false);
    status.SetKeyStatus(1, true);
    status.SetKeyStatus(1, true);
    // Each change is reported before its own chain runs, and a chain is followed to its end before
    // the next one: 1 leads to -2, then 16, and only then 4. The last call changes nothing and
    // adds nothing.
    EXPECT_THAT(changes, ElementsAre(-8, 1, -2, 16, 4));
}

TEST(StatusTest, AWatchThatReplacesOrClearsItselfFinishesItsRunAndTheChainSeesTheNewOne) {
    BaseStatus status;
    List<std::string> seen;
    status.SetTrueKeyToTrue(1, {2});
    // Forty characters are more than common string implementations keep inside the object, so the
    // capture lives on the heap and a closure destroyed too early is more likely to show.
    status.KeyStatusChangeCallBack = [&, name = std::string(40, 'a')](int key, bool) {
        status.KeyStatusChangeCallBack = [&](int chained, bool) {
            seen.Add("new " + std::to_string(chained));
            status.KeyStatusChangeCallBack = nullptr;
        };
        // Its own captures must outlive the replacement.
        seen.Add(name.substr(0, 3) + " " + std::to_string(key));
    };
    // The first callback is running when it replaces itself, so it reports key 1, while the
    // chained key 2 already goes to the new one. That one clears itself, so key 4 is set without a
    // report.
    status.SetKeyStatus(1, true);
    status.SetKeyStatus(4, true);
    EXPECT_THAT(seen, ElementsAre("aaa 1", "new 2"));
    EXPECT_FALSE(status.KeyStatusChangeCallBack);
    EXPECT_EQ(status.baseValue, 7);
}

TEST(StatusTest, TimedBits) {
    CharacterStatus status;
    status.AddStatusTime(1, 1);
    status.AddStatusTime(2, 5);
    status.AddStatusTime(4, 5);
    // Clearing a bit by hand must also end its timer: after the update only key 2 has time left.
    // Key 1 had exactly the elapsed time and expires.
    status.SetKeyStatus(4, false);
    status.FixUpdate(1);
    EXPECT_EQ(status.baseValue, 2);
    EXPECT_THAT(status.BuffTime().Keys(), ElementsAre(2));
}

TEST(CombatAttrTest, RevisionsOutliveANewInitialValue) {
    constexpr auto Attack = CombatAttrType::CombatAttrType_Attack;
    CombatAttr attributes;
    // The key 2 is the number of the Attack attribute. A revision is kept apart from the initial
    // value, so the 5 is added to 100 and, after Refresh, to 10.
    attributes.Init({{2, 100}});
    attributes.Revise(Attack, 5);
    EXPECT_EQ(attributes.GetValue(Attack), 105);
    attributes.Refresh({{2, 10}});
    EXPECT_EQ(attributes.GetValue(Attack), 15);
    // Pins the size of the enum, so an attribute added or removed fails here.
    EXPECT_EQ(ToNumber(CombatAttrType::CombatAttrType_Count), 29);
}

TEST(DynamicGroupTest, RelationsAreDirected) {
    using enum DynamicGroup::eGroupState;
    DynamicGroup groups;
    // Sets the relation from 101 to 1 only; the opposite direction stays unset.
    groups.SetSingleState(Enemy, 101, 1);
    DynamicGroup::eGroupState state{};
    EXPECT_TRUE(groups.TryGet(101, 1, state) && state == Enemy);
    // A failed lookup still overwrites state with a default. The same variable is used again, so a
    // value left from the previous lookup would fail here, and && makes sure that it is read after
    // the call.
    EXPECT_TRUE(!groups.TryGet(1, 101, state) && state == Neutral);
    EXPECT_TRUE(!groups.TryGet(101, 2, state) && state == Friend);
}

TEST(BattleRecordTest, StatisticsAreSummedByLane) {
    const auto stats = New<FightStatsData>();
    // Slots lie in rows of three, so the lane is (slot - 1) % 3: slots 2 and 8 share lane 1 with
    // 20 + 80, and slot 3 is lane 2 with 30.
    for (const int slot : {2, 8, 3})
        stats->roleStatsDatas.Add(slot, New<RoleStatsData>())->datas.Add(Stats::Damage, slot * 10);
    PlaceFightData battle;
    battle.fightStatsDatas.Add(1, stats);
    EXPECT_THAT(stats->GetTeameValues(Stats::Damage), ElementsAre(0, 100, 30));
    EXPECT_EQ(battle.GetCampAllDamage(1), 130);
    // A camp without statistics counts as 0.
    EXPECT_EQ(battle.GetCampAllDamage(2), 0);
}

// The waiting actions of a skill are kept from skill to skill; they must still come out as a dictionary by event
// would give them, nothing of an earlier skill left in them, whatever room was made for them.
TEST(EventActionsTest, EnumerateAsADictionaryByEventAndKeepNothingAcrossAClear) {
    // Room made beforehand, none, less than is used or more, changes nothing of that.
    for (const auto& [events, each] : {std::pair{0, 0}, {2, 1}, {6, 4}}) {
        SCOPED_TRACE(testing::Message() << events << " events of " << each);
        using E = ActionFrameEvent;
        // References into a std::map stay valid while others are inserted, so action may return
        // one. The ids make a failure readable, as the actions themselves are bare pointers.
        std::map<int, Ref<ActionData>> made;
        const auto action = [&](int id) -> const Ref<ActionData>& {
            Ref<ActionData>& one = made[id];
            if (!one)
                one = New<ActionData>();
            return one;
        };
        using Actions = EventActions::Actions;
        EventActions kept;
        kept.Reserve(events, each);
        Dict<E, Actions> dict;
        const auto ids = [&](const Actions& actions) {
            List<int> out;
            for (const auto& one : actions)
                for (const auto& [id, known] : made)
                    if (known == one)
                        out.Add(id);
            return out;
        };
        const auto contents = [&] {
            List<List<int>> lists;
            kept.ForEach([&](const Actions& actions) { lists.Add(ids(actions)); });
            return lists;
        };
        const auto expected = [&] {
            List<List<int>> lists;
            for (const auto& [event, actions] : dict)
                lists.Add(ids(actions));
            return lists;
        };
        // Changes both containers together; a step made on only one of them would make the
        // comparisons meaningless.
        const auto add = [&](E event, int id) {
            kept.Add(event, action(id));
            dict.GetOrAdd(event).Add(action(id));
        };
        // Take hands the event's list out and returns its slot, negative if nothing waits. The
        // list goes back with that slot afterwards, even for the event that was absent. The
        // dictionary entry is removed only after it has been compared.
        const auto take = [&](E event) {
            Actions taken;
            const int slot = kept.Take(event, taken);
            EXPECT_EQ(slot >= 0, dict.ContainsKey(event));
            EXPECT_EQ(taken, dict.Get(event));
            dict.Remove(event);
            kept.GiveBack(slot, taken);
        };

        add(E::Attack_1, 1);
        add(E::Attack_2, 2);
        add(E::Attack_1, 3);
        add(E::Attack_3, 4);
        EXPECT_EQ(contents(), expected());
        take(E::Attack_1);
        // Nothing waits for this event, so it must free no place.
        take(E::Attack_4);
        take(E::Attack_3);
        // New events take the places freed last first, as in the dictionary.
        add(E::Attack_5, 5);
        add(E::Attack_6, 6);
        add(E::Attack_4, 7);
        EXPECT_EQ(contents(), expected());
        EXPECT_EQ(contents().Count(), 4);

        kept.Clear();
        dict.Clear();
        EXPECT_TRUE(kept.IsEmpty());
        EXPECT_TRUE(contents().IsEmpty());
        add(E::Attack_6, 8);
        add(E::Attack_2, 9);
        EXPECT_EQ(contents(), expected());
        // Also checked against fixed lists: after Clear the places are filled from the start, with
        // no freed place remembered.
        EXPECT_THAT(contents(), ElementsAre(List{8}, List{9}));
        take(E::Attack_6);
        take(E::Attack_2);
        // Emptying by Take alone has to count as empty too, not only Clear.
        EXPECT_TRUE(kept.IsEmpty());
        EXPECT_TRUE(contents().IsEmpty());
    }
}

} // namespace
} // namespace game::battle

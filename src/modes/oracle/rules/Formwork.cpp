/*
 * Turns one layout row's text columns into lists of numbers and makes the weighted random draws of
 * boxes, items, weapons and persons from them. The table binding fills the raw texts first, then
 * Init splits them and adds up the weights, and the draws work only on what Init left. Weights are
 * paired with the rows of other tables by place, not by id, so the order and length of those
 * tables matter. The draws share Pick, which turns a random number into a place in a weight list.
 */
#include "modes/oracle/rules/Formwork.h"

#include "base/Format.h"
#include "base/Text.h"
#include "framework/BaseRandom.h"
#include "framework/log/MyLog.h"
#include "modes/oracle/rules/Tables.h"
#include "modes/oracle/rules/Values.h"
#include "tables/AssertContont.h"
#include "tables/binding/Columns.h"

namespace game::oracle {

using OracleEnum::MysticalPersonType;

// The weight columns are bound as plain text to the members with a leading underscore, and the box
// drops to those ending in Str. Init fills the lists of similar name from them, so a new list
// column needs an entry both here and there.
void Oracle_formwork_item::CollectCustomFields(Columns& c) {
    c.FieldTitle(id, "id");
    c.FieldTitle(monster, "monster");
    c.FieldTitle(star_monster, "star_monster");
    c.FieldTitle(mysterious_man, "mysterious_man");
    c.FieldTitle(_mysterious_man_weight, "mysterious_man_weight");
    c.FieldTitle(special_item, "special_item");
    c.FieldTitle(_special_item_weight, "special_item_weight");
    c.FieldTitle(box, "box");
    c.FieldTitle(_box_weight, "box_weight");
    c.FieldTitle(specialEffectId, "specialEffectId");
    c.FieldTitle(stage, "stage");
    c.FieldTitle(star_Stage, "star_Stage");
    c.FieldTitle(boss, "boss");
    c.FieldTitle(treasures_stage, "treasures_stage");
    c.FieldTitle(box_drop_bigStr, "box_drop_big");
    c.FieldTitle(box_drop_midStr, "box_drop_mid");
    c.FieldTitle(box_drop_smallStr, "box_drop_small");
    c.FieldTitle(_mysterious_man_must, "mysterious_man_must");
    c.FieldTitle(_sellweapon_weight, "sellweapon_weight");
    c.FieldTitle(_sellitem_weight, "sellitem_weight");
}

namespace {

List<int> Ints(const std::string& text) {
    return TableItem::SplitToInts(text, -1);
}

int Sum(const List<int>& weights) {
    int sum = 0;
    for (int weight : weights)
        sum += weight;
    return sum;
}

/// The first place whose running total passes `random`, or -1.
int Pick(const List<int>& weights, int random) {
    // Expects a number from 0 to the sum less 1. With weights 2, 0, 3 the numbers 0 and 1 give
    // place 0, and 2 to 4 give place 2; the strict comparison keeps a zero weight from being
    // chosen. A number of 5 or more, or an empty list, gives -1.
    int total = 0;
    for (int i = 0; i < weights.Count(); ++i) {
        total += weights[i];
        if (total > random)
            return i;
    }
    return -1;
}

} // namespace

void Oracle_formwork_item::Init(TableInitType initType) {
    TableItem::Init(initType);
    mysterious_man_weight = Ints(_mysterious_man_weight);
    special_item_weight = Ints(_special_item_weight);
    // The text -1 stands for no fixed persons: the list stays unset, and GetFixedMysteriousType
    // then answers None for every index.
    if (Trim(_mysterious_man_must) != "-1")
        mysterious_man_must = Ints(_mysterious_man_must);
    sellweapon_weight = Ints(_sellweapon_weight);
    sellitem_weight = Ints(_sellitem_weight);
    box_weight = Ints(_box_weight);
    stageArr = Ints(stage);
    star_StageArr = Ints(star_Stage);
    treasuresArr = Ints(treasures_stage);
    // The sums are the upper limits of the draws, so they have to be taken after the lists are
    // split and again whenever a weight list changes.
    mysterious_man_weightSum = Sum(mysterious_man_weight);
    special_item_weightSum = Sum(special_item_weight);
    box_weightSum = Sum(box_weight);
    sellweapon_weightSum = Sum(sellweapon_weight);
    sellitem_weightSum = Sum(sellitem_weight);
    box_drop_big = Ints(box_drop_bigStr);
    box_drop_mid = Ints(box_drop_midStr);
    box_drop_small = Ints(box_drop_smallStr);
    // The order sets the index that GetBoxRewardByIndex takes: 0 small, 1 middle, 2 big. It has to
    // come after the three splits above.
    boxRewardArr = {box_drop_small, box_drop_mid, box_drop_big};
}

int Oracle_formwork_item::GetArrValueByLayer(const List<int>* arr, int layer) const {
    if (!arr) {
        MyLog::LogError("Oracle_formwork_item GetArrValueByLayer arr==null,id={0},layer={1}", id, layer);
        return -1;
    }
    // Layers count from 1 and the list from 0. For a list of three, layer 1 reads the first value
    // and layer 3 the last, while 0 and 4 are logged and give -1.
    if (layer >= 1 && layer <= arr->Count())
        return (*arr)[layer - 1];
    MyLog::LogError("Oracle_formwork_item GetArrValueByLayer layer({0}) > arr.Length({1}),id={2}", layer, arr->Count(),
                    id);
    return -1;
}

const List<int>& Oracle_formwork_item::GetBoxRewardByIndex(int index) const {
    if (index >= 0 && index < boxRewardArr.Count())
        return boxRewardArr[index];
    MyLog::LogError("Oracle GetBoxRewardByIndex index={0},boxRewardArr.Count={1}", index, boxRewardArr.Count());
    // An index out of range falls back to the small box's list, so the caller gets a list in any
    // case. This relies on Init having filled boxRewardArr.
    return boxRewardArr[0];
}

int Oracle_formwork_item::GetRandomBoxType() const {
    const int random = BaseRandom::Next(box_weightSum);
    const List<Ref<Oracle_box_item>>& boxes = Oracle_box_Table::singleton()->AllItems();
    // Weight i belongs to row i of the box table. With unequal counts a place could name the wrong
    // box or none, so the draw is refused with -1.
    if (boxes.Count() != box_weight.Count()) {
        MyLog::LogError("Oracle_formwork_item box_weight.Length={0},Oracle_box_Table.singleton.AllItems.Count={1}",
                        box_weight.Count(), boxes.Count());
        return -1;
    }
    if (const int i = Pick(box_weight, random); i >= 0)
        return boxes[i]->id;
    MyLog::LogError("Oracle_formwork_item GetRandomBoxType random={0},sumWight={1}", random, box_weightSum);
    return -1;
}

// Works as GetRandomBoxType does, with special_item_weight against the effect table. The shop's
// goods are drawn by GetRandomItem with the separate sellitem_weight.
int Oracle_formwork_item::GetRandomItemType() const {
    const int random = BaseRandom::Next(special_item_weightSum);
    const List<Ref<Oracle_item_effect>>& items = Oracle_effect_Table::singleton()->AllItems();
    if (items.Count() != special_item_weight.Count()) {
        MyLog::LogError("Oracle_formwork_item GetRandomItemType "
                        "special_item_weight.Length={0},Oracle_effect_Table.singleton.AllItems.Count={1}",
                        special_item_weight.Count(), items.Count());
        return -1;
    }
    if (const int i = Pick(special_item_weight, random); i >= 0)
        return items[i]->id;
    MyLog::LogError("Oracle_formwork_item GetRandomItemType random={0},sumWight={1}", random, special_item_weightSum);
    return -1;
}

std::optional<List<int>> Oracle_formwork_item::GetRandomItem(int count) const {
    const List<Ref<Oracle_item_effect>>& items = Oracle_effect_Table::singleton()->AllItems();
    if (items.Count() != special_item_weight.Count()) {
        MyLog::LogError("Oracle_formwork_item GetRandomItem "
                        "special_item_weight.Length={0},Oracle_effect_Table.singleton.AllItems.Count={1}",
                        special_item_weight.Count(), items.Count());
        return std::nullopt;
    }
    List<int> chosen;
    // Fewer items for sale than asked for would never end the draw: give what there is.
    int onSale = 0;
    for (int i = 0; i < sellitem_weight.Count() && i < items.Count(); ++i)
        onSale += sellitem_weight[i] > 0 ? 1 : 0;
    // With three items, sale weights 5, 0, 1 and a count of 3, two items are on sale and two are
    // given. When nothing is on sale, or the count is 0 or less, the loop is never entered and the
    // list is empty.
    const int wanted = std::min(count, onSale);
    while (chosen.Count() < wanted) {
        const int i = Pick(sellitem_weight, BaseRandom::Next(sellitem_weightSum));
        if (i < 0)
            continue;
        // The count compared at the start is that of special_item_weight, while the place comes
        // from sellitem_weight, which may be longer than the effect table. Such a place ends the
        // draw with the items chosen so far.
        if (i >= items.Count()) {
            MyLog::LogError("Oracle_formwork_item GetRandomItem count={0},i({1})>= "
                            "Oracle_effect_Table.singleton.AllItems.Count（{2}）",
                            count - chosen.Count(), i, items.Count());
            return chosen;
        }
        // An item already chosen is dropped and the loop draws again, so the result holds no id
        // twice and the remaining items keep their odds relative to each other.
        if (!chosen.Contains(items[i]->id))
            chosen.Add(items[i]->id);
    }
    return chosen;
}

List<int> Oracle_formwork_item::GetWeaponSubWeightList(const List<int>& allIndex) const {
    List<int> weights;
    for (int index : allIndex) {
        // Stops at the first index without a weight instead of skipping it: the caller pairs
        // weights and ids by place, and a skip would shift the later weights onto the wrong ids.
        // Candidates from that one on get no weight and cannot be drawn.
        if (index < 0 || index >= sellweapon_weight.Count())
            break;
        weights.Add(sellweapon_weight[index]);
    }
    return weights;
}

List<int> Oracle_formwork_item::GetRandomWeapon(int count, const List<int>* excludeList) const {
    const Dict<int, int> candidates = Oracle_weapon_Table::singleton()->RandomItem(count, excludeList);
    // The keys of the candidates are weapon ids, the values their indexes into sellweapon_weight.
    // Both lists must keep the same order, as place i in one stands for place i in the other.
    List<int> ids = candidates.Keys(), weights = GetWeaponSubWeightList(candidates.Values());
    List<int> result;
    for (int n = 0; n < count; ++n) {
        // The sum is taken afresh on each turn because the weights shrink. From 4, 1, 5 the sum is
        // 10 and the number 4 picks place 1; the next turn draws from 4, 5 with the sum 9.
        const int i = Pick(weights, BaseRandom::Next(Sum(weights)));
        // Unlike in GetRandomItem, a failed pick uses up its turn. When the candidates run out
        // before count is reached, the remaining turns add nothing and the result is shorter than
        // asked for.
        if (i < 0)
            continue;
        if (i >= ids.Count()) {
            MyLog::LogError("Oracle GetRandomWeapon i={0},allItem.Count={1}", i, ids.Count());
            return result;
        }
        result.Add(ids[i]);
        // The weight and the id go together, which keeps the lists paired and prevents the same
        // weapon from being offered twice.
        weights.RemoveAt(i);
        ids.RemoveAt(i);
    }
    return result;
}

MysticalPersonType Oracle_formwork_item::GetRandomMysteriousType() const {
    const List<Ref<Oracle_mysterious_man_item>>& persons = Oracle_mysterious_man_Table::singleton()->AllItems();
    // Weight i belongs to person i of the table, so unequal counts give None before any number is
    // drawn.
    if (persons.Count() != mysterious_man_weight.Count()) {
        MyLog::LogError("Oracle_formwork_item GetRandomMysteriousType "
                        "mysterious_man_weight.Length={0},Oracle_mysterious_man_Table.singleton.AllItems.Count={1}",
                        mysterious_man_weight.Count(), persons.Count());
        return MysticalPersonType::None;
    }
    const int random = BaseRandom::Next(mysterious_man_weightSum);
    if (const int i = Pick(mysterious_man_weight, random); i >= 0)
        return persons[i]->personType();
    MyLog::LogError("Oracle_formwork_item GetRandomMysteriousType random={0},sumWight={1}", random,
                    mysterious_man_weightSum);
    return MysticalPersonType::None;
}

MysticalPersonType Oracle_formwork_item::GetFixedMysteriousType(int index) const {
    // An index past the end of the list is an ordinary answer of None and is not logged; only an
    // id that the person table lacks is.
    if (!mysterious_man_must || index < 0 || index >= mysterious_man_must->Count())
        return MysticalPersonType::None;
    const int personId = (*mysterious_man_must)[index];
    if (const Ref<Oracle_mysterious_man_item> person = Oracle_mysterious_man_Table::Find(personId))
        return person->personType();
    MyLog::LogError("Oracle_formwork_item GetFixedMysteriousType not find id={0}", personId);
    return MysticalPersonType::None;
}

// Tests only that the list exists; an empty one passes.
void Oracle_formwork_item::CheckIntArr(AssertContont& check, const List<int>* arr, const std::string& msg) {
    check.True(arr != nullptr, msg + "==null");
}

void Oracle_formwork_item::CheckPos(AssertContont& check, const List<int>& arr, const std::string& msg) {
    // Each entry is checked by itself, so the message names its index and value. A place equal to
    // GridNum passes, as tiles are numbered from 1.
    for (int i = 0; i < arr.Count(); ++i)
        check.True(Values::Get().GridNum >= arr[i], Format("{0} i={1},pos={2}>9", msg, i, arr[i]));
}

} // namespace game::oracle

/*
 * Turns a target kind into places by slot arithmetic alone, one callback call per place. It never
 * checks whether a fighter stands there, so a named place may be empty. Kinds built on the current
 * target name nothing while `targetSlot` is 0, and neither does a kind without a case.
 */
#include "battle/rules/fighter/TargetChoice.h"

namespace game::battle {

void ChooseTargetPlaces(ActionTargetType kind, const TargetChooser& who, const std::function<void(int, int)>& add) {
    const int enemy = who.camp == 1 ? 2 : 1;
    // The front slot of a slot's lane, which keeps its remainder by three: slot 8 gives 7 % 3 + 1
    // = 2, and so do 5 and 2.
    const auto front = [](int slot) { return (slot - 1) % 3 + 1; };
    const int f = front(who.slot);
    switch (kind) {
    case ActionTargetType::EnemyTarget:
    case ActionTargetType::EnemyAllFirstRandom:
    case ActionTargetType::MyAllFirstRandom:
        if (who.targetSlot > 0)
            add(who.targetSlot, who.targetCamp);
        break;
    case ActionTargetType::EnemyHorizontal:
        if (who.targetSlot > 0) {
            const int lane = front(who.targetSlot);
            // Front to back: a target in slot 6 has lane 3 and names 3, 6 and 9.
            for (const int slot : {lane, lane + 3, lane + 6})
                add(slot, enemy);
        }
        break;
    case ActionTargetType::MyFirst:
        add(f, who.camp);
        break;
    case ActionTargetType::EnemyFirst:
        add(f, enemy);
        break;
    case ActionTargetType::MyToReserve:
        add(f + 3, enemy);
        add(f + 6, enemy);
        break;
    case ActionTargetType::AllReserve:
        for (int slot = 4; slot <= 9; ++slot)
            add(slot, enemy);
        break;
    case ActionTargetType::AllEnemy:
        for (int slot = 1; slot <= 9; ++slot)
            add(slot, enemy);
        break;
    case ActionTargetType::AllMy:
        for (int slot = 1; slot <= 9; ++slot)
            add(slot, who.camp);
        break;
    case ActionTargetType::EnemyVertical:
        for (int slot = 1; slot <= 3; ++slot)
            add(slot, enemy);
        break;
    case ActionTargetType::MyHorizontal:
        for (int slot = 1; slot <= 3; ++slot)
            add(slot, who.camp);
        break;
    default:
        break;
    }
}

} // namespace game::battle

/*
 * Reads the last level id from the table at each call, so a table loaded later counts at once.
 */
#include "modes/tower/Values.h"

#include "modes/tower/Tables.h"

namespace game::tower {

int Values::towerMax() {
    const Ref<Tower_Table> table = Tower_Table::singleton();
    return table ? table->towerMax : 0;
}

} // namespace game::tower

/*
 * Joins a mission's record with its display texts and finds its quest and level rows by the
 * record's ids.
 */
#include "social/dispatch/api/AppointMissionItemData.h"

#include "social/dispatch/Tables.h"

namespace game::dispatch {

// mState reads this->db because the parameter has been moved from, so the member db must be
// declared before mState.
AppointMissionItemData::AppointMissionItemData(Ref<DBAppointMission> db, std::string name, std::string content,
                                               std::string imagePath, std::string iconPath, int battleLimit)
    : db(std::move(db)), name(std::move(name)), content(std::move(content)), imagePath(std::move(imagePath)),
      iconPath(std::move(iconPath)), battleLimit(battleLimit), mState(this->db->state) {}

Ref<quest_ITEM> AppointMissionItemData::questItem() {
    // A failed lookup is not kept and is tried again next time.
    if (!cachedQuest)
        cachedQuest = QuestTable::Find(db->cardId);
    return cachedQuest;
}

std::string AppointMissionItemData::AppointMissionLevel() const {
    const Ref<questlv_ITEM> level = QuestlvTable::Find(db->level);
    return level ? level->rank : "D";
}

} // namespace game::dispatch

#pragma once

#include "base/List.h"
#include "base/Ref.h"
#include "records/appointment/AppointMissionData.h"

#include <string>

namespace game::hero {
class IHero;
}

namespace game::dispatch {

using appointment::DBAppointMission;
using appointment::AppointMissionEnum::State;

struct quest_ITEM;

/// The client's view of one offered or running mission. The record is the one the server sent, shared with the logic,
/// so a new dispatch moment or state in it is seen by every window that holds this view.
class AppointMissionItemData final : public Object {
public:
    AppointMissionItemData(Ref<DBAppointMission> db, std::string name, std::string content, std::string imagePath,
                           std::string iconPath, int battleLimit);

    Guid guid() const { return db->guid; }
    int id() const { return db->cardId; }
    int level() const { return db->level; }
    List<Guid>& heroLst() const { return db->heroLst; }
    State state() const { return mState; }
    void state(State value) { mState = value; }

    /// The mission's quest row, cached once found; null while the table lacks it.
    Ref<quest_ITEM> questItem();
    /// The grade letter of the mission's level, "D" without a level row.
    std::string AppointMissionLevel() const;

    const Ref<DBAppointMission> db;
    std::string name;
    std::string content;
    std::string imagePath;
    std::string iconPath;
    /// The battle value the sent heroes need together.
    int battleLimit = 0;
    /// A replacement that the player has not looked at yet.
    bool isNew = false;
    /// The heroes chosen so far in the selection panel.
    List<Ref<hero::IHero>> optionheroLst;

private:
    State mState;
    Ref<quest_ITEM> cachedQuest;
};

} // namespace game::dispatch

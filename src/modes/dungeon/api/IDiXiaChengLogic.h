#pragma once

#include "base/List.h"

#include <optional>
#include <string>

namespace game::dungeon {

constexpr const char* DiXiaChengMainName = "DiXiaChengMain";

class IDiXiaChengPublicLogic {
public:
    virtual ~IDiXiaChengPublicLogic() = default;

    /// Whether every achievement of the stage is complete.
    virtual bool IsPerfectPassStage(int resID) const = 0;
};

class IDiXiaChengLogic : public IDiXiaChengPublicLogic {
public:
    /// The map place at which the dungeon's map puts the player's marker when it opens.
    virtual void SetBeginTarget(const std::string& placeName) = 0;
    virtual const std::string& BeginTarget() const = 0;

    /// The row of the offstage_s table whose map place has that name: its id and its display name.
    struct StagePlace {
        int ID = 0;
        std::string Stage;
    };
    virtual std::optional<StagePlace> FindStagePlace(const std::string& placeName) const = 0;
    /// Whether one of the player's challenge rooms holds the stage on hook (ChallengeRoomsSet.isStageOnHook).
    virtual bool isStageOnHook(int stageID) const = 0;

    /// A room on hook, for the offline report.
    struct OffLineRoom {
        int stageID = 0;
        bool isFinished = false;
    };
    /// The rooms on hook, in the dungeon's order.
    virtual List<OffLineRoom> GetOfflineReport() const = 0;
    /// The row of the offstage_s table with that id.
    virtual std::optional<StagePlace> FindStage(int stageID) const = 0;
};

/// The dungeon's main window (DiXiaChengMainUI), which enters the stage that the map's marker has reached.
class IDiXiaChengMainUI {
public:
    virtual ~IDiXiaChengMainUI() = default;

    virtual void EnterStage(int stageID) = 0;
};

} // namespace game::dungeon

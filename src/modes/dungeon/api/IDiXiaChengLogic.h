#pragma once

// What other features ask of the dungeon: its map place to start from, whether a stage is on hook, the rooms on hook
// for the offline report, the perfect passes for the statistics, and the main line's hooks that its stage widgets
// read. While the dungeon is not in the game, FindPlayerLogic<IDiXiaChengLogic>() gives null.

#include "base/Guid.h"
#include "base/List.h"

#include <functional>
#include <optional>
#include <string>

namespace game::dungeon {

constexpr Guid DiXiaChengLogicId{"FB581ADB-A20F-47E5-A761-DDFA2022A466"};

constexpr const char* DiXiaChengMainName = "DiXiaChengMain";
constexpr const char* RoomMainUIName = "RoomMainUI";
constexpr const char* BossRoomMainName = "BossRoomMain";
constexpr const char* EnterRoomPunishName = "EnterRoomPunish";
constexpr const char* InvitedUIName = "InvitedUI";
constexpr const char* ChallengeBossConfirmName = "ChallengeBossConfirm";
constexpr const char* DiXiaChengFriendsInviteName = "DiXiaChengFriendsInvite";
constexpr const char* DiXiaChengReportName = "DiXiaChengReport";
constexpr const char* DiXiaChengLevelMsgName = "DiXiaChengLevelMsg";
constexpr const char* DiXiaChengBossInfoUIName = "DiXiaChengBossInfoUI";
constexpr const char* DiXiaChengChallengeFailName = "DiXiaChengChallengeFail";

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

    /// One line of the offline report: a room on hook, by its stage, and whether its current wave is over.
    struct ReportData {
        int resID = 0;
        bool isComplete = false;
    };
    /// The rooms on hook, in the dungeon's order.
    virtual List<ReportData> GetOfflineReport() const = 0;
    /// The row of the offstage_s table with that id.
    virtual std::optional<StagePlace> FindStage(int stageID) const = 0;

    /// The main line's answers for its stages, which the dungeon's stage widgets show: whether a stage is cleared,
    /// its chapter, and its number in the chapter. Without them no stage counts as cleared and the numbers are 0.
    virtual void SetIsMainlineStageOver(std::function<bool(int)> hook) = 0;
    virtual void SetGetMainLineChapter(std::function<int(int)> hook) = 0;
    virtual void SetGetMainLineStageNmuber(std::function<int(int)> hook) = 0;
};

/// The dungeon's main window (DiXiaChengMainUI), which enters the stage that the map's marker has reached.
class IDiXiaChengMainUI {
public:
    virtual ~IDiXiaChengMainUI() = default;

    virtual void EnterStage(int stageID) = 0;
};

} // namespace game::dungeon

#pragma once

#include "base/Guid.h"
#include "base/List.h"
#include "records/dungeon/ChallengeRoomData.h"
#include "ui/core/UIItemWidget.h"

namespace game::dungeon {

/// The heads of the players of the room on hook that the main window shows, in the room's order, robots marked.
class TeamHeadInfoUI final : public UIItemWidget {
public:
    static void Describe(Class<TeamHeadInfoUI>& c);

    static constexpr int RobotText = 519;

    /// Nothing for no room.
    void Show(const Ref<ChallengeRoomData>& roomData);
    void Close();
    void OnChallengeRoomPlayerChange(Guid roomGuid);
    void RefreshPlayerHead();

    List<Ref<Node>> playerHeadRoots;
    Ref<ChallengeRoomData> refChallengeRoom;

protected:
    void OnCreate() override;
};

} // namespace game::dungeon

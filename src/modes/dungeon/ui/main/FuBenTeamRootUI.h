#pragma once

#include "base/Guid.h"
#include "base/List.h"
#include "records/dungeon/RoomData.h"
#include "ui/core/UIItemWidget.h"

namespace game {
class Label;
}

namespace game::dungeon {

/// The rooms of the stage entered, in the main window: the matched rooms that may be watched and joined, more players
/// first, with the buttons that create a room, refresh the list and join one at random.
class FuBenTeamRootUI final : public UIItemWidget {
public:
    static void Describe(Class<FuBenTeamRootUI>& c);

    static constexpr int CountText = 515;
    static constexpr const char* ItemPath = "UI/DiXiaCheng/RoomItemUI";

    void ShowStageName(int stageId);
    void ShowWatchRooms(const List<Ref<RoomData>>* rooms);
    void UpdateWatchRooms(const List<Ref<RoomData>>& rooms);
    void RefreshLeftCount();
    void CreateRoom();
    void RefreshWatchRooms();
    void MatchRandom();
    Task<> EnterRoom(Guid guid);

    Ref<Node> roomViewRoot;
    Ref<Label> stageName;
    Ref<Label> LeftRefreshTxt;
    Ref<Node> noRoomTxt;

private:
    void OnEnable() override;
    void OnStart() override;
};

} // namespace game::dungeon

#pragma once

#include "base/Event.h"
#include "base/Guid.h"
#include "ui/core/UIItemWidget.h"

namespace game {
class Label;
}

namespace game::hero {
class HeroBattleDataExt;
}

namespace game::dungeon {

class IWatchRoomItem {
public:
    virtual ~IWatchRoomItem() = default;

    virtual Guid guid() const = 0;
};

/// A watched room in the room list: its number, its heroes' battle value and a head per seat. It follows the room's
/// pushes and goes when the room is no longer watched.
class WatchingRoomItem final : public UIItemWidget, public IWatchRoomItem {
public:
    static void Describe(Class<WatchingRoomItem>& c);

    static constexpr int RoomNumberText = 522;
    static constexpr int RobotTip = 519;
    static constexpr const char* HeadPath = "UI/DiXiaCheng/PlayerHeadImg";

    Guid guid() const override { return roomGuid; }
    /// From here on the item follows its room: the frame that made it may still close the room or seat a player in it,
    /// before the item's first frame.
    void SetGuid(Guid value);
    void ShowBattleValue();
    void ShowPlayersHeadImg();
    void Enter();

    Ref<Label> roomID;
    Ref<Label> battleValueTxt;
    Ref<Node> playerHeadImgRoot;
    Event<const Ref<IWatchRoomItem>&> onClick;

private:
    void OnStart() override;
    void Follow();
    void RemoveWatchRoom(Guid obj);
    void OnSomeOneEnterRoom(Guid room, Guid ply, int pos);
    void OnSomeOneExitRoom(Guid room, int pos, Guid plyGuid);
    void OnPlayerAddCard(Guid roomID, Guid plyGuid, const Ref<hero::HeroBattleDataExt>& heroData, int pos);

    Guid roomGuid;
    bool following = false;
    /// The room is no longer watched, and the item is on its way out.
    bool closed = false;
};

} // namespace game::dungeon

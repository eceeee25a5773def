#pragma once

// The widgets of a rift room: the head of a seat, which shows its holder and starts a challenge on it; the name plate
// that floats over a seat's hero in the idle show; and a monster's widget, which nothing shows.

#include "base/Guid.h"
#include "base/List.h"
#include "ui/core/UIItemWidget.h"

namespace game {
class Camera;
class UIBind3D;
} // namespace game

namespace game::hero {
class HeroBattleDataExt;
}

namespace game::rift {

class PlayerRoomData;
class RoomSlotData;
class SlotHerosDataResult;

class HeadItem final : public UIItemWidget {
public:
    static void Describe(Class<HeadItem>& c);

    void Init(int _pos, const Ref<RoomSlotData>& _roomSlotData, const Ref<PlayerRoomData>& _playerRoomData,
              int fractureid);
    void RefreshUI(int _pos, const Ref<RoomSlotData>& _roomSlotData, const Ref<PlayerRoomData>& _playerRoomData);
    void Challenge();
    void StartBattle();

    Ref<Label> NameText() const { return At(NameTexts); }
    Ref<Label> BattleText() const { return At(BattleTexts); }
    Ref<Node> HeadIconTrans() const { return At(HeadIconTranss); }

    bool isMe = false;
    Ref<RoomSlotData> roomSlotData;
    Ref<PlayerRoomData> playerRoomData;
    int pos = 0;
    int fractureid = -1;

private:
    void OnCreate() override;
    template <class T>
    Ref<T> At(const List<Ref<T>>& list) const {
        const int index = isMe ? 0 : 1;
        return list.HasIndex(index) ? list[index] : nullptr;
    }
    Guid RoomGuid() const;
    Task<> ChallengeHeld(List<Ref<hero::HeroBattleDataExt>> enemys);
    void OnSlotHeros(Guid room, int seat, const Ref<SlotHerosDataResult>& answer);

    List<Ref<Node>> HeadObjs;
    List<Ref<Label>> NameTexts;
    List<Ref<Label>> BattleTexts;
    List<Ref<Node>> HeadIconTranss;
    Ref<Node> EmptyObj;
    Ref<Label> indexTxt;
};

class PlayerName3D final : public UIItemWidget {
public:
    static void Describe(Class<PlayerName3D>& c);

    /// The plate floats over `trans`, `height` (the model's height as drawn) plus `heightOffset` above it.
    void SetTrans3D(const Ref<Node>& trans, float height);
    void SetCamera3D(const Ref<Camera>& camera3D);
    void SetName(const std::string& name);
    void SetIndex(int index);
    void Show(bool show);

    float heightOffset = 0.8f;

private:
    Ref<UIBind3D> bind3D;
    Ref<Label> indexTxt;
    Ref<Label> nameTxt;
};

class MonsterItem final : public UIItemWidget {
public:
    static void Describe(Class<MonsterItem>& c);

    void Init(int _pos, int _monsterID, int64_t _battle) { RefreshUI(_pos, _monsterID, _battle); }
    void RefreshUI(int _pos, int _monsterID, int64_t _battle) {}
    void Battle();
    void Reward(int _chest);
    void GetReward();

    int pos = 0;
    int chest = 0;

private:
    Ref<Label> NameText;
    Ref<Label> BattleText;
    Ref<Node> ItemObj;
    Ref<Node> rewardObj;
};

} // namespace game::rift

#pragma once

// The map of the rift: the rooms of the group that the centre gave, each at a free anchor of the map's layout with
// its occupancy, the map's name and unlock level, the hours of on-hook time left today, a notice while the rift is
// closed, and arrows to the maps beside it. A room tapped is entered.

#include "base/List.h"
#include "ui/windows/View.h"

namespace game::money {
class ITopMoneyTitle;
}

namespace game::rift {

class AllRoomData;
class RoomSimpleData;

class ShiKongLieXiUI final : public View {
public:
    static void Describe(Class<ShiKongLieXiUI>& c);

    void RefreshUI(const Ref<AllRoomData>& allRoomData);
    void AddItem(const Ref<RoomSimpleData>& data);
    void ShowUnOpenTip(bool show);
    void RefreshUseTime(int time);
    void ToLeft();
    void ToRight();
    void ReturnShiKongLieXi();

    int preMap = -1;
    int curMap = -1;
    List<Ref<Node>> ItemObjList;

private:
    void CreateImp() override { Init(); }
    void CreateImp(const Value&) override { Init(); }
    void Init();
    void ActivityStateChanged(bool isOpen);
    Task<> Reopen();

    Ref<Node> topMoneyUIRoot;
    Ref<Node> contentObj;
    Ref<Label> LevelText;
    Ref<Label> MapNameText;
    Ref<Label> CanUseTimeText;
    Ref<Node> UnOpenTip;
    Ref<Node> leftBtn;
    Ref<Node> rightBtn;
    Ref<Node> posTrs;
    Ref<money::ITopMoneyTitle> title;
};

/// A room on the map.
class ShiKongLieXiItemUI final : public UIItemWidget {
public:
    static void Describe(Class<ShiKongLieXiItemUI>& c);

    void Init(const Ref<RoomSimpleData>& data, int sign);
    Task<> EnterRoom();

    Ref<RoomSimpleData> mRoomSimpleData;
    int m_sign = 0;

private:
    void OnClick() { EnterRoom(); }

    Ref<Label> itemText;
};

/// A group of rooms; nothing shows one.
class ShiKongLieXiItemGroupUI final : public UIItemWidget {
public:
    static void Describe(Class<ShiKongLieXiItemGroupUI>& c);

    void Init() {}
    void RefreshUI() {}
    void Battle() {}

    Ref<Label> itemText;
};

} // namespace game::rift

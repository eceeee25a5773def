#pragma once

// The carousel of the draw window: one card entry per drawable hero, in the order of the idle stages with the
// unlocked heroes first, on an arc that turns as the player drags. A fold-out row of buttons filters it by job.

#include "base/Callback.h"
#include "engine/math/Vector.h"
#include "heroes/divination/api/IDivineLogic.h"
#include "ui/core/UIItemWidget.h"
#include "ui/widgets/lists/ILoopItem.h"

namespace game {
class ALoops3DAngleList;
class MoveEventNode;
class ObjSwitchItem;
class UINodeChildsTween;
} // namespace game

namespace game::divination {

class DivineUI;
class DivineCardMgrUI;
class DivineCard_3D;

/// One card of the carousel.
class DivineCardData final : public Object, public ILoopData {
public:
    int GetUIType() const override { return m_type; }

    int heroID = 0;
    DivineCardState state = DivineCardState::Empty;
    int m_type = 0;
    int job = 0;
    Action<const Ref<DivineCard_3D>&> onClick;
    Action<> invokeClick; // the click of the widget bound last, without its sound
    bool isHighLight = false;
    Weak<DivineUI> divineUI;
    Weak<DivineCardMgrUI> cardMgr;
    int index = 0; // where it was bound last
};

class DivineCardMgrUI final : public UIItemWidget {
public:
    static void Describe(Class<DivineCardMgrUI>& c);

    void InitCards();
    /// 0 shows every card; a job filter without a group keeps the arc as it is.
    void UpdatePosByJob(int job, bool isReset);
    /// After a draw: the hero's card turns `UnLock_Limit` once no draw is left.
    void Refresh(int heroID);
    void HighLight(const Ref<DivineCardData>& card, bool isHighLight, bool isUpdate);
    void OnCardClick(const Ref<DivineCard_3D>& cardUI);
    /// The widget of the first cell, or null.
    Ref<DivineCard_3D> GetFirstCard() const;
    int CenterIndex() const;

    void OpenOrCloseFilterList(const Ref<Node>& clickObj);
    void ClearFilterBtn();

    const List<Ref<DivineCardData>>& cards() const { return Cards; }
    int currentJobID() const { return currentJob; }
    bool canDrag() const { return isCanDrag; }

    Ref<DivineUI> divineUI;
    Ref<MoveEventNode> m_moveEvent;
    Ref<ALoops3DAngleList> m_testLoopList;
    Ref<UINodeChildsTween> showCardTween;
    List<Ref<ObjSwitchItem>> filterBtns;
    float MoveOffset = 1;
    Ref<Node> block1;
    Ref<Node> block2;

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;

private:
    void OnDrag(Vector3 move);
    void SetFilterLook(const Ref<ObjSwitchItem>& button, bool selected);

    List<Ref<DivineCardData>> Cards;
    int currentJob = 0;
    bool isFilterListOpen = false;
    Ref<ObjSwitchItem> selectFilterBth;
    bool isCanDrag = true;
    Vector3 lastMove;
};

} // namespace game::divination

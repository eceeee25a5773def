#pragma once

// The tip of one mark with its actions. The holy mark tab shows it for a worn mark, with refine, take-off and change;
// the making window for a new mark, without them. It is also the window "HolyMarkGridTipItem", whose creation does
// nothing.

#include "base/Callback.h"
#include "heroes/hero/api/IHero.h"
#include "records/holy_mark/HolyMarkData.h"
#include "ui/windows/View.h"

namespace game {
class Label;
}

namespace game::holy_mark {

class HolyMarkGridTipItem final : public View {
public:
    static void Describe(Class<HolyMarkGridTipItem>& c);

    void SetSlotData(const Ref<hero::IHero>& hero, const Ref<DBHolyMarkData>& mark, int pos,
                     Action<Guid, int> _ShowTips);
    void SetRefineData(const Ref<DBHolyMarkData>& mark, Action<> a, bool showTip);

    void Refine();
    void Equip();
    void UnEquip();
    void Change();
    Task<> OnClickMakeHolyMarkBtnAsync();

    Ref<Node> mainProsContent;
    Ref<Node> subProsContent;
    Ref<Node> itemRoot;
    Ref<Node> refineBtn;
    Ref<Node> equipChangeObj;
    Ref<Node> unequipBtn;
    Ref<Node> changeBtn;
    Ref<Label> nameText;
    Ref<Label> lvText;
    Ref<Node> tipObj;
    Ref<Label> tipTxt;
    Ref<Label> functionTipTxt;
    Ref<Node> refineBubble;

    Action<> refineAction;
    bool m_bEuqip = false;
    int m_pos = 0;
    Ref<DBHolyMarkData> m_dBHolyMarkData;
    Ref<hero::IHero> m_hero;
    Guid m_guid;
    Action<Guid, int> ShowTips;

private:
    void OnEnable() override;
    void OnDisable() override;
    void ShowHolyMarkTip(bool show, const Ref<DBHolyMarkData>& mark);
    void InitGoods();
    void CloseTabTip();
};

} // namespace game::holy_mark

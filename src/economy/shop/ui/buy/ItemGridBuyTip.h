#pragma once

// "ItemGridBuyTip": what is bought, how many and for how much, before the purchase goes on. Its upper part is a body
// that the purchase chooses (IGridBuyTip). One confirmation is taken per opening; once it closes, taps do nothing.

#include "ui/windows/View.h"

namespace game {
class Slider;
}

namespace game::money {
class MoneyCostUI;
}

namespace game::shop {

class IGridBuyTip;
struct ItemBuyWindowData;

class ItemGridBuyTip final : public View {
public:
    static void Describe(Class<ItemGridBuyTip>& c);

    void CheckCount(int now, bool changeSlider);
    void AddCount() { StepOnce(+1); }
    void LessCount() { StepOnce(-1); }
    void Buy();
    void OnClickClose();
    void OnClickChipHint();
    int Count() const { return _nowCount; }

    Ref<Node> bgObj;
    Ref<Node> itemRoot;
    Ref<Label> itemCount;
    Ref<Slider> itemCountSlider;
    Ref<money::MoneyCostUI> moneyCost;
    Ref<Node> btnConfirm;
    Ref<Label> title;
    Ref<Label> buyHint;
    Ref<Node> countSelect;
    Ref<Node> add;
    Ref<Node> reduce;
    Ref<Node> bgRect;
    Ref<Node> bottom;
    Ref<Node> btnChipHint;
    bool autoScale = false;

protected:
    void CreateImp() override;
    void OnStart() override;
    void UpdateView(const FrameTimer& ft) override;

private:
    void SetData();
    void InitGrid();
    void BottomOffset(float offsetY);
    void UpdateItemBuy();
    /// A press that did not repeat steps once.
    void StepOnce(int direction);
    void Step(int direction) { CheckCount(_nowCount + direction, true); }
    double Now() const;

    int _nowCount = 1;
    Ref<IGridBuyTip> gridBuyTip;
    int mCanBuyCount = 0;
    double lastUseTime = 0;
    double startDelay = 0;
    int operate = 0;
    bool repeated = false; // the held button has stepped by itself
    bool closing = false;
    Ref<ItemBuyWindowData> itemBuyData;
};

} // namespace game::shop

#pragma once

#include "records/backpack/IItem.h"
#include "ui/windows/View.h"

namespace game {
class AButton;
}

namespace game::backpack {

struct CrystalExchange;

/// Exchanges the awakening crystals that it is opened with for the material that all heroes can use.
class ItemCrystallcChangeTip final : public View {
public:
    static void Describe(Class<ItemCrystallcChangeTip>& c);

private:
    void CreateImp(const Value& val) override { SetData(val.Get<Ref<IItem>>()); }
    void SetData(const Ref<IItem>& data);
    int Owned() const;
    CrystalExchange Exchange() const;
    /// The most of the material that the crystals owned can be exchanged for.
    int Most() const;
    /// Chooses `now` pieces of the material, as far as that lies between 1 and the most; nothing when the most is 0.
    void CheckCount(int64_t now);
    void AddCount() { CheckCount(int64_t{_nowCount} + changeCount); }
    void LessCount() { CheckCount(int64_t{_nowCount} - changeCount); }
    void SendOK();

    Ref<Node> itemRoot;
    Ref<Node> itemChangeRoot;
    Ref<Label> itemCount;
    Ref<Label> itemMaxCount;
    Ref<Label> itemChangeCount;
    Ref<Label> msg;
    Ref<AButton> chooseBtn;

    Ref<IItem> _item;
    int oneCostCount = 1; // the crystals of one exchange
    int changeCount = 1;  // the material of one exchange
    int maxCount = 0;     // the exchanges that can be paid
    int _nowCount = 0;
};

} // namespace game::backpack

#pragma once

#include "records/backpack/IItem.h"
#include "ui/windows/View.h"

namespace game {
class AButton;
}

namespace game::backpack {

/// Exchanges the awakening crystals that it is opened with for the material that all heroes can use.
class ItemCrystallcChangeTip final : public View {
public:
    static void Describe(Class<ItemCrystallcChangeTip>& c);

private:
    void CreateImp(const Value& val) override { SetData(val.Get<Ref<IItem>>()); }
    void SetData(const Ref<IItem>& data);
    int Owned() const;
    /// Chooses `now` pieces of the material, as far as that lies between one exchange and all that can be paid.
    void CheckCount(int now);
    void AddCount() { CheckCount(_nowCount + changeCount); }
    void LessCount() { CheckCount(_nowCount - changeCount); }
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

#pragma once

// A tray of gifts to give one hero at once: the gift panel puts one piece in for each touch of a card, a touch on the
// tray takes one back, and Send asks and gives the whole tray.

#include "base/Dict.h"
#include "records/city_walk/Results.h"
#include "ui/windows/View.h"
#include "ui/windows/WindowData.h"

#include <optional>

namespace game::backpack {
class IBackPackItem;
class IItem;
} // namespace game::backpack

namespace game::city_walk {

class BatchGiftsWindowData final : public WindowData {
public:
    static void Describe(Class<BatchGiftsWindowData>& c);

    int HeroID = 0;
};

struct ItemGroupData {
    Ref<backpack::IBackPackItem> grid;
    int count = 0;
};

class BatchGiftsUI final : public View {
public:
    static void Describe(Class<BatchGiftsUI>& c);

    void UpGift(int giftID);
    void SendGifts();
    void Close() override;

    const Dict<int, ItemGroupData>& giftsDic() const { return gifts; }

    Ref<Node> giftGridRoot;
    Event<int> OnSelectGiftClick{this};
    Event<const List<Ref<SendGiftResult>>&> OnSendGifts{this};
    Event<> OnUIClose{this};

private:
    void CreateImp() override;
    void CreateImp(const Value&) override { CreateImp(); }
    void TakeBack(const Ref<backpack::IItem>& item);
    Task<> SendGiftsAsync();

    Ref<BatchGiftsWindowData> data;
    Dict<int, ItemGroupData> gifts;
    bool closed = false;
};

} // namespace game::city_walk

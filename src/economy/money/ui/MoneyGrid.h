/*
 * A grid cell for a currency amount: it keeps the IMoney last given to SetData and answers Count
 * and clicks from it.
 */
#pragma once

#include "economy/money/api/IMoneyLogic.h"
#include "economy/reward/api/CountableGrid.h"

namespace game::money {

class MoneyGrid final : public CountableGrid<IMoneyGrid> {
public:
    static void Describe(Class<MoneyGrid>& c);

    void SetData(const Ref<IMoney>& data) override;
    int Count() const override { return IData ? IData->I_count() : 0; }
    void SetCountText(const std::string& countStr) override { SetText(count, countStr); }
    void SetPos(Vector2 pos) override { node()->SetLocalPosition({pos, 0}); }
    void SetRectBoardVisible(bool visible) override;
    // Switches the background alone, where SetRectBoardVisible switches it together with the
    // board.
    void SetbgVisible(bool visible) { SetActive(bg, visible); }
    void OnlyShowIcon() override { HideAllButIcon(); }

    void OnPointerClick(const PointerEvent&) override;

private:
    Ref<Node> bg;
    Ref<Node> board;

    // Null until SetData is given an amount; Count and OnPointerClick allow for that.
    Ref<IMoney> IData;
};

} // namespace game::money

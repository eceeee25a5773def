#pragma once

#include "economy/goods_source/api/IGoodsSourceLogic.h"
#include "ui/core/UIItemWidget.h"

namespace game::goods_source {

class GoodsSourceGrid final : public UIItemWidget, public IGoodsSourceGrid {
public:
    static void Describe(Class<GoodsSourceGrid>& c);

    void SetData(const Ref<GoodsSourceData>& data, bool isSpecial, const SourceClick& clickAction,
                 const Ref<GoodSourceItemData>& itemData) override;
    const Ref<GoodsSourceData>& GetData() const { return IData; }

    void ShowBG() { SetActive(bg, true); }
    void HiddenBG() override { SetActive(bg, false); }

private:
    Ref<Node> bg;
    Ref<Node> Content;
    Ref<Label> tips; // for an empty list
    Ref<GoodsSourceData> IData;
};

} // namespace game::goods_source

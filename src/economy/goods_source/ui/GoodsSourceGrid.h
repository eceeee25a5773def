/*
 * Declares a grid of source rows that is filled through IGoodsSourceGrid and placed through its
 * rect. GetData returns what the last SetData got, null included.
 */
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
    void SetPos(Vector2 pos);
    void SetWH(Vector2 wh);
    /// Keeps the z of the scale.
    void SetScale(Vector2 scale);

    // Not an override, so it is reached through this class, unlike HiddenBG.
    void ShowBG() { SetActive(bg, true); }
    void HiddenBG() override { SetActive(bg, false); }

private:
    Ref<Node> bg;
    Ref<Node> rect;
    Ref<Node> Content;
    Ref<Label> tips; // for an empty list
    Ref<GoodsSourceData> IData;
};

} // namespace game::goods_source

#pragma once

#include "economy/goods_source/api/IGoodsSourceLogic.h"
#include "engine/input/PointerEvents.h"
#include "ui/core/UIItemWidget.h"

namespace game {
class AButton;
}

namespace game::goods_source {

/// The row of one source, in either look. A tap on it goes there; only its button says why it cannot.
class GoodsSourceGridItem final : public UIItemWidget, public IGoodsSourceGridItem, public IPointerClickHandler {
public:
    static void Describe(Class<GoodsSourceGridItem>& c);

    void SetData(const Ref<SourceTemplate>& data) override;
    const Ref<SourceTemplate>& GetData() const { return IData; }
    void SetPos(Vector2 pos);
    void SetWH(Vector2 wh);
    /// Keeps the z of the scale.
    void SetScale(Vector2 scale);

private:
    void OnPointerClick(const PointerEvent& event) override;
    void GoToFindGoods();
    bool TryGo();

    Ref<Node> rect;
    Ref<Label> text;
    Ref<AButton> gotoBtn;
    Ref<Node> lockImage;
    Ref<SourceTemplate> IData;
};

} // namespace game::goods_source

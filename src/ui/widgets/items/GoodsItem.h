#pragma once

#include "ui/core/UIItemWidget.h"

namespace game {

/// A plain tile for an amount of goods, named by their id.
class GoodsItem final : public UIItemWidget {
public:
    static void Describe(Class<GoodsItem>& c);

    /// `a` is subscribed only if nobody listens to `OnClick` yet.
    void Init(int id, int64_t num, Vector2 scale, Action<const Ref<Node>&> a);
    void SetScale(Vector2 scale) { ScaleTrans->SetLocalScale({scale, ScaleTrans->localScale().z}); }
    void SetName(const std::string& name) { SetText(NameText, name); }
    void SetNum(int64_t num) { SetText(NumberText, num); }
    void OnGoodsClick() { OnClick.Raise(node()); }

    Ref<Node> ScaleTrans;
    Ref<Node> IconObj;
    Ref<Label> NumberText;
    Ref<Label> NameText;
    int goodsID = 0;
    Event<const Ref<Node>&> OnClick{this};
};

} // namespace game

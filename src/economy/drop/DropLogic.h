/*
 * Declares the player logic that serves drops in two roles. As IDropLogic it gives previews and
 * cells to the interface; as IGoodsTypeTemplate it is the expander that the goods sources call for
 * links of type Drop. The overrides of that second role and of the start hook are private, so they
 * are reached through the base types.
 */
#pragma once

#include "economy/drop/api/IDropLogic.h"
#include "economy/goods_source/api/IGoodsSourceLogic.h"
#include "shell/player/PlayerLogicPublic.h"

namespace game::drop {

/// Also tells the goods sources which items each drop yields.
class DropLogic final : public PlayerLogicPublicSingleton<DropLogic>,
                        public IDropLogic,
                        public goods_source::IGoodsTypeTemplate {
public:
    Ref<DropData> GetDrop(int id) const override;
    Ref<RewardSet> GetDropRewardSet(int id) const override;
    DropGrids AddGropGrids(const List<Ref<DropNetData>>& drops, const Ref<Node>& parent, bool showNum,
                           Vector2 wh) override;
    DropGrids AddGropGrids(const List<Ref<DropData>>& drops, const Ref<Node>& parent, bool showNum,
                           Vector2 wh) override;

private:
    void OnStart() override;
    void RegisterGoodsTypeTemplate(goods_source::GoodsType goodsType, goods_source::SourceType sourceType,
                                   int ID) override;
};

} // namespace game::drop

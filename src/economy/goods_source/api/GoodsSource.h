#pragma once

#include "base/Dict.h"
#include "base/Enum.h"
#include "base/List.h"
#include "base/Ref.h"

#include <string>

namespace game::goods_source {

namespace GoodsSourceEnum {

/// What kind of id links a source to its goods.
GAME_ENUM(GoodsType, Drop = 1, Reward = 2, Shop = 3, SystemOutput = 4);

/// The system that a source belongs to.
GAME_ENUM(SourceType, None = 0, Oracle = 1, ZhanBu = 16, ZhaoHuan = 17, MakeHolyMark = 18, DiXiaCheng = 19,
          Explore = 41);

} // namespace GoodsSourceEnum

using GoodsSourceEnum::GoodsType;
using GoodsSourceEnum::SourceType;

struct SourceTemplate;

/// The feature behind a source.
class GoodsSourceActionTemplate {
public:
    virtual ~GoodsSourceActionTemplate() = default;

    /// Opens the source's place.
    virtual void GoToGetGoodsTemplate(const Ref<SourceTemplate>& sourceTemplate) = 0;
    /// Whether the source is open to the player now.
    virtual bool IsEnable(const Ref<SourceTemplate>& sourceTemplate) = 0;
};

/// The item that the player is looking for, so that a source can open with the goal in view.
struct GoodSourceItemData : Object {
    int item_Type = 0;
    int item_Id = 0;
    int itemAmount = 0;
    int needAmount = 0;
};

/// One place where goods can be got. All lists that hold it share the one object.
struct SourceTemplate : Object {
    SourceType sourceType = SourceType::None;
    int sourceID = 0; // the place within the system, such as a stage
    std::string desc;
    bool enable = false; // as of the last query
    Weak<GoodsSourceActionTemplate> actionTemplate;
    Ref<GoodSourceItemData> itemData; // that of the list widget filled last
};

/// The sources of one item, in the order of registration.
struct GoodsSourceData : Object {
    /// Ignores a place that is already listed under that goods type.
    void Add(GoodsType goodsType, const Ref<SourceTemplate>& source);

    Dict<GoodsType, List<Ref<SourceTemplate>>> items;
    int count = 0;
};

} // namespace game::goods_source

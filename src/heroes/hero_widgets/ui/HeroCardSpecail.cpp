/*
 * Shows the card art of a rewarded hero and answers taps on it. SetData stores the reward and
 * loads its picture, and hero() later builds a hero from that stored reward, so SetData has to
 * come first.
 */
#include "heroes/hero_widgets/ui/HeroCardSpecail.h"

#include "engine/canvas/graphics/RawImage.h"
#include "heroes/hero/api/IHeroLogic.h"
#include "shell/player/Player.h"
#include "tables/TableMgr.h"
#include "tables/rows/heroes/HeroTable.h"
#include "tables/rows/heroes/model_ITEM.h"
#include "ui/pictures/UIResourceMgr.h"

namespace game::hero_widgets {

void HeroCardSpecail::Describe(Class<HeroCardSpecail>& c) {
    c.Base<UIItemWidget>();
    c.Implements<IHeroHeadCard>();
    c.Implements<ICountableGrid>();
    c.Implements<IGrid>();
    c.Field<&HeroCardSpecail::HeroCardImg>();
    c.Method<&HeroCardSpecail::OnClickOpenTip>();
}

void HeroCardSpecail::Unsupported(const char* member) {
    Throw(ErrorKind::NotSupported, Format("HeroCardSpecail.{0} is not implemented", member));
}

void HeroCardSpecail::SetData(const Reward& value) {
    reward = value;
    // The reward's id is used as a hero template id. Without a hero or model row the picture stays
    // as it was, though the reward is already replaced.
    const Ref<hero_ITEM> row = HeroTable::Find(value.id);
    const Ref<model_ITEM> model = row ? TableMgr::singleton()->_Model->GetItemByID(row->model) : nullptr;
    if (model && HeroCardImg)
        UIResourceMgr::singleton()->LoadImg_Path(HeroCardImg, model->headimg, UIResourceMgr::CARDICON_PATH,
                                                 resources());
}

Ref<hero::IHero> HeroCardSpecail::hero() const {
    const Ref<hero::DBHero> record = New<hero::DBHero>();
    record->cardId = reward.id;
    record->dbStarLevel(1);
    return GetPlayerLogic<hero::IHeroLogic>()->GetTempHero(record);
}

void HeroCardSpecail::OnClickOpenTip() {
    // Handlers of the click-only action take the tap entirely; onClick is then not raised.
    if (!OnClickOnlyAction.IsEmpty()) {
        OnClickOnlyAction.Raise();
        return;
    }
    onClick.Raise(Ref<IHeroHeadCard>(this));
}

} // namespace game::hero_widgets

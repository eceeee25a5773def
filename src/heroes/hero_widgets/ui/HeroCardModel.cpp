/*
 * Plays a hero's voice line under a timed speech bubble, and fills a content entry's name and
 * picture from its table row.
 */
#include "heroes/hero_widgets/ui/HeroCardModel.h"

#include "heroes/hero_widgets/api/HeroSoundMgr.h"
#include "tables/rows/ui/content_type_s_Table.h"

#include <memory>

namespace game::hero_widgets {

namespace {

constexpr float TalkMargin = 3;

} // namespace

void HeroCardModel::Describe(Class<HeroCardModel>& c) {
    c.Base<CardModel>();
}

void HeroCardModel::ShowTalk() {
    // The callback shares ownership of the length, so it may still run after this method has
    // returned. Only a length reported before the next statement counts: a clip of 4.5 seconds
    // then gives a bubble of 7.5.
    const auto length = std::make_shared<float>(0);
    const std::string subtitle = HeroSoundMgr::Get()->PlayHeroSound(ModelId(), HeroSoundType::Mutually,
                                                                    [length](float seconds) { *length = seconds; });
    CardModel::ShowTalk(subtitle, *length + TalkMargin);
}

void ContentTypeItem::Describe(Class<ContentTypeItem>& c) {
    c.Base<UIItemWidget>();
    c.Field<&ContentTypeItem::nameTxt>();
    c.Field<&ContentTypeItem::img>();
    c.Method<&ContentTypeItem::Init>();
}

void ContentTypeItem::Init(int id) {
    const Ref<content_type_s_ITEM> row = content_type_s_Table::Find(id);
    if (!row)
        return;
    SetText(nameTxt, row->type_name);
    if (img)
        LoadImage(img, row->pic);
}

} // namespace game::hero_widgets

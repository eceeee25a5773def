/*
 * Holds the steps that owned and not-owned hero cards share: the delayed appearance, scaling,
 * loading the art and asking the open hero list for its ids. The functions keep no card state; the
 * card passes itself in so that the routine and the loaded picture belong to it.
 */
#include "heroes/hero_widgets/ui/HeroCardShared.h"

#include "engine/canvas/graphics/RawImage.h"
#include "engine/scene/Routine.h"
#include "framework/log/MyLog.h"
#include "heroes/hero_list/api/IHeroPersonal.h"
#include "tables/TableMgr.h"
#include "tables/rows/heroes/HeroTable.h"
#include "tables/rows/heroes/model_ITEM.h"
#include "ui/core/UIItemWidget.h"
#include "ui/pictures/UIResourceMgr.h"
#include "ui/tweens/UITween.h"
#include "ui/windows/UIMgr.h"

#include <string>

namespace game::hero_widgets {

namespace {

// The node is taken by value because the routine outlives the call that started it; a reference
// could dangle during the wait.
Routine Appear(Ref<Node> part, float wait, float from, float seconds) {
    co_await Seconds(wait);
    part->SetActive(true);
    UITween::ScaleTo(part, seconds, {from, from, 0}, {1, 1, 1});
}

} // namespace

void PlayCardAppear(UIItemWidget& card, const Ref<Node>& animRoot, float waitTime, float scale, float scaleTime) {
    if (!animRoot)
        return;
    // Hidden before the routine starts, so the part is not seen at full size during the wait.
    animRoot->SetActive(false);
    card.StartRoutine(Appear(animRoot, waitTime, scale, scaleTime));
}

void ScaleCard(const Ref<Node>& card, float scale) {
    // Every node of ours is a rectangle; only a card without one is refused.
    if (!card) {
        MyLog::LogError("HeroCardUI-不存在Rect不能缩放");
        return;
    }
    card->SetLocalScale({scale, scale, scale});
}

bool LoadCardArt(int heroID, const Ref<RawImage>& image, UIItemWidget& owner) {
    const Ref<hero_ITEM> row = HeroTable::Find(heroID);
    // The art is found in two steps, from hero row to model row; a gap in either gives false and
    // leaves the image as it was.
    const Ref<model_ITEM> model = row ? TableMgr::singleton()->_Model->GetItemByID(row->model) : nullptr;
    if (!model || !image)
        return false;
    // A kept path: a cell that is rebound as its list scrolls takes no memory for it.
    thread_local std::string path;
    path.assign(UIResourceMgr::CARDICON_PATH).append(model->headimg);
    UIResourceMgr::singleton()->LoadRawImg(image, path, owner.resources());
    return true;
}

List<int> ShownHeroList() {
    const Ref<UIMgr> windows = UIMgr::singleton();
    const Ref<hero_list::IHeroPersonal> list =
        windows ? windows->FindView<hero_list::IHeroPersonal>(hero_list::HeroPersonalName) : nullptr;
    return list ? list->ShownHeroes() : List<int>();
}

} // namespace game::hero_widgets

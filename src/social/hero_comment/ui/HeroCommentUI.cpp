#include "social/hero_comment/ui/HeroCommentUI.h"

#include "social/hero_comment/HeroCommentClientLogic.h"
#include "ui/widgets/lists/ALoopList.h"

namespace game::hero_comment {

void HeroCommentUI::Describe(Class<HeroCommentUI>& c) {
    c.Base<grow_up::ZongLanTab>();
    c.Field<&HeroCommentUI::content>();
}

void HeroCommentUI::OnEnable() {
    if (const Ref<HeroCommentClientLogic> logic = HeroCommentClientLogic::singleton())
        logic->GetNewCommentEvent.Add<&HeroCommentUI::GetNewComment>(this);
}

void HeroCommentUI::OnDisable() {
    if (const Ref<HeroCommentClientLogic> logic = HeroCommentClientLogic::singleton())
        logic->GetNewCommentEvent.Remove<&HeroCommentUI::GetNewComment>(this);
}

void HeroCommentUI::Refresh(int resid) {
    ZongLanTab::Refresh(resid);
    if (content)
        content->SetData(heroCommentList, true);
    const Ref<HeroCommentClientLogic> logic = HeroCommentClientLogic::singleton();
    if (logic && logic->CurrentHero() != resid)
        ShowWhenDelivered(resid);
}

Task<> HeroCommentUI::ShowWhenDelivered(int resid) {
    co_await HeroCommentClientLogic::singleton()->Refresh(resid);
    // The delivery only fills the list; the rows take it when the tab is refreshed, unless it shows another hero now.
    if (!IsDestroyed() && heroID == resid && node()->activeInTree())
        Refresh(resid);
}

void HeroCommentUI::GetNewComment(const List<Ref<HeroCommentItemData>>& list, const List<Guid>& hotList) {
    if (list.IsEmpty())
        heroCommentList.Clear();
    else
        heroCommentList.AddRange(list);
    hostCommentList = hotList;
}

} // namespace game::hero_comment

#include "social/hero_comment/ui/HeroCommentUI.h"

#include "shell/player/Player.h"
#include "social/hero_comment/api/IHeroCommentClientLogic.h"
#include "ui/widgets/lists/ALoopList.h"

namespace game::hero_comment {

void HeroCommentUI::Describe(Class<HeroCommentUI>& c) {
    c.Base<grow_up::ZongLanTab>();
    c.Field<&HeroCommentUI::content>();
}

void HeroCommentUI::OnEnable() {
    GetPlayerLogic<IHeroCommentClientLogic>()->GetNewCommentEvent.Add<&HeroCommentUI::GetNewComment>(this);
}

void HeroCommentUI::OnDisable() {
    // It also runs at a relogin's teardown, when the player has gone.
    if (const auto logic = FindPlayerLogic<IHeroCommentClientLogic>())
        logic->GetNewCommentEvent.Remove<&HeroCommentUI::GetNewComment>(this);
}

void HeroCommentUI::Refresh(int resid) {
    ZongLanTab::Refresh(resid);
    if (content)
        content->SetData(heroCommentList, true);
    if (GetPlayerLogic<IHeroCommentClientLogic>()->CurrentHero() != resid)
        ShowWhenDelivered(resid);
}

Task<> HeroCommentUI::ShowWhenDelivered(int resid) {
    co_await GetPlayerLogic<IHeroCommentClientLogic>()->Refresh(resid);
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

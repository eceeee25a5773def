#include "social/hero_comment/HeroCommentClientLogic.h"

#include "records/hero_comment/Remote.h"

namespace game::hero_comment {

Task<> HeroCommentClientLogic::Refresh(int heroId) {
    if (heroId == currentHero)
        co_return;
    currentHero = heroId;
    GetNewCommentEvent.Raise({}, {});
    co_await Fetch(heroId);
}

Task<> HeroCommentClientLogic::Fetch(int heroId) {
    const Ref<HeroCommentResultData> answer = co_await SendAsync(IHeroCommentServer::GetComment, heroId);
    // A late answer for a hero that is no longer shown is dropped.
    if (answer && answer->success && heroId == currentHero)
        GetNewCommentEvent.Raise(answer->list, answer->hotComments);
}

} // namespace game::hero_comment

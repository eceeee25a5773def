#pragma once

#include "base/Event.h"
#include "base/Guid.h"
#include "base/List.h"
#include "base/Task.h"
#include "records/hero_comment/HeroCommentData.h"

namespace game::hero_comment {

constexpr Guid HeroCommentClientLogicId{"CB7BDAFB-7C79-4AD4-94C9-DC1F502B82EE"};

class IHeroCommentPublicLogic {
public:
    virtual ~IHeroCommentPublicLogic() = default;
};

/// The hero comments; their tab and rows reach them as GetPlayerLogic<IHeroCommentClientLogic>().
class IHeroCommentClientLogic : public virtual IHeroCommentPublicLogic {
public:
    /// Asks the server for the comments of that hero, unless they are those delivered last; done once they are
    /// delivered.
    virtual Task<> Refresh(int heroId) = 0;
    /// The hero whose comments were delivered last.
    virtual int CurrentHero() const = 0;

    /// Comments of a hero, and the ids of the hot ones among them. An empty list empties what is shown.
    Event<const List<Ref<HeroCommentItemData>>& /*list*/, const List<Guid>& /*hotList*/> GetNewCommentEvent;
    /// A comment has changed.
    Event<const Ref<HeroCommentItemData>&> RefreshOneCommentEvent;
};

} // namespace game::hero_comment

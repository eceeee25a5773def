#pragma once

#include "base/Task.h"
#include "heroes/grow_up/api/ZongLanTab.h"
#include "records/hero_comment/HeroCommentData.h"

namespace game {
class ALoopList;
}

namespace game::hero_comment {

/// The comment tab of the hero overview: the comments on the shown hero, in the order the server delivered them. A
/// hero shown for the first time empties the list, and the list shows that hero's comments once they arrive.
class HeroCommentUI final : public grow_up::ZongLanTab {
public:
    static void Describe(Class<HeroCommentUI>& c);

    /// Shows the comments held, from the top, and asks for those of another hero.
    void Refresh(int resid) override;
    /// A delivery adds its comments to those held; an empty one empties them.
    void GetNewComment(const List<Ref<HeroCommentItemData>>& list, const List<Guid>& hotList);

    const List<Ref<HeroCommentItemData>>& comments() const { return heroCommentList; }
    const List<Guid>& hotComments() const { return hostCommentList; }

    Ref<ALoopList> content;

private:
    void OnEnable() override;
    void OnDisable() override;
    Task<> ShowWhenDelivered(int resid);

    List<Ref<HeroCommentItemData>> heroCommentList;
    List<Guid> hostCommentList;
};

} // namespace game::hero_comment

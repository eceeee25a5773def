#pragma once

#include "records/hero_comment/HeroCommentData.h"
#include "shell/player/PlayerLogicPublic.h"
#include "social/hero_comment/api/IHeroCommentClientLogic.h"

namespace game::hero_comment {

/// What every end knows of hero comments: the saved list of the heroes that the player has commented on.
class HeroCommentPublicLogic : public PlayerLogicPublic, public virtual IHeroCommentPublicLogic {
public:
    SavedData<HeroCommentPublicDatas> db{this, New<HeroCommentPublicDatas>()};
};

/// Fetches the comments of the hero that the comment tab shows, and hands them to it through GetNewCommentEvent. The
/// server keeps the comments and decides every rule about them.
class HeroCommentClientLogic final : public PlayerLogicPublicSingleton<HeroCommentClientLogic, HeroCommentPublicLogic>,
                                     public IHeroCommentClientLogic {
public:
    static constexpr std::string_view repeatError = "Game.HeroComment.HeroCommentClientLogic repeat s_singleton error!";

    /// Another hero first empties the tab, then brings that hero's comments.
    Task<> Refresh(int heroId) override;

    int CurrentHero() const override { return currentHero; }

private:
    Task<> Fetch(int heroId);

    int currentHero = 0;
};

} // namespace game::hero_comment

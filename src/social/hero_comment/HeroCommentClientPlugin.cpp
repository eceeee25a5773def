#include "social/hero_comment/HeroCommentClientPlugin.h"

#include "social/hero_comment/HeroCommentClientLogic.h"

namespace game::hero_comment {

Task<> HeroCommentClientPlugin::Create() {
    RegTemplate<HeroCommentClientLogic>(HeroCommentClientLogicId);
    return {};
}

} // namespace game::hero_comment

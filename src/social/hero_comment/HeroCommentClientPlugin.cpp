#include "social/hero_comment/HeroCommentClientPlugin.h"

#include "social/hero_comment/HeroCommentClientLogic.h"
#include "social/hero_comment/ui/HeroCommentUIItem.h"

namespace game::hero_comment {

void HeroCommentClientPlugin::DeclareClasses() {
    RegisterClasses<HeroCommentUIItem>();
}

Task<> HeroCommentClientPlugin::Create() {
    RegTemplate<HeroCommentClientLogic>(HeroCommentClientLogicId);
    return {};
}

} // namespace game::hero_comment

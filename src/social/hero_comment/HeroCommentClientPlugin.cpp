/*
 * Makes the comment tab and its row known as classes, then waits for the shared part's Create
 * before registering the logic's template under its id.
 */
#include "social/hero_comment/HeroCommentClientPlugin.h"

#include "social/hero_comment/HeroCommentClientLogic.h"
#include "social/hero_comment/ui/HeroCommentUI.h"
#include "social/hero_comment/ui/HeroCommentUIItem.h"

namespace game::hero_comment {

void HeroCommentClientPlugin::DeclareClasses() {
    RegisterClasses<HeroCommentUI, HeroCommentUIItem>();
}

Task<> HeroCommentClientPlugin::Create() {
    co_await HeroCommentPublicPlugin::Create();
    RegTemplate<HeroCommentClientLogic>(HeroCommentClientLogicId);
}

} // namespace game::hero_comment

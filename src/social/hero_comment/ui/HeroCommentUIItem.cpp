/*
 * Fills one row of a comment list and keeps it current. The list hands its value to SetData, which
 * passes it to Init; a change announced through RefreshOneCommentEvent comes to RefreshOne, which
 * runs the same Init. The row listens only from OnEnable to OnDisable.
 */
#include "social/hero_comment/ui/HeroCommentUIItem.h"

#include "economy/profile/api/PlayerUserClientPlugin.h"
#include "economy/profile/api/PlayerUserInfo.h"
#include "shell/player/Player.h"
#include "social/hero_comment/api/IHeroCommentClientLogic.h"

namespace game::hero_comment {

void HeroCommentUIItem::Describe(Class<HeroCommentUIItem>& c) {
    c.Base<UIItemWidget>();
    c.Field<&HeroCommentUIItem::levelText>();
    c.Field<&HeroCommentUIItem::nameText>();
    c.Field<&HeroCommentUIItem::likeNumText>();
    c.Field<&HeroCommentUIItem::unlikeNumText>();
    c.Field<&HeroCommentUIItem::commentText>();
    c.Field<&HeroCommentUIItem::headImage>();
}

void HeroCommentUIItem::OnEnable() {
    GetPlayerLogic<IHeroCommentClientLogic>()->RefreshOneCommentEvent.Add<&HeroCommentUIItem::RefreshOne>(this);
}

void HeroCommentUIItem::OnDisable() {
    // It also runs at a relogin's teardown, when the player has gone.
    if (const auto logic = FindPlayerLogic<IHeroCommentClientLogic>())
        logic->RefreshOneCommentEvent.RemoveAll(this);
}

void HeroCommentUIItem::SetData(const Value& data, int index) {
    Init(data.GetOr<Ref<HeroCommentItemData>>());
}

void HeroCommentUIItem::Init(const Ref<HeroCommentItemData>& data) {
    // Kept before the null check, so that a row given null holds no comment and RefreshOne ignores
    // later changes for it.
    heroCommentItemData = data;
    if (!data)
        return;
    SetText(levelText, data->level);
    SetText(nameText, data->name.str());
    SetText(likeNumText, data->likeCount);
    SetText(unlikeNumText, data->noLikeCount);
    SetText(commentText, data->comment.str());
    if (headImage) {
        // A row is filled more than once, by the list and by RefreshOne; without this, each
        // filling would add another portrait beside the earlier one.
        ClearChildren(headImage);
        const auto author = New<PlayerInfo>();
        author->guid = data->plyGuid;
        author->app_id = data->app_id;
        author->name = data->name;
        author->level = data->level;
        author->HeadImgID = data->head;
        // A comment names its author's portrait and no display model, which the head does not draw: it is left out
        // rather than looked up as none.
        const auto user = New<profile::PlayerUserInfo>();
        user->playerInfo = author;
        // The portrait may come back null, hence the check; a null callback leaves it with no
        // click action.
        if (const auto portrait =
                profile::PlayerUserClientPlugin::CreatePlayerIcon(headImage, user, profile::PlayerUIStyle::Common))
            portrait->SetClickCallback(nullptr);
    }
}

void HeroCommentUIItem::RefreshOne(const Ref<HeroCommentItemData>& data) {
    // Each active row hears of each change, so the id picks the row that shows the changed
    // comment. The announced object replaces the held one.
    if (data && heroCommentItemData && data->id == heroCommentItemData->id)
        Init(data);
}

} // namespace game::hero_comment

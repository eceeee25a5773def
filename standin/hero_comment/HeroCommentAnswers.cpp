#include "standin/hero_comment/HeroCommentAnswers.h"

#include "base/Format.h"
#include "records/hero_comment/Remote.h"
#include "standin/players/OtherPlayers.h"

namespace game::standin {

using namespace hero_comment;

namespace {

/// The sample portraits.
constexpr int FirstHead = 27;

} // namespace

HeroCommentAnswers::HeroCommentAnswers(GameServer& server) : Answers(server) {
    gate.On(IHeroCommentServer::GetComment, [this](int hero) { return CommentsOn(hero); });
}

Ref<HeroCommentResultData> HeroCommentAnswers::CommentsOn(int heroId) const {
    const struct {
        const char* name;
        int level;
        const char* text;
        int likes;
        int dislikes;
    } samples[] = {{"Aster", 42, "Best opener in the roster. Build speed first.", 128, 3},
                   {"Briar", 17, "Carried me through the tower once her mark was up.", 40, 6},
                   {"Cobalt", 8, "Fine early on, falls off later.", 5, 9}};
    const auto result = New<HeroCommentResultData>();
    result->success = true;
    int n = 0;
    for (const auto& sample : samples) {
        const auto comment = result->list.Add(New<HeroCommentItemData>());
        comment->id = heroId * 100 + ++n;
        // The author is the player of that name, with the level of its record; the sample's only if nobody has one.
        const Ref<PlayerInfo> author =
            server.Get<OtherPlayers>()->Named(sample.name, {.level = sample.level, .headImage = FirstHead + n});
        comment->plyGuid = author->guid;
        comment->app_id = author->app_id;
        comment->comment = sample.text;
        comment->likeCount = sample.likes;
        comment->noLikeCount = sample.dislikes;
        comment->level = author->level;
        comment->name = author->name;
        comment->head = author->HeadImgID;
    }
    result->hotComments.Add(result->list[0]->plyGuid);
    return result;
}

} // namespace game::standin

#include "standin/hero_comment/HeroCommentAnswers.h"

#include "base/Format.h"
#include "records/hero_comment/Remote.h"

namespace game::standin {

using namespace hero_comment;

namespace {

/// The sample portraits.
constexpr int FirstHead = 27;

} // namespace

HeroCommentAnswers::HeroCommentAnswers(GameServer& server) : Answers(server) {
    gate.On(IHeroCommentServer::GetComment, [](int hero) { return CommentsOn(hero); });
}

Ref<HeroCommentResultData> HeroCommentAnswers::CommentsOn(int heroId) {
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
        comment->plyGuid = Guid::Parse(Format("00000032-0000-4000-a000-{0:D12}", n));
        comment->app_id = 1;
        comment->comment = sample.text;
        comment->likeCount = sample.likes;
        comment->noLikeCount = sample.dislikes;
        comment->level = sample.level;
        comment->name = sample.name;
        comment->head = FirstHead + n;
    }
    result->hotComments.Add(result->list[0]->plyGuid);
    return result;
}

} // namespace game::standin

#pragma once

#include "records/hero_comment/HeroCommentData.h"
#include "standin/server/Answers.h"

namespace game::standin {

/// Three comments on every hero, the first of them hot.
class HeroCommentAnswers final : public Answers {
public:
    explicit HeroCommentAnswers(GameServer& server);

    static Ref<hero_comment::HeroCommentResultData> CommentsOn(int heroId);
};

} // namespace game::standin

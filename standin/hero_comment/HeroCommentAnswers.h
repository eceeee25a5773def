#pragma once

#include "records/hero_comment/HeroCommentData.h"
#include "standin/server/Answers.h"

namespace game::standin {

/// Three comments on every hero, the first of them hot, by Aster, Briar and Cobalt as their records have them.
class HeroCommentAnswers final : public Answers {
public:
    explicit HeroCommentAnswers(GameServer& server);

    Ref<hero_comment::HeroCommentResultData> CommentsOn(int heroId) const;
};

} // namespace game::standin

#pragma once

#include "records/hero_comment/HeroCommentData.h"
#include "standin/server/Answers.h"

namespace game::standin {

/// The comments that players have written on each hero of the sample roster, the most liked of them hot, by authors as
/// their records have them; none on any other hero.
class HeroCommentAnswers final : public Answers {
public:
    explicit HeroCommentAnswers(GameServer& server);

    Ref<hero_comment::HeroCommentResultData> CommentsOn(int heroId) const;
};

} // namespace game::standin

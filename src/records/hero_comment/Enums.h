#pragma once

#include "base/Enum.h"

namespace game::hero_comment {

namespace HeroCommentEnum {

/// A player's vote on a comment.
GAME_ENUM(OperateType, None = 0, Like = 1, Unlike = 2);

} // namespace HeroCommentEnum

} // namespace game::hero_comment

#include "standin/server/Answers.h"

namespace game::standin {

/// One line for each feature, `server.Add<GiftAnswers>();`, after those whose state it uses.
void AddFeatures([[maybe_unused]] GameServer& server) {}

} // namespace game::standin

/*
 * Answers AskPushTopic with a fixed list of two topics, registered once at construction, and keeps
 * no state.
 */
#pragma once

#include "records/push/Remote.h"
#include "standin/server/Answers.h"

namespace game::standin {

class PushAnswers final : public Answers {
public:
    explicit PushAnswers(GameServer& server) : Answers(server) {
        gate.Answer(push::IPushServer::AskPushTopic, {"everyone", "server_1"});
    }
};

} // namespace game::standin

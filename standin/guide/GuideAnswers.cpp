#include "standin/guide/GuideAnswers.h"

#include "records/guide/Remote.h"

namespace game::standin {

using guide::IGuideClient;
using guide::IGuideServer;

GuideAnswers::GuideAnswers(GameServer& server) : Answers(server) {
    gate.On(IGuideServer::GuideData, [this](int doneId, int doneStep) {
        guideId = doneId;
        step = doneStep;
    });
    gate.On(IGuideServer::GuideBubblesOver, [this](int nodeId) { bubbles.Remove(nodeId); });
    // A flag reported as unread is kept until it is reported as read, so a read page shows no bubble again.
    gate.On(IGuideServer::BehaviorClick, [this](const std::string& flag, bool value) {
        if (value)
            flags.Remove(flag);
        else
            flags.Set(flag, value);
        gate.Push(IGuideClient::BehaviorClicks, flags);
    });
}

void GuideAnswers::PushOnSelection() {
    gate.Push(IGuideClient::BehaviorClicks, flags);
    gate.Push(IGuideClient::GuideBubbles, bubbles);
    gate.Push(IGuideClient::GuideData, guideId, step, true);
}

} // namespace game::standin

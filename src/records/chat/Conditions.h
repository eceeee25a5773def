/*
 * Declares a chat condition that adds no data of its own to ConditionActionData.
 */
#pragma once

#include "base/Ref.h"
#include "records/statistics/ConditionActionData.h"

namespace game::chat {

/// Chat messages sent.
class SendChatTimesActionData : public statistics::ConditionActionData {
public:
    static void Describe(Class<SendChatTimesActionData>& c);
};

} // namespace game::chat

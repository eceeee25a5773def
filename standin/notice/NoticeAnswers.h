#pragma once

#include "records/notice/Remote.h"
#include "standin/server/Answers.h"

namespace game::standin {

class NoticeAnswers final : public Answers {
public:
    explicit NoticeAnswers(GameServer& server) : Answers(server) {}

    /// What `doziv-standin` announces. Tests start without, since the window would pop up over what they work on.
    static List<Ref<NoticeInfo>> Samples();

    void PushOnSelection() override { gate.Push(notice::INoticeClient::GetNoticeList, notices); }

    List<Ref<NoticeInfo>> notices;
};

} // namespace game::standin

#include "ui/messages/MessgeBoxRequest.h"

#include "ui/messages/MessageBox.h"
#include "ui/messages/MessageRows.h"
#include "ui/windows/Window.h"

namespace game {

MessgeBoxRequest::MessgeBoxRequest(int MessgeboxResID, bool NeedCancel)
    : m_res_id(MessgeboxResID), m_has_cancel(NeedCancel) {}

MessgeBoxRequest::MessgeBoxRequest(int MessgeboxResID, std::string MessageboxTitle, std::string MessageboxMsg,
                                   bool NeedCancel)
    : m_res_id(MessgeboxResID), m_has_cancel(NeedCancel), m_title(std::move(MessageboxTitle)),
      m_msg(std::move(MessageboxMsg)) {}

std::string MessgeBoxRequest::GetContext() const {
    const auto row = m_msg.empty() ? MessageRow(m_res_id) : nullptr;
    return row ? row->m_msg : m_msg;
}

void MessgeBoxRequest::Open() {
    // First, so that a box that fails to open is dropped by the next queue step and not tried for ever.
    m_Status = eStatus::eStatusStart;
    const Ref<MessageBox> box =
        MessageBox::Create({m_res_id, GetTitle(), GetContext(), m_has_cancel, mTitleParams, mPirseParams});
    m_Msgbox = box;
    if (!box)
        return;
    if (keepAcrossScenes)
        box->window()->KeepAcrossScenes();
    // The box keeps the request, which has left the queue by the time a withdrawn box answers.
    box->onOk.Add(box, [self = Ref(this)] { self->OnResult(eEvent::eEventOK); });
    box->onCancel.Add(box, [self = Ref(this)] { self->OnResult(eEvent::eEventCancel); });
}

void MessgeBoxRequest::OnResult(eEvent event) {
    m_Status = eStatus::eStatusEnd;
    OnResultImp(event);
}

void MessgeBoxRequest::Close() {
    if (const Ref<MessageBox> box = std::exchange(m_Msgbox, nullptr))
        box->window()->Close();
}

void MessgeBoxRequest::End() {
    m_Status = eStatus::eStatusEnd;
    Close();
}

Task<bool> MessgeBoxRequest::Answer() {
    const TaskSource<bool> answer;
    MessageBoxEvent.Add(this, [answer](eEvent event) { answer.TrySetResult(event == eEvent::eEventOK); });
    return answer.task();
}

} // namespace game

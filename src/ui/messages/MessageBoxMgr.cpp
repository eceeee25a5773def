/*
 * Queues requests for boxes and opens tips and description windows. A box request has two ways in:
 * Open shows it at once when the queue is empty, and AddToOpen leaves it for Update. Update drops
 * finished requests and opens the next one that may start, so a request stays in the queue while
 * its box is up. Tips, description boxes and the quit box bypass the queue.
 */
#include "ui/messages/MessageBoxMgr.h"

#include "engine/scene/Engine.h"
#include "ui/messages/DescriptionBox.h"
#include "ui/messages/FloatingTipsBox.h"
#include "ui/messages/MessageBox.h"
#include "ui/messages/MessageBox_2.h"
#include "ui/messages/MessageRows.h"
#include "ui/messages/MessageTip.h"
#include "ui/windows/OpenView.h"

namespace game {

// Waits while a started request still has its box, drops those that are answered or have lost
// their box, then opens the first that may start.
void MessageBoxMgr::Update() {
    if (m_MessgeBoxs.IsEmpty())
        return;
    // Walks a copy, since the loop takes requests out of the queue.
    for (const Ref<MessgeBoxRequest>& request : List(m_MessgeBoxs)) {
        if (request->HasStart() && request->IsEnable())
            return;
        // Closed before the next one opens, which would otherwise take over the same window.
        if (request->HasStart() || request->HasEnd()) {
            request->End();
            m_MessgeBoxs.Remove(request);
        }
    }
    // Requests that refuse to start are passed over, so a later one may go ahead; with none ready
    // the current box becomes null.
    m_CurMessageBox = m_MessgeBoxs.Find([](const Ref<MessgeBoxRequest>& request) { return request->IsCanStart(); });
    if (m_CurMessageBox)
        Ref(m_CurMessageBox)->Open();
}

void MessageBoxMgr::Open(const Ref<MessgeBoxRequest>& request) {
    if (!request || !m_MessgeBoxs.IsEmpty())
        return AddToOpen(request);
    // Queued before it opens, so that Update finds it and takes it out after the answer.
    m_CurMessageBox = m_MessgeBoxs.Add(request);
    request->Open();
}

void MessageBoxMgr::AddToOpen(const Ref<MessgeBoxRequest>& request) {
    // Reads the request only when called, which is after the null check below. Only the message id
    // is compared, not the title or text.
    const auto isSame = [&](const Ref<MessgeBoxRequest>& queued) { return queued->GetResID() == request->GetResID(); };
    if (request && !(request->bSingle && m_MessgeBoxs.Exists(isSame)))
        m_MessgeBoxs.Add(request);
}

Ref<MessgeBoxRequest> MessageBoxMgr::ShowSimpleMsgbox(int msgid, bool needCancel) {
    return MessageRow(msgid) ? ShowSimpleMsgbox(msgid, "", "", needCancel) : nullptr;
}

Ref<MessgeBoxRequest> MessageBoxMgr::ShowSimpleMsgbox(int msgID, std::string title, std::string msg, bool needCancel) {
    const auto request = New<MessgeBoxRequest>(msgID, std::move(title), std::move(msg), needCancel);
    Open(request);
    return request;
}

// The arguments go into the body alone, at the time of the call; the title is taken from the row
// as it stands.
Ref<MessgeBoxRequest> MessageBoxMgr::ShowFilledBox(int msgid, bool needCancel, const Args& pars) {
    const auto row = MessageRow(msgid);
    return row ? ShowSimpleMsgbox(msgid, row->m_title, Filled(row->m_msg, pars), needCancel) : nullptr;
}

void MessageBoxMgr::AddSimpleMsgbox(int msgid, bool needCancel) {
    if (MessageRow(msgid))
        AddToOpen(New<MessgeBoxRequest>(msgid, needCancel));
}

// Requests with this id that are still waiting stay in the queue.
void MessageBoxMgr::CloseMsg(int id) {
    const Ref<Window> window = UIMgr::singleton()->FindLive(MessageBox::UIName);
    if (const auto box = window ? As<MessageBox>(window->view()) : nullptr; box && box->msgId == id)
        box->Close();
}

void MessageBoxMgr::PopQuitConfirm(int msgID) {
    const auto data = New<MessageBox_2_WindowData>();
    data->msgID = msgID;
    // Read before the clock is stopped below; afterwards it would give 0, and declining would
    // leave the game frozen.
    data->timeScale = GameTime::scale();
    data->OnRightButtonClick.Add(data, [] {
        GameTime::SetScale(1);
        Engine::Current().Quit();
    });
    // Without the box nothing would ever start the clock again.
    if (UIMgr::singleton()->IsRegistered(MessageBox_2::UIName))
        GameTime::SetScale(0);
    UIMgr::singleton()->OpenAsync(MessageBox_2::UIName, data);
}

Ref<DescriptionBox> MessageBoxMgr::ShowDescriptionBox(int msgID) {
    const auto box = FindOrOpenView<DescriptionBox>(DescriptionBox::UIName);
    if (box)
        box->SetData(msgID);
    return box;
}

Ref<DescriptionBox> MessageBoxMgr::GetDescriptionBox_2() {
    return FindOrOpenView<DescriptionBox>(DescriptionBox::TopUIName);
}

Ref<DescriptionBox> MessageBoxMgr::ShowDescriptionBox_2(int msgID) {
    const auto box = GetDescriptionBox_2();
    if (box)
        box->SetData(msgID);
    return box;
}

Ref<DescriptionBox> MessageBoxMgr::ShowDescriptionBox_2(const std::string& windowTitle, const std::string& title,
                                                        const std::string& content) {
    const auto box = GetDescriptionBox_2();
    if (box)
        box->SetData(windowTitle, title, content);
    return box;
}

void MessageBoxMgr::ShowRowTip(int msgid, bool isRepeat, const Args& pars) {
    if (const auto row = MessageRow(msgid))
        ShowTextTip(row->m_msg, isRepeat, pars);
}

// Texts are compared after filling: "{0} gold" with 5 and then 7 gives two tips, but with 5 twice
// only one while the first is listed.
void MessageBoxMgr::ShowTextTip(std::string_view format, bool isRepeat, const Args& pars) {
    const std::string text = Filled(format, pars);
    if (!isRepeat && MessageTip::CheckTipHave(text))
        return;
    if (const auto tip = OpenView<MessageTip>(MessageTip::UIName))
        tip->SetData(text);
}

void MessageBoxMgr::ShowSmallTip(int msgid, const Args& pars) {
    const auto row = MessageRow(msgid);
    if (!row)
        return;
    const std::string text = Filled(row->m_msg, pars);
    if (const auto tip = OpenView<MessageSmallTip>(MessageSmallTip::UIName))
        tip->SetData(text);
}

void MessageBoxMgr::ShowFloatingTipsBox(const Ref<Node>& target, int msgID) {
    if (const auto row = MessageRow(msgID))
        ShowFloatingTipsBox(target, row->m_title, row->m_msg);
}

// Without a target nothing is opened.
void MessageBoxMgr::ShowFloatingTipsBox(const Ref<Node>& target, const std::string& title, const std::string& content) {
    if (const auto box = target ? FindOrOpenView<FloatingTipsBox>(FloatingTipsBox::UIName) : nullptr)
        box->SetData(target, title, content);
}

} // namespace game

#include "ui/messages/MessageBox.h"

#include "framework/log/MyLog.h"
#include "ui/messages/MessageBoxMgr.h"
#include "ui/messages/MessageRows.h"
#include "ui/windows/UIConst.h"
#include "ui/windows/UIMgr.h"

namespace game {

namespace {

constexpr int LiteralMessage = 0;
constexpr int ConnectionFailed = 8;

} // namespace

void MessageBox::Describe(Class<MessageBox>& c) {
    c.Base<View>();
    c.Field<&MessageBox::mTitle>();
    c.Field<&MessageBox::mMsg>();
    c.Field<&MessageBox::mCancelText>();
    c.Field<&MessageBox::mOKText1>();
    c.Field<&MessageBox::mOKText2>();
    c.Field<&MessageBox::hasCancelTrans>();
    c.Field<&MessageBox::noHasCancelTrans>();
    c.Field<&MessageBox::canObj>();
    c.Field<&MessageBox::ok1Obj>();
    c.Field<&MessageBox::ok2Obj>();
    c.Field<&MessageBox::canTrans>();
    c.Field<&MessageBox::ok1Trans>();
    c.Field<&MessageBox::ok2Trans>();
    c.Method<&MessageBox::OnOKClick>();
    c.Method<&MessageBox::OnCancelClick>();
}

Ref<MessageBox> MessageBox::Create(const Param& param) {
    const auto row = MessageRow(param.mMsgID);
    if (!row) {
        MyLog::LogError("MessageBoxMgr-Create:Msg template id {0} is null", param.mMsgID);
        return nullptr;
    }
    if (!row->TopDisplay())
        return As<MessageBox>(UIMgr::singleton()->Open(UIName, param));
    const auto onTop = New<UIConfig>(UIName, Resource);
    onTop->MakeManulTop(UIConst::ManualTopOffset_MessageBox).MakeInvisible();
    return As<MessageBox>(UIMgr::singleton()->Open(onTop, param));
}

void MessageBox::CreateImp(const Value& val) {
    ShowMessage(val.GetOr<Param>());
}

// Only when the queue was cleared under a showing box. Its buttons now answer another question.
bool MessageBox::RefreshView(const Value& val) {
    onOk.Clear();
    onCancel.Clear();
    HasOpraterEvent = false;
    ShowMessage(val.GetOr<Param>());
    return true;
}

void MessageBox::ShowMessage(const Param& param) {
    msgId = param.mMsgID;
    const auto row = MessageRow(msgId);
    if (!row)
        return;
    ShowButton(canTrans, canObj, row->m_ccstringimg, &MessageBox::OnCancelClick);
    ShowButton(ok1Trans, ok1Obj, row->m_okstringimg, &MessageBox::OnOKClick);
    ShowButton(ok2Trans, ok2Obj, row->m_okstringimg, &MessageBox::OnOKClick);
    if (!row->m_ccstring.empty())
        SetText(mCancelText, row->m_ccstring);
    SetText(mOKText1, row->m_okstring);
    SetText(mOKText2, row->m_okstring);

    if (msgId == LiteralMessage) {
        SetText(mTitle, param.mCustomTitle);
        SetContent(mMsg, param.mCustomContext);
    } else {
        SetText(mTitle, Filled(row->m_title, param.mTitleParams));
        SetContent(mMsg,
                   Filled(param.mCustomContext.empty() ? row->m_msg : param.mCustomContext, param.mContextParams));
    }
    SetActive(hasCancelTrans, param.mHasCancel);
    SetActive(noHasCancelTrans, !param.mHasCancel);
}

void MessageBox::ShowButton(const Ref<Node>& place, const Ref<Node>& plain, const std::string& custom,
                            void (MessageBox::*onClick)()) {
    ClearChildren(place);
    const Ref<Node> made = custom.empty() ? nullptr : AddGameInstance(custom, place);
    SetActive(plain, !made);
    if (made)
        made->GetBelow<Button>(Search::All)->onClick.Add(this, [this, onClick] { (this->*onClick)(); });
}

/// Gives the handlers of one answer, and leaves the box none to give another.
Event<> MessageBox::TakeAnswer(Event<> answer) {
    HasOpraterEvent = true;
    onOk.Clear();
    onCancel.Clear();
    return answer;
}

void MessageBox::Answer(const Event<>& button) {
    const Event<> answer = TakeAnswer(button);
    // Closed first, so that a handler that fails, or opens a box of its own, finds this one gone.
    Close();
    answer.Raise();
}

bool MessageBox::OnBack() {
    if (const auto row = MessageRow(msgId); row && row->judgingreturnkey == 1)
        MessageBoxMgr::singleton()->PopQuitConfirm();
    else if (!HasOpraterEvent)
        TakeAnswer(onCancel.IsEmpty() ? onOk : onCancel).Raise();
    return true;
}

// The player has probably been to the network settings: try again.
void MessageBox::OnAppFocus(bool focused) {
    if (focused && msgId == ConnectionFailed && !onOk.IsEmpty()) {
        HasOpraterEvent = true;
        onOk.Raise();
    }
}

void MessageBox::DestroyImp() {
    View::DestroyImp();
    // A box that the game's teardown takes away answers nothing: whatever its Cancel would start has lost its player.
    const Ref<UIMgr> ui = UIMgr::singleton();
    if (!std::exchange(HasOpraterEvent, true) && ui && !ui->IsTakingDown())
        onCancel.Raise();
}

} // namespace game

#include "ui/messages/MessageBox_2.h"

#include "engine/scene/GameTime.h"
#include "framework/log/MyLog.h"
#include "tables/TableMgr.h"
#include "ui/messages/MessageRows.h"
#include "ui/tweens/UINodeBaseTween.h"

namespace game {

void MessageBox_2_WindowData::Describe(Class<MessageBox_2_WindowData>& c) {
    c.Base<WindowData>();
    c.Field<&MessageBox_2_WindowData::msgID>();
    c.Field<&MessageBox_2_WindowData::timeScale>();
}

void MessageBox_2::Describe(Class<MessageBox_2>& c) {
    c.Base<View>();
    c.Field<&MessageBox_2::leftBtnTxt>();
    c.Field<&MessageBox_2::rightBtnTxt>();
    c.Field<&MessageBox_2::titleTxt>();
    c.Field<&MessageBox_2::content>();
    c.Field<&MessageBox_2::tweens>();
    c.Method<&MessageBox_2::RightClick>();
    c.Method<&MessageBox_2::LeftClick>();
}

void MessageBox_2::CreateImp() {
    if (const auto data = Data<MessageBox_2_WindowData>())
        windowData = data;
    if (const auto row = MessageRow(windowData->msgID)) {
        SetText(rightBtnTxt, row->m_okstring);
        SetText(leftBtnTxt, row->m_ccstring);
        SetText(titleTxt, row->m_title);
        SetText(content, row->m_msg);
    } else {
        MyLog::LogError("{0}:Msgbox_TableItem not have id:{1}", TableMgr::DataError(), windowData->msgID);
    }
    for (const Ref<UINodeBaseTween>& tween : tweens)
        tween->RunTween();
}

void MessageBox_2::RightClick() {
    Close();
    windowData->OnRightButtonClick.Raise();
}

void MessageBox_2::LeftClick() {
    GameTime::SetScale(windowData->timeScale);
    Close();
    windowData->OnLeftButtonClick.Raise();
}

bool MessageBox_2::OnBack() {
    GameTime::SetScale(windowData->timeScale);
    return View::OnBack();
}

} // namespace game

/*
 * Shows the quit question and gives the game its clock back unless the right button is clicked.
 * The caller stops the clock and hands over the earlier scale in the window data. CreateImp takes
 * that data and sets stopsTime, which marks the scale as still owed; the left button, back and
 * destruction settle it through RestoreTime.
 */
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
    // Opened without data, the box keeps its own default data: message 0 and scale 1.
    if (const auto data = Data<MessageBox_2_WindowData>())
        windowData = data;
    stopsTime = true;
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
    stopsTime = false; // what becomes of the clock is up to the handlers
    Close();
    windowData->OnRightButtonClick.Raise();
}

void MessageBox_2::LeftClick() {
    RestoreTime();
    Close();
    windowData->OnLeftButtonClick.Raise();
}

// Back restores the clock but raises neither button's event.
bool MessageBox_2::OnBack() {
    RestoreTime();
    return View::OnBack();
}

// A scene change or a relogin may take the box away unanswered.
void MessageBox_2::DestroyImp() {
    View::DestroyImp();
    RestoreTime();
}

// Works once: if the left button's handler sets a new scale, a later DestroyImp finds the flag
// down and leaves that scale alone.
void MessageBox_2::RestoreTime() {
    if (std::exchange(stopsTime, false))
        GameTime::SetScale(windowData->timeScale);
}

} // namespace game

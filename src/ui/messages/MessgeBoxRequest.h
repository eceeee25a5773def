#pragma once

#include "base/Callback.h"
#include "base/Format.h"
#include "base/Task.h"

namespace game {

class MessageBox;

enum class eEvent { eEventOK, eEventCancel, eEventTimeOut };

/// One box to show, from its place in MessageBoxMgr's queue to its answer. A box that is closed in any other way than
/// by its buttons answers Cancel; one that could not be shown, or that a quit or a relogin takes away, gives no answer.
class MessgeBoxRequest : public Object {
public:
    explicit MessgeBoxRequest(int MessgeboxResID, bool NeedCancel = false);
    /// The literal title is shown only for message 0.
    MessgeBoxRequest(int MessgeboxResID, std::string MessageboxTitle, std::string MessageboxMsg, bool NeedCancel);

    // The arguments of the row's title and body; set them before the request opens.
    Ref<MessgeBoxRequest> TitleParams(const auto&... args) { return mTitleParams = {ToText(args)...}, this; }
    Ref<MessgeBoxRequest> ReplaceParams(const auto&... args) { return mPirseParams = {ToText(args)...}, this; }

    int GetResID() const { return m_res_id; }
    bool GetHasCancel() const { return m_has_cancel; }
    virtual std::string GetTitle() const { return m_title; }
    virtual std::string GetContext() const;

    virtual bool IsCanStart() const { return m_Status == eStatus::eStatusNone; }
    bool HasStart() const { return m_Status == eStatus::eStatusStart; }
    bool HasEnd() const { return m_Status == eStatus::eStatusEnd; }
    /// Its box is on the screen.
    bool IsEnable() const { return m_Msgbox && m_Status != eStatus::eStatusNone; }

    /// For the manager.
    void Open();
    /// Withdraws the box, which then answers Cancel.
    void Close();
    /// The same, and a request that is still waiting is never shown.
    void End();

    /// True for OK, false for Cancel. Ask before the box is answered.
    Task<bool> Answer();

    Event<eEvent> MessageBoxEvent{this};
    /// Dropped if a request with the same message is already in the queue.
    bool bSingle = false;
    bool keepAcrossScenes = false;

protected:
    virtual void OnResultImp(eEvent event) { MessageBoxEvent.Raise(event); }

private:
    enum class eStatus { eStatusNone, eStatusStart, eStatusEnd };

    void OnResult(eEvent event);

    int m_res_id;
    bool m_has_cancel;
    eStatus m_Status = eStatus::eStatusNone;
    std::string m_title;
    std::string m_msg;
    List<std::string> mTitleParams;
    List<std::string> mPirseParams;
    Weak<MessageBox> m_Msgbox;
};

} // namespace game

#pragma once

// Boxes and tips, with their texts taken from the message table by id. Boxes are shown one at a time, in the order they
// were asked for. An id without a row shows nothing. The everyday forms are at the end of this file:
//
//     ShowTip(NotEnoughGold, missing);
//     if (co_await Confirm(SellItem, item->name(), price)) ...

#include "framework/Singleton.h"
#include "ui/messages/MessgeBoxRequest.h"

namespace game {

class DescriptionBox;
class MessageTip;
class Node;

class MessageBoxMgr final : public Singleton<MessageBoxMgr> {
public:
    static constexpr int QuitMessage = 9;

    /// Once a frame.
    void Update();

    // Boxes

    /// Shows it at once if the queue is empty.
    void Open(const Ref<MessgeBoxRequest>& request);
    /// Shows it in the next frame at the earliest.
    void AddToOpen(const Ref<MessgeBoxRequest>& request);
    Ref<MessgeBoxRequest> ShowSimpleMsgbox(int msgid, bool needCancel = false);
    Ref<MessgeBoxRequest> ShowSimpleMsgbox(int msgID, std::string title, std::string msg, bool needCancel = false);
    Ref<MessgeBoxRequest> ShowReplaceMsgBox(int msgid, bool needCancel, const auto&... pars) {
        return ShowFilledBox(msgid, needCancel, ArgsOf(pars...));
    }
    void AddSimpleMsgbox(int msgid, bool needCancel = false);

    const Ref<MessgeBoxRequest>& GetCurMessageBox() const { return m_CurMessageBox; }
    /// Closes the box if it shows that message; it answers Cancel.
    void CloseMsg(int id);
    /// Empties the queue. A box that is showing stays.
    void Clear() { m_MessgeBoxs.Clear(); }
    void PopQuitConfirm(int msgID = QuitMessage);

    Ref<DescriptionBox> ShowDescriptionBox(int msgID);
    Ref<DescriptionBox> GetDescriptionBox_2();
    Ref<DescriptionBox> ShowDescriptionBox_2(int msgID);
    Ref<DescriptionBox> ShowDescriptionBox_2(const std::string& windowTitle, const std::string& title,
                                             const std::string& content);

    // Tips

    /// A line that fades by itself. A text that is already showing is not shown again.
    void ShowTipMsg(int msgid, const auto&... pars) { ShowRowTip(msgid, false, ArgsOf(pars...)); }
    void ShowTipMsg(std::string_view v, const auto&... pars) { ShowTextTip(v, false, ArgsOf(pars...)); }
    /// Also when it is already showing.
    void ShowRepeatTipMsg(int msgid, const auto&... pars) { ShowRowTip(msgid, true, ArgsOf(pars...)); }
    void ShowSmallTipMsg(int msgid, const auto&... pars) { ShowSmallTip(msgid, ArgsOf(pars...)); }
    /// An explanation beside `target`, until it is tapped.
    void ShowFloatingTipsBox(const Ref<Node>& target, int msgID);
    void ShowFloatingTipsBox(const Ref<Node>& target, const std::string& title, const std::string& content);

    /// The tips that are showing, oldest first.
    List<Weak<MessageTip>> list;

private:
    using Args = std::vector<FormatArg>;

    static Args ArgsOf(const auto&... pars) { return {FormatArg(pars)...}; }
    /// One list stands for its texts, as the server sends them.
    static Args ArgsOf(const List<std::string>& pars) { return Args(pars.begin(), pars.end()); }

    Ref<MessgeBoxRequest> ShowFilledBox(int msgid, bool needCancel, const Args& pars);
    void ShowRowTip(int msgid, bool isRepeat, const Args& pars);
    void ShowTextTip(std::string_view format, bool isRepeat, const Args& pars);
    void ShowSmallTip(int msgid, const Args& pars);

    List<Ref<MessgeBoxRequest>> m_MessgeBoxs;
    Ref<MessgeBoxRequest> m_CurMessageBox;
};

/// A tip, by message id or with a literal text.
void ShowTip(const auto& message, const auto&... args) {
    MessageBoxMgr::singleton()->ShowTipMsg(message, args...);
}

/// A box with only OK.
Ref<MessgeBoxRequest> ShowMessage(int msgid, const auto&... args) {
    return MessageBoxMgr::singleton()->ShowReplaceMsgBox(msgid, false, args...);
}

/// A box with OK and Cancel; true for OK, and false also for a message without a row.
Task<bool> Confirm(int msgid, const auto&... args) {
    const Ref<MessgeBoxRequest> request = MessageBoxMgr::singleton()->ShowReplaceMsgBox(msgid, true, args...);
    return request ? request->Answer() : Task<bool>();
}

} // namespace game

#pragma once

#include "ui/windows/View.h"

namespace game {

/// The box that asks and tells. Features go through MessageBoxMgr, which shows one at a time.
class MessageBox final : public View {
public:
    static constexpr const char* UIName = "MessageBox";
    static constexpr const char* Resource = "UI/Common/MessageBox";

    struct Param {
        int mMsgID = 0;
        std::string mCustomTitle;
        std::string mCustomContext;
        bool mHasCancel = false;
        List<std::string> mTitleParams;
        List<std::string> mContextParams;
    };

    static void Describe(Class<MessageBox>& c);

    /// Opens the window. Null for a message without a row.
    static Ref<MessageBox> Create(const Param& param);

    void OnOKClick() { Answer(onOk); }
    void OnCancelClick() { Answer(onCancel); }
    bool OnBack() override;
    bool RefreshView(const Value& val) override;

    int msgId = 0;
    Event<> onOk{this};
    Event<> onCancel{this};

private:
    void CreateImp(const Value& val) override;
    void DestroyImp() override;
    void OnAppFocus(bool focused) override;

    void ShowMessage(const Param& param);
    void ShowButton(const Ref<Node>& place, const Ref<Node>& plain, const std::string& custom,
                    void (MessageBox::*onClick)());
    Event<> TakeAnswer(Event<> answer);
    void Answer(const Event<>& button);

    Ref<Label> mTitle;
    Ref<Label> mMsg;
    Ref<Label> mCancelText;
    Ref<Label> mOKText1;
    Ref<Label> mOKText2;
    // The two layouts of the buttons
    Ref<Node> hasCancelTrans;
    Ref<Node> noHasCancelTrans;
    // The plain buttons, and the places for those that a message brings along
    Ref<Node> canObj;
    Ref<Node> ok1Obj;
    Ref<Node> ok2Obj;
    Ref<Node> canTrans;
    Ref<Node> ok1Trans;
    Ref<Node> ok2Trans;
    bool HasOpraterEvent = false;
};

} // namespace game

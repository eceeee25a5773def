#pragma once

// The chat's banner for short messages: one line over everything, which hides itself after five seconds.

#include "ui/windows/View.h"

namespace game::chat {

class AlertPanel final : public View {
public:
    static constexpr const char* UIName = "AlertCanvas";
    static constexpr float ShowSeconds = 5;

    static void Describe(Class<AlertPanel>& c);

    /// Opens "AlertCanvas" on first use; it stays across scene loads.
    static Ref<AlertPanel> Instance();

    /// The client text, formatted with `data`.
    void ShowAlert(int strId, const std::string& data);
    void ShowAlert(const std::string& msg);
    void ForceShowAlert(const std::string& msg) { ShowAlert(msg); }
    void ForceHideAlert();
    /// The text shown, or empty while hidden.
    std::string ShownText() const;

    Ref<Label> textAlert;
    Ref<Node> panel;

private:
    void CreateImp(const Value& val) override;
    void OnDestroy() override;
    Routine HideLater();

    Ref<RoutineHandle> hideRoutine;
};

} // namespace game::chat

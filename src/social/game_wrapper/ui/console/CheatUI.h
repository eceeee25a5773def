#pragma once

// The GM console: a small window on top of everything for players whom the server marks as GM. The server lists its
// commands, which become buttons; a typed line that begins with "!" (or the full-width "！") runs either one of the
// client's own commands below or, for any other word, is sent to the server with at most one parameter. The player's
// wrapper opens and closes it with the permission; nothing in the client opens it otherwise.

#include "ui/windows/View.h"
#include "ui/windows/Window.h"

namespace game {
class InputField;
}

namespace game::game_wrapper {

/// Asks the server for the list of commands before the console is built.
class CheatWindow final : public Window {
public:
    /// Each entry is "word,label" or "word,label,hint".
    List<std::string> cheatCode;

protected:
    Task<> PrepareData() override;
};

class CheatUI final : public View {
public:
    static constexpr const char* UIName = "CheatUI";

    static void Describe(Class<CheatUI>& c);

    /// Parses and runs one typed line.
    void CheckGM(const std::string& v);

private:
    void CreateImp() override;
    void UpdateView(const FrameTimer& ft) override;

    void OnClickOpen();
    void OnClickClose();
    void OnClickSend();
    void OnClickBack();
    void OnShowGMUIEvent();

    void SubscribeShowEvents();
    void AddCommandButton(const std::string& entry);
    /// Runs a command of the client's own; false when the word is none of them.
    bool RunLocal(const List<std::string>& words);
    void ShowHint(const std::string& text);
    void ClearInput();
    /// Hides the whole console until a screen that it was hidden for shows again.
    void HideSelf();
    /// Fights the main line's team on the stage, against itself on the mirror stage.
    void StartTestRaid(int stageID, bool noDie);

    Ref<InputField> charInput;
    /// The line with its buttons, the commands and the hint, shown while the console is expanded.
    Ref<Node> inputRoot;
    Ref<Node> open;
    Ref<Node> close;
    Ref<Node> cheatList;
    Ref<Node> cheatRoot;
    Ref<Label> cheatHint;
    Ref<Node> objcheatHint;
    Ref<Node> backBtn;
};

} // namespace game::game_wrapper

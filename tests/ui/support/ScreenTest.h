#pragma once

#include "tests/resources/support/ResourceTest.h"
#include "tests/ui/support/ScreenUser.h"
#include "ui/windows/UIMgr.h"

namespace game {

/// The window layer over the sample content and tables, with the common windows registered and no shell. Its managers
/// are stepped with every frame, and the back key asks whether to quit when no window takes it. The test fails on an
/// error line that it has not taken from `log`, and on any object that is left at its end.
class ScreenTest : public ResourceTest, public ScreenUser {
protected:
    ScreenTest();
    ~ScreenTest() override;

    /// Gives a template that is in no file the path "UI/Test/<name>", and returns a registration for it.
    static UIConfig Define(const std::string& name, std::string_view xml);
    /// Opens a window whose view has no code and holds these elements, and steps a frame. For tests of widgets.
    Ref<View> OpenWith(std::string_view elements);

    void StepFrame() override { Step(); }

    /// The main object: it outlives scenes.
    Ref<Node> host;
    Ref<UIMgr> ui;

private:
    int definedCount = 0;
};

} // namespace game

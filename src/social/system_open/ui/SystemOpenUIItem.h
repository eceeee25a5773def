#pragma once

#include "ui/core/UIItemWidget.h"

namespace game::system_open {

/// The frame over a locked button.
class SystemOpenUIItem final : public UIItemWidget {
public:
    static void Describe(Class<SystemOpenUIItem>& c);

    /// Tells why the system is closed.
    void ShowPrompt() const;

    int id = 0; // of the system

private:
    void OnStart() override;

    Ref<Node> tipsBG;
};

} // namespace game::system_open

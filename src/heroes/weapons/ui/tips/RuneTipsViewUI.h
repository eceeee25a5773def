#pragma once

#include "ui/windows/View.h"

namespace game::weapon {

class RuneItemUI;
class RuneTipsItemUI;

/// A rune's tip beside the cell that was tapped; it carries no actions.
class RuneTipsViewUI final : public View {
public:
    static void Describe(Class<RuneTipsViewUI>& c);

    void SetData(const Ref<RuneItemUI>& grid);
    void OnClickClose() { Close(); }

    Ref<RuneTipsItemUI> runeSkill;
    Ref<Node> moveTrans;
};

} // namespace game::weapon

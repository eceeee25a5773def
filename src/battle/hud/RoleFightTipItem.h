#pragma once

// The small items of the battle HUD: a caption card on the acting side (a fighter's card icon and "Combo!" or the
// like), and a bubble that offers a page of the battle rules.

#include "ui/core/UIItemWidget.h"

namespace game {
class RawImage;
}

namespace game::stage {
class Role;
}

namespace game::hud {

class RoleFightTipItem final : public UIItemWidget {
public:
    static constexpr const char* Template = "UI/Battles/RoleFightTipItem";

    static void Describe(Class<RoleFightTipItem>& c);

    /// `msgID` is a client text.
    void SetData(const Ref<stage::Role>& r, int msgID);

private:
    List<Ref<RawImage>> m_head;
    List<Ref<Label>> m_msg;
    Ref<Node> m_left;
    Ref<Node> m_right;
};

class XinshouQiPaoItem final : public UIItemWidget {
public:
    static constexpr const char* Template = "UI/Battles/xinshouqipaoitem";

    static void Describe(Class<XinshouQiPaoItem>& c);

    /// A row of the battle tips.
    void SetData(int id);
    /// Marks the page as read, and opens the rules on it.
    void Click();

    int id() const { return m_id; }

private:
    Ref<Label> m_text;
    int m_id = 0;
};

/// The key of a battle tip among the flags of what the player has been shown.
std::string GuideBattleKey(int id);

} // namespace game::hud

#pragma once

#include "ui/windows/View.h"

namespace game::results {

/// Plays a short entrance, offers the ways to grow stronger and lets the player continue after it. Closing it ends the
/// battle.
class BattleDefeatUI final : public View {
public:
    static void Describe(Class<BattleDefeatUI>& c);

    void GoOn();
    /// Leaves the battle, then opens `name` once the next scene has loaded.
    void OpenUI(const std::string& name);
    void Close() override;
    void Show() override;

    bool mayClose() const { return closable; }
    const Ref<Node>& jumpBtns() const { return jumpBtnsRoot; }

private:
    void CreateImp() override {}
    void CreateImp(const Value& val) override;
    void OnCreate() override;
    void OnStart() override;
    Task<> OpenUITask();

    Ref<Node> goOnObj;
    Ref<Node> defeatNode;
    float m_effectTime = 0.4f;
    Ref<Node> m_itemParent;
    Ref<Node> m_goOnTxt;
    Ref<Node> resultObj;
    Ref<Node> jumpBtnsRoot;
    bool closable = false;
    std::string openUIName;
};

} // namespace game::results

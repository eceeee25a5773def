#pragma once

// The hub's small panels: competition (arena and wheel war), trials (trial field, tower and board exploration) and
// adventure (the main line). The time lines say when a weekly system's window ends, or when the next one opens.

#include "ui/windows/View.h"

namespace game::money {
class ITopMoneyTitle;
}

namespace game::home {

class MainUI_Arena final : public View {
public:
    static constexpr const char* UIName = "MainUI_Arena";

    static void Describe(Class<MainUI_Arena>& c);

    void Init();
    void InitRadaDaOpenState();
    void InitArenaOpenState();
    void OnClickEnterArena();
    Task<> OnClickEnterWheelWar();

    Ref<Node> topMoneyRoot;
    Ref<Label> ArenaTimeObj;
    Ref<Label> ArenaTimeTxt;
    Ref<Label> JiFenSaiTimeObj;
    Ref<Label> JiFenSaiTimeTxt;

private:
    void CreateImp() override { Init(); }
    void CreateImp(const Value&) override { Init(); }

    Ref<money::ITopMoneyTitle> title;
    bool inited = false;
};

class MainUI_LiLian final : public View {
public:
    static constexpr const char* UIName = "MainUI_LiLian";

    static void Describe(Class<MainUI_LiLian>& c);

    void InitRadaDaOpenState();
    void InitTowerOpenState();
    void EnterShiLianZhanChang();
    void EnterBabel();
    void EnterRadada();

    Ref<Node> moneyRoot;
    Ref<Label> RadaDaTimeObj;
    Ref<Label> RadaDaTimeTxt;
    Ref<Label> TowerTimeObj;
    Ref<Label> TowerTimeTxt;

private:
    void OnStart() override;

    Ref<money::ITopMoneyTitle> title;
};

class AdventureUI final : public View {
public:
    static constexpr const char* UIName = "Adventure";

    static void Describe(Class<AdventureUI>& c);

    void EnterMainLine();
    void EnterDarkCity();
    void ReturnMain();
};

/// Writes a weekly system's time line: the end of its window while it runs, else the start of the next.
void ShowWeeklyTime(int systemID, bool byCondition, const Ref<Label>& label, const Ref<Label>& time);

} // namespace game::home

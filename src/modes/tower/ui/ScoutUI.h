#pragma once

// "TowerScout": how much of the current floor's monster hit points still stands, and each wave's monsters with their
// own hit points. A monster without an entry in the server's scout data stands at full hit points.

#include "framework/log/MyLog.h"
#include "ui/windows/View.h"

namespace game {
class Slider;
}

namespace game::replay {
struct BattleMsgData;
}

namespace game::hero_widgets {
class IHeroHeadCard;
}

namespace game::tower {

class TowerMonsterHeadUI final : public UIItemWidget {
public:
    static void Describe(Class<TowerMonsterHeadUI>& c);

    /// Null shows an empty head.
    void Init(const Ref<replay::BattleMsgData>& monster);
    void InitMonster(int monsterID);
    void Dead() { MyLog::Log("I'M DEAD"); }
    void Alive() {}

    Ref<Image> monsterHead;
    Ref<Label> hpTxt;
    Ref<Slider> hpSlider;
};

class TowerEnemyTeamUI final : public UIItemWidget {
public:
    static void Describe(Class<TowerEnemyTeamUI>& c);

    void Init();
    void InitMonsterTeam(int arrIndex);
    void NextMstArr();
    void LastMstArr();
    int index() const { return wave; }

    List<Ref<TowerMonsterHeadUI>> monsters;
    Ref<Node> previousBtn;
    Ref<Node> nextBtn;
    int monstCount = 9;
    /// One array per wave, one entry per position, null for an empty one.
    List<List<Ref<replay::BattleMsgData>>> data;

private:
    void ShowWave(int arrIndex);

    int wave = 0;
};

/// Kept with the other enemy widgets; no window uses it.
class EnemyTeamUI final : public UIItemWidget {
public:
    static void Describe(Class<EnemyTeamUI>& c);

    void InitMonsterTeam(const List<int>& ids) {
        if (ids.Count() > monsters.Count())
            MyLog::LogError("");
    }

    List<Ref<TowerMonsterHeadUI>> monsters;
};

class ScoutUI final : public View {
public:
    static void Describe(Class<ScoutUI>& c);

    Ref<Label> LevelTxt;
    Ref<Slider> JinDuSlider;
    Ref<Label> JinDuTxt;
    Ref<TowerEnemyTeamUI> enemyTeam;

private:
    void OnCreate() override;
    Task<> Fetch(int levelID, int stage);
};

/// "BabelCureHerosUI": every hero the player owns with the hit points it carries in the tower; one cure heals all.
class BabelCureHerosUI final : public View {
public:
    static void Describe(Class<BabelCureHerosUI>& c);

    void ShowHeros();
    void UpdateHp();
    bool IsCureAllHeros() const;
    void Cure();
    void BuyCureCount(bool ret);
    void CloseView();

    Ref<Node> cardRoot;
    Ref<Node> viewport;
    List<Ref<hero_widgets::IHeroHeadCard>> cardList;

private:
    void CreateImp() override;
    Task<> SendCure();
    /// Reads the card's hit points; false, logged, when they cannot be read.
    bool ReadHp(const Ref<hero_widgets::IHeroHeadCard>& card, double& current, double& maximum) const;
};

} // namespace game::tower

#pragma once

// The widgets of the main tower window that show where the player stands: the level list of one zone with its
// arrows, each level's icon (passed, current or locked, and whether its reward waits), the panel of the chosen level
// with its rewards and fight button, and the picture of the zones.

#include "ui/core/UIItemWidget.h"

namespace game::tower {

class LevelMsgUI;
class TowerIconUI;

class LevelIconUI final : public UIItemWidget {
public:
    static void Describe(Class<LevelIconUI>& c);

    void Init(int levelID);
    void SetSelect(bool selected) { SetActive(nowLevelImg, selected); }
    void SetCurrentLevel();
    void NotLock();
    void Lock();
    /// The reward mark's tap: claims the level's reward.
    Task<> GetReward();
    void ShowLevelMsg();
    /// The icon's tap.
    void OnClick();
    int LevelID() const { return levelID; }

    Ref<Label> levelIDTxt;
    Ref<Node> lockedImg;
    Ref<Node> notLockedImg;
    Ref<Node> nowLevelImg;
    Ref<Node> rewardIcon;
    Ref<LevelMsgUI> levelMsg;
    Ref<Node> lineGroup;
    Ref<Node> currentImg;
    Ref<class TowerLevelUI> towerLevelUI;

private:
    void SetLook(bool locked, bool current);

    int levelID = 0;
};

class TowerLevelUI final : public UIItemWidget {
public:
    static void Describe(Class<TowerLevelUI>& c);

    void InitLevels(int nowLevelID);
    void ToHighZone();
    void ToLowZone();
    void ToTheZone(int zone);
    void RereshZonBtnVisible();
    void SelectTowerLevel(const Ref<LevelIconUI>& icon);
    int floor() const { return zoneOnView; }

    List<Ref<LevelIconUI>> levels;
    Ref<TowerIconUI> towerUI;
    Ref<Node> PreviousZoneBtn;
    Ref<Node> nextZoneBtn;
    Ref<LevelIconUI> current;

private:
    void FillZone();
    void ZoneChanged();

    int zoneOnView = 1;
};

class LevelMsgUI final : public UIItemWidget {
public:
    static void Describe(Class<LevelMsgUI>& c);

    /// The current level.
    void InitMsg();
    void ShowLevelMsg(int levelID);
    /// Opens the scout window, which always scouts the current level, unless the level shown is locked.
    void Scout();
    int OpLevelID() const { return opLevelID; }

    Ref<Node> rewardRoot;
    Ref<Node> alreadyScoutImg;
    Ref<Button> battleButton;
    Ref<Label> levelText;
    bool isLock = false;

private:
    int opLevelID = 0;
};

/// One image per zone for each look, index zone - 1.
class TowerIconUI final : public UIItemWidget {
public:
    static void Describe(Class<TowerIconUI>& c);

    void Init(int zone);
    void UpdateReward();
    void UpdateCurrentZone(int zone) { currentZone = zone; }
    /// The zone on view, with the passed zones still those of the player's.
    void ExchangeToZone(int zone);

    List<Ref<Node>> TowerFloors;
    List<Ref<Node>> TowerCurrentFloors;
    List<Ref<Node>> RewardIcon;
    int currentZone = 0;

private:
    void OnCreate() override;
    void Display(int zoneOnView);
};

} // namespace game::tower

#pragma once

// The small widgets of the dungeon's main window: a stage's card with its lock and unlock lines, the box that
// confirms entering a stage, and the watcher of the tutorial stage's bubble.

#include "base/Enum.h"
#include "base/Event.h"
#include "engine/math/Color.h"
#include "ui/core/UIItemWidget.h"

#include <string>

namespace game {
class Image;
class Label;
class RedPointParentID;
} // namespace game

namespace game::dungeon {

class ChallengeRoomIconUI;
class DiXiaChengMainUI;

/// The card as its click handlers see it.
class IInstanceZonesStage {
public:
    virtual ~IInstanceZonesStage() = default;

    virtual int StageID() const = 0;
};

class StageUI final : public UIItemWidget, public IInstanceZonesStage {
public:
    static void Describe(Class<StageUI>& c);

    static constexpr int LevelLineText = 307000;
    static constexpr int StageLineText = 307001;
    static constexpr int RiskerLineText = 307002;

    int StageID() const override { return _stageID; }
    void SetStageID(int id);
    void ShowBackImg(const std::string& sceneId);
    /// Locks the card unless the system is open; shows the unlock lines of the system's row.
    void ShowLevelLimit(int value);
    void ShowString(const std::string& stageName, int orderID);
    void ShowSpecialFrame(bool bSpecial);
    void ShowStageState();
    bool LevelIsOk(int level) const;
    bool StageIsOk(int stage) const;
    bool RiskIsOk(int risk) const;
    /// "chapter-number" of a main-line stage.
    std::string GetStageName(int stage) const;
    std::string GetRiskName(int riskLevel) const;
    void OnClickInfoBtn();
    void OnClickSelectStageBtn();
    bool locked() const { return isLocked; }

    Ref<Label> nameTxt;
    Ref<Label> LevelTxt;
    Ref<Node> StageState;
    Ref<Image> SceneIcon;
    Ref<Node> Locked;
    Ref<Image> Frame;
    Ref<Image> SpecialFrame;
    Ref<Image> Frame_2;
    Ref<Image> SpecialFrame_2;
    Ref<RedPointParentID> redPointParent;
    Ref<Label> unlock_RiskerTxt;
    Ref<Label> unlock_StageTxt;
    /// Shown instead of the card's own action while the stage is on hook.
    Ref<ChallengeRoomIconUI> challengeUI;
    Event<const Ref<IInstanceZonesStage>&> onclick;

    static constexpr Color green{0.45703125f, 0.828125f, 0.6953125f, 1};
    static constexpr Color red{0.9609375f, 0.484375f, 0.33984375f, 1};

private:
    void ShowLine(const Ref<Label>& line, int value, bool met, int text, const std::string& shown);

    bool isLocked = true;
    int _stageID = 0;
};

/// A box that asks before entering a stage; it sits hidden in the main window.
class StageEnterConfirmUI final : public UIItemWidget {
public:
    static void Describe(Class<StageEnterConfirmUI>& c);

    static constexpr int AlertText = 551;

    void Init(const std::string& stageName, int stageid);
    void Cancel();
    void Confirm();

    Ref<Label> stageMsg;
    Ref<Label> alertMsg;
    Ref<DiXiaChengMainUI> diXiaChengMain;
    int stageID = 0;
};

/// Puts up the bubble of the tutorial stage while its room is ready, checking once a second.
class OffstageGuideStateUI final : public UIItemWidget {
public:
    static void Describe(Class<OffstageGuideStateUI>& c);

    static constexpr int BubbleText = 583;

    float timeTickOut = 0;
    bool isGuideComplete = false;

private:
    void OnStart() override;
    void OnUpdate() override;
    void Check();
    void Apply(bool complete);
};

/// Whether the report window's wave is not reached, reached or finished.
GAME_ENUM(EReportBoss, Unreach = 0, Reach = 1, Finish = 2);

/// A wave's boss in the battle report: its icon, and the mark once it is finished.
class ReportBossItem final : public Component {
public:
    static void Describe(Class<ReportBossItem>& c);

    void SetBossState(EReportBoss state);

    Ref<Node> finish;
    Ref<Image> bossIcon;
};

} // namespace game::dungeon

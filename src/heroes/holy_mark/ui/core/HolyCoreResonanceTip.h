/*
 * Holds the state that links these widgets to their windows: the guid by which the feeding window
 * knows a mark, and the camera, viewport and last position with which a new resonance row switches
 * its effect. The two views build their rows in Init, so a caller opens the view first and then
 * calls Init once.
 */
#pragma once

// The widgets of the holy core window: a bag mark to feed, one resonance row, and the two windows that list a core's
// resonances: at its level ("HolyCoreResonanceTip") and what a level-up changed ("HolyCoreResonanceSuccessTip").

#include "engine/math/Vector.h"
#include "heroes/hero/api/IHero.h"
#include "records/holy_mark/HolyMarkData.h"
#include "ui/widgets/lists/ILoopItem.h"
#include "ui/windows/View.h"

namespace game {
class Camera;
class Label;
class Toggle;
} // namespace game

namespace game::holy_mark {

// Keeps no choice of its own: whether the mark is chosen is asked of the feeding window by guid.
class HolyCoreGoodsItem final : public UIItemWidget, public ILoopItem {
public:
    static void Describe(Class<HolyCoreGoodsItem>& c);

    void SetData(const Value& data, int index) override;
    void InitData(const Ref<DBHolyMarkData>& mark);
    /// The toggle changed.
    void ToggleChange(bool isOn);
    void GoodsClick();

    Ref<Node> ItemRoot;
    Ref<Toggle> toggle;
    Ref<Node> checkMark;
    Guid guid;

private:
    void OnLateUpdate() override;
    void Change(bool b);
    Ref<DBHolyMarkData> mark;
};

class HolyCoreResonanceItem final : public UIItemWidget {
public:
    static void Describe(Class<HolyCoreResonanceItem>& c);

    // Nextlevel is read only for an active row, and isLast only for a locked one.
    void Init(int core, int res_id, int CurLevel, int Nextlevel, bool isActive, bool isLast, bool isShowNewVal);
    void InitNew(int core, int res_id, int Level, const Ref<Camera>& rootCamera, const Ref<Node>& viewport);

    Ref<Node> wenhaoObj;
    Ref<Node> infoObj;
    Ref<Label> upcondition;
    Ref<Node> upconditionObj;
    Ref<Label> title;
    Ref<Label> oldnum;
    Ref<Label> newnum;
    Ref<Node> UP;
    Ref<Node> New;
    Ref<Node> NewEffect;
    Ref<Node> UpPoint;
    Ref<Node> DowPoint;
    // Set by InitNew, as is viewport; while either is null the late update does nothing.
    Ref<Camera> rootCamera;
    Ref<Node> viewport;
    Vector3 lastNewUpPointPos;

private:
    void OnLateUpdate() override;
};

class HolyCoreResonanceTip final : public View {
public:
    static void Describe(Class<HolyCoreResonanceTip>& c);

    void Init(const Ref<hero::IHero>& hero);

    Ref<Node> Content;
    Ref<Label> LevelText;
    Ref<Label> BattleText;
};

class HolyCoreResonanceSuccessTip final : public View {
public:
    static void Describe(Class<HolyCoreResonanceSuccessTip>& c);

    void Init(const Ref<HolyMarkData>& oldholyMarkData, const Ref<hero::IHero>& hero);
    // Closing is what sets off the hero's battle change.
    void Close() override;

    Ref<Node> Content;
    Ref<Label> OldLevelText;
    Ref<Label> NewLevelText;
    Ref<Label> OldBattleText;
    Ref<Label> NewBattleText;
    Ref<Node> viewport;
};

} // namespace game::holy_mark

#pragma once

// One slot of the holy mark tab: the mark's icon, quality and level, its refine reminder, and the flash when the same
// hero's slot has just received another mark.

#include "base/Callback.h"
#include "heroes/hero/api/IHero.h"
#include "records/holy_mark/HolyMarkData.h"
#include "ui/core/UIItemWidget.h"

namespace game {
class Image;
class Label;
class SoundAudio;
class UINodeBaseTween;
} // namespace game

namespace game::holy_mark {

class HolyMarkDetail;

class HolyMarkSlotItem final : public UIItemWidget {
public:
    static void Describe(Class<HolyMarkSlotItem>& c);

    void InitData(const Ref<hero::IHero>& hero, int index, int type, Action<Guid, int> action,
                  Action<int, bool> slotAnimCallback, Action<> playEffect, HolyMarkDetail& holyMarkDetail);
    void Select(Guid guid);
    void ToggleChange();
    void RefreshCanMakeState();

    Ref<Image> qualityBG;
    Ref<Node> iconbgObj;
    Ref<Image> icon;
    Ref<Node> itemRoot;
    Ref<Label> levelText;
    Ref<Node> btnObj;
    Ref<Node> Checkmark;
    Ref<Node> RedPointParent;
    Ref<UINodeBaseTween> nodeTween;
    Ref<SoundAudio> soundAudio;
    Ref<Node> canMakeSign;
    Ref<Node> refineBubble;

    int mType = 0;
    int pos = 0;
    Ref<hero::IHero> hero;
    bool m_bFill = false;
    Ref<DBHolyMarkData> mdBHolyMarkData;
    bool m_bInit = false;
    Action<Guid, int> action;
    Guid oldHolyMarkId;
    Guid oldHeroId;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnLateUpdate() override;
    void HideBubble();
};

} // namespace game::holy_mark

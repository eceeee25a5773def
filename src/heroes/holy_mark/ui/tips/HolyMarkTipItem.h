#pragma once

// The tip of a mark beside a slot: "UI/HolyMark/HolyMarkTipItem". The selection window shows two, the slot's mark and
// the chosen one, the second with its equip button, the hero-level limit and the change of battle value; the core
// window shows one with the refine action.

#include "base/Callback.h"
#include "engine/math/Color.h"
#include "heroes/hero/api/IHero.h"
#include "records/holy_mark/HolyMarkData.h"
#include "ui/core/UIItemWidget.h"

namespace game {
class Label;
}

namespace game::holy_mark {

class HolyMarkTipItem final : public UIItemWidget {
public:
    static void Describe(Class<HolyMarkTipItem>& c);

    void SetEquipedData(const Ref<hero::IHero>& hero, const Ref<DBHolyMarkData>& mark);
    void SetEquipData(const Ref<hero::IHero>& hero, const Ref<DBHolyMarkData>& mark, int pos);
    void SetReplaceData(const Ref<hero::IHero>& hero, const Ref<DBHolyMarkData>& other, int pos, Guid guid);
    void SetRefineData(const Ref<hero::IHero>& hero, const Ref<DBHolyMarkData>& mark, Action<> a);

    void Equip();
    void Refine();

    Ref<Node> root;
    Ref<Node> Content;
    Ref<Node> mainProsContent;
    Ref<Node> subProsContent;
    Ref<Node> itemRoot;
    Ref<Label> nameText;
    Ref<Label> lvText;
    Ref<Node> battleObj;
    Ref<Label> battleText;
    Ref<Node> battleUp;
    Ref<Node> battleDown;
    Ref<Node> equipBtn;
    Ref<Label> levelLimit;
    Ref<Node> levelLimitObj;
    Ref<Node> tipObj;
    Ref<Label> tipTxt;
    Ref<Label> functionTipTxt;
    Color battleUpColor{0.30588236f, 0.8980392f, 0.5568628f, 1};
    Color battleDownColor{1, 0.49411765f, 0.49411765f, 1};

    Action<> refineAction;
    int m_pos = 0;
    Ref<DBHolyMarkData> m_dBHolyMarkData;
    Ref<hero::IHero> m_hero;
    Guid m_guid;
    Ref<DBHolyMarkData> m_OtherDBHolyMarkData;

private:
    void OnCreate() override;
    void InitGoods(bool bCompare);
    void ShowHolyMarkTip(bool show, const Ref<DBHolyMarkData>& mark);
    void InitLimitLevel();
};

} // namespace game::holy_mark

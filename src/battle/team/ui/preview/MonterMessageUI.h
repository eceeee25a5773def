#pragma once

#include "battle/team/api/BattlePreviewLogic.h"
#include "engine/input/PointerEvents.h"
#include "ui/windows/View.h"

namespace game {
class Image;
class Label;
struct monster_ITEM;
struct monster_s_item;
} // namespace game

namespace game::replay {
struct BattleMsgData;
}

namespace game::team {

/// The details of a stage monster, beside the head that was tapped: name, level, head, eight attributes, race and
/// country, and its strategy text where it has one. A tap outside the tip closes it, as does the back key.
class MonterMessageUI final : public View, public IPointerClickHandler {
public:
    static void Describe(Class<MonterMessageUI>& c);

    void UpdateMsg();
    /// Puts the tip at the upper right corner of the node, or to its left or higher where it would leave the screen.
    void Follow(const Ref<Node>& trans);

    void OnPointerClick(const PointerEvent&) override { Close(); }

    Ref<replay::BattleMsgData> monsterData;
    ProValues m_pros;
    Ref<monster_ITEM> monsterItem;
    Ref<monster_s_item> monster_sItem;

private:
    void CreateImp(const Value&) override {}
    void CreateImp() override;

    Ref<Node> rect;
    Ref<Label> monsterName;
    Ref<Label> levelTxt;
    Ref<Image> monsterHead;
    Ref<Label> attackTxt;
    Ref<Label> hpTxt;
    Ref<Label> attack_AssistTxt;
    Ref<Label> hp_AssistTxt;
    Ref<Label> ad_DefenseTxt;
    Ref<Label> ap_DefenseTxt;
    Ref<Label> BaoJiTxt;
    Ref<Label> ShanBiTxt;
    Ref<Label> monsterType;
    Ref<Label> monsterCountry;
    Ref<Node> BossTipRoot;
    Ref<Label> skillMsgTxt;
    Ref<Node> bg1;
    int offsetY = 50;
    int minHeight = 0;
    Vector2 TipPosOffset;
};

} // namespace game::team

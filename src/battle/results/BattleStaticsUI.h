#pragma once

#include "battle/replay/api/Windows.h"
#include "ui/core/UIItemWidget.h"
#include "ui/windows/View.h"

namespace game {
class CircularImgs;
class Image;
class Label;
class Slider;
class Tween;
} // namespace game

namespace game::battle {
class PlaceRoleData;
}

namespace game::results {

/// One hero of a lane: its head, its HP left and its shares of the damage dealt and taken.
class BattleTeamHeadDataItem final : public UIItemWidget {
public:
    static void Describe(Class<BattleTeamHeadDataItem>& c);

    void SetData(int id, const Ref<battle::PlaceFightData>& record, double allHurt, double allBeHurt);
    void SetHP(int hurtShare, int beHurtShare);
    void SetHurt(int hurtShare);
    void SetBeHurt(int beHurtShare);

    bool hasHero() const { return !placeRoleData.IsNull(); }
    int hurtV = 0;
    int beHurtV = 0;
    double hurtNum = 0;
    double beHurtNum = 0;

private:
    bool Shown() const;
    Ref<Tween> Run(const Ref<Slider>& slider, const Ref<Label>& text, int share);

    Ref<Image> m_qualityBg;
    Ref<Image> m_heroImg;
    Ref<Label> m_hurtTxt;
    Ref<Label> m_beHurtTxt;
    Ref<Slider> m_hpSlider;
    Ref<Slider> m_hurtSlider;
    Ref<Slider> m_beHurtSlider;
    Ref<Node> m_heroObj;
    Ref<Node> m_noHaveObj;
    Ref<Tween> hurtT;
    Ref<Tween> beHurtT;
    Ref<battle::PlaceRoleData> placeRoleData;
};

/// One lane of the formation: its icon and its three heroes.
class BattleStaticsTeam final : public UIItemWidget {
public:
    static constexpr const char* HeadTemplate = "UI/Battles/BattleTeamHeadDataItem";

    static void Describe(Class<BattleStaticsTeam>& c);

    void SetData(int teamID, const Ref<battle::PlaceFightData>& record, double allHurt, double allBeHurt,
                 int teamHurtScale, int teamBeHurtScale);

private:
    Ref<Image> m_teamImg;
    Ref<Node> m_headItemParent;
};

/// A column head of the table.
class BattleHeroHead final : public UIItemWidget {
public:
    static void Describe(Class<BattleHeroHead>& c);

    void SetData(int id, int camp, const Ref<battle::PlaceFightData>& record);

private:
    Ref<Image> m_qualityBg;
    Ref<Image> m_heroImg;
    Ref<Node> m_heroObj;
};

/// A row of the table: one statistic for the nine slots, its largest values in red.
class BattleDataItem final : public UIItemWidget {
public:
    static void Describe(Class<BattleDataItem>& c);

    void SetData(const std::string& name, const List<double>& nums);

    const List<Ref<Label>>& numTxts() const { return m_numTxts; }

private:
    Ref<Label> m_contenNameTxt;
    List<Ref<Label>> m_numTxts;
};

/// What the player's side did in a finished battle, as the server counted it: the lanes' shares on one page, and
/// fifteen statistics of each hero on the other.
class BattleStaticsUI final : public View, public replay::IBattleStaticsUI {
public:
    static constexpr const char* TeamTemplate = "UI/Battles/BattleTeam";
    static constexpr const char* HeadTemplate = "UI/Battles/BattleHeroHead";
    static constexpr const char* RowTemplate = "UI/Battles/BattleDataItem";

    static void Describe(Class<BattleStaticsUI>& c);

    void SetData(const Ref<battle::PlaceFightData>& data) override;
    void ChangePage();
    void Close() override { View::Close(); }
    void Show() override;

    const Ref<battle::PlaceFightData>& placeFightData() const { return record; }

private:
    void CreateImp() override {}
    void CreateImp(const Value&) override {}

    Ref<battle::PlaceFightData> record;
    Ref<Label> m_roundTxt;
    Ref<Node> m_teamItemParent;
    Ref<CircularImgs> m_hurtImgs;
    Ref<CircularImgs> m_beHurtImgs;
    Ref<Node> m_heroHeadParent;
    Ref<Node> m_heroMsgParent;
    Ref<Node> m_showPage1;
    Ref<Node> m_showPage2;
    Ref<Label> m_btnMsgTxt;
    int changeNum = 0;
    bool ShowPage1 = true;
    Ref<Node> m_outBtn;
};

} // namespace game::results

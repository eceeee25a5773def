#pragma once

// The fetter table: the heroes that may stand in front across the top, a page of columns at a time, the heroes that
// may stand behind down the left, and in each cell the icons of the fetters that the pair forms. The left column
// follows the grid's vertical scroll. Every hero template is listed, the player's own first; those not owned are
// grey. All is built once when the window opens; paging rebuilds the header and the grid.

#include "base/Dict.h"
#include "battle/rules/fetters/TeamHeroData.h"
#include "ui/widgets/lists/ILoopItem.h"
#include "ui/windows/View.h"

namespace game {
class ALoopList;
class Image;
} // namespace game

namespace game::hero {
class IHero;
}

namespace game::hero_widgets {
class HeroHeadData;
}

namespace game::team {

/// One cell of the grid: a hero facing itself, or the fetters of a pair (none for a pair without any).
class LianXieQuadItemData final : public Object {
public:
    bool IsSameHero = false;
    Ref<battle::TeamSkillData> skillData;
};

class LianXieQuadUI final : public UIItemWidget, public ILoopItem {
public:
    static void Describe(Class<LianXieQuadUI>& c);

    void SetData(const Value& data, int index) override;
    /// With a list, the icons of its fetters; without, neither group.
    void InitIcons(const Ref<battle::TeamSkillData>& skiil);
    /// Icon names, one per image; more names than images change nothing.
    void SetIcons(const std::optional<List<std::string>>& nowIcons);

private:
    List<Ref<Image>> jiBanIcons_Simple;
    Ref<Node> JibanRoot;
    Ref<Node> NoJiBanRoot;
};

class Team_ConnectionformUI final : public View {
public:
    static void Describe(Class<Team_ConnectionformUI>& c);

    void LastPage();
    void NextPage();
    /// The card record of a template, made once; null after an error line for a template that is not listed.
    Ref<hero_widgets::HeroHeadData> GetCardData(int heroID);
    /// The fetters of a pair; null when unknown.
    Ref<battle::TeamSkillData> GetSkillData(int frontHero, int backhero) const;

    int HeadHerosCount = 9;
    int nowPage = 0;
    int MaxPage = 0;
    const List<Ref<hero::IHero>>& frontHeros() const { return FrontHerosList; }
    const List<Ref<hero::IHero>>& shownFrontHeros() const { return NowShowFrontHeros; }
    const List<battle::TeamHeroData>& backHeros() const { return backHeroIDs; }

protected:
    void CreateImp() override;
    void CreateImp(const Value&) override { CreateImp(); }

private:
    void CollectHeros();
    void InitAllLianXie();
    void ShowLeftHeros();
    void ShowPage(bool reset);
    void OnStart() override;
    void OnLateUpdate() override;

    Ref<ALoopList> HeadHerosRoot;
    Ref<ALoopList> LeftHerosRoot;
    Ref<ALoopList> LianXieRoot;
    Dict<int, Ref<hero::IHero>> FrontHeros;
    List<Ref<hero::IHero>> FrontHerosList;
    Dict<int, Ref<hero::IHero>> BackHeros;
    Dict<int, Ref<hero::IHero>> AllHeros;
    List<Ref<hero::IHero>> NowShowFrontHeros;
    List<battle::TeamHeroData> backHeroIDs;
    Dict<int, Dict<int, Ref<battle::TeamSkillData>>> HerosLianXiesDic;
    Dict<int, Ref<hero_widgets::HeroHeadData>> cardDatasDic;
    Vector3 LianXieRootLocalPos;
    Vector3 leftHeadRootLocalPos;
    bool started = false;
};

} // namespace game::team

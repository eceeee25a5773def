#pragma once

// "PublicityUI": a hero's showcase: identity, model, skills, partner heroes and descriptions. It is opened by a
// PublicityHeroSimple, a small card of a hero that view templates place with its hero id; the showcase holds one
// as its identity block.

#include "ui/windows/View.h"

namespace game {
class CardModel;
class RawImage;
} // namespace game

namespace game::summon {

class PublicityHeroSimple final : public UIItemWidget {
public:
    static void Describe(Class<PublicityHeroSimple>& c);

    void SetData(int id);
    void ClickSee();

    int m_cardTmpID = 0;
    Ref<Label> m_real_nameTxt;
    Ref<Label> m_nameTxt;
    Ref<Label> m_jobText;
    Ref<Label> m_posText;
    Ref<Label> m_cvTxt;
    Ref<Image> m_qualityImg;
    Ref<RawImage> m_heroImg;

protected:
    void OnCreate() override;
};

class PublicityUI final : public View {
public:
    static void Describe(Class<PublicityUI>& c);

    void SetData(int cardID);

    Ref<PublicityHeroSimple> publicityHeroSimple;
    Ref<CardModel> m_cardModel;
    Ref<Node> friendRoot;
    Ref<Node> skillRoot;
    List<Ref<Node>> textRoots;
    int cardTmpID = 0;

protected:
    void CreateImp() override {}
    void CreateImp(const Value&) override {}

private:
    Task<> LoadModel(std::string name);
    Routine SortModelDepth();
    void AddSkill(int skillID, int typeName);
};

class PublicitySkillItem final : public UIItemWidget {
public:
    static void Describe(Class<PublicitySkillItem>& c);

    void SetData(int skillID, const std::string& typeName);

    Ref<Image> m_icon;
    Ref<Label> m_name;
    Ref<Label> m_type;
    Ref<Label> m_des;
    Ref<Node> m_costRoot;
    Ref<Node> m_costItem;
    Ref<Node> m_costMsgObj;
};

} // namespace game::summon

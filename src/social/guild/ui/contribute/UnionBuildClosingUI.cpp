/*
 * Shows the outcome of a finished contribution or level-up from the data object given by the
 * opener. CreateImp takes that object and the current guild, then InitUI activates one of two node
 * groups and fills only that branch's labels. Level numbers come from the opener, member caps from
 * the level table and gains from the configured values.
 */
#include "social/guild/ui/contribute/UnionBuildClosingUI.h"

#include "shell/player/Player.h"
#include "social/guild/Tables.h"
#include "social/guild/Values.h"
#include "social/guild/api/IUnionClientLogic.h"
#include "social/guild/api/Windows.h"
#include "social/guild/model/ClientUnion.h"

namespace game::guild {
namespace {

// UnionBuildConfirmUI::LevelUp writes this value into type, while UnionContributeUI::Contribute
// writes 0.
constexpr int LevelUpResult = 1;
constexpr int NoNextText = 9716;
constexpr int LevelUpTitle = 9717;
constexpr int ContributeTitle = 9718;
constexpr int LevelText = 9719;

std::string Gain(int value) {
    return Format("+{0}", value);
}

} // namespace

void UnionBuildClosingData::Describe(Class<UnionBuildClosingData>& c) {
    c.Base<WindowData>();
}

void UnionBuildClosingUI::Describe(Class<UnionBuildClosingUI>& c) {
    c.Base<View>();
    c.Field<&UnionBuildClosingUI::Title>();
    c.Field<&UnionBuildClosingUI::contributeObjs>();
    c.Field<&UnionBuildClosingUI::levelUpObjs>();
    c.Field<&UnionBuildClosingUI::unionLastLevel>();
    c.Field<&UnionBuildClosingUI::UnionLevel>();
    c.Field<&UnionBuildClosingUI::UnionPeopleCountBefore>();
    c.Field<&UnionBuildClosingUI::UnionPeopleCountNew>();
    c.Field<&UnionBuildClosingUI::ContributeValueTxt>();
    c.Field<&UnionBuildClosingUI::UnionMedalAddTxt>();
    c.Field<&UnionBuildClosingUI::UnionFundAddTxt>();
    c.Method<&UnionBuildClosingUI::OnClickCloseBtn>();
}

void UnionBuildClosingUI::CreateImp() {
    selfUnion = GetPlayerLogic<IUnionClientLogic>()->selfUnion;
    uiData = Data<UnionBuildClosingData>();
    // Without data the window falls back to a default object, whose type 0 and contributeType 0
    // lead to the contribution view with gains of +0.
    if (!uiData)
        uiData = New<UnionBuildClosingData>();
    InitUI();
}

void UnionBuildClosingUI::InitUI() {
    const bool levelUp = uiData->type == LevelUpResult;
    // Both groups are set on each run, so the nodes of the other outcome are hidden as well.
    for (const Ref<Node>& obj : contributeObjs)
        SetActive(obj, !levelUp);
    for (const Ref<Node>& obj : levelUpObjs)
        SetActive(obj, levelUp);
    if (levelUp) {
        const Ref<UnionLevel_Table> levels = UnionLevel_Table::singleton();
        const Ref<UnionLevel_ITEM> cur = levels ? levels->GetItemByLevel(uiData->oriLevel) : nullptr;
        const Ref<UnionLevel_ITEM> next = levels ? levels->GetItemByLevel(uiData->newLevel) : nullptr;
        // A missing row for the old level ends the fill here, with the node groups already
        // switched. A missing row for the new level is accepted and gives the no-next text instead
        // of a number. Going from 4 to 5 with both rows present shows 5 and the people_num of row
        // 5.
        if (!cur)
            return;
        SetText(unionLastLevel, ClientText(LevelText, uiData->oriLevel));
        SetText(UnionLevel, next ? std::to_string(uiData->newLevel) : ClientText(NoNextText));
        SetText(UnionPeopleCountBefore, cur->people_num);
        SetText(UnionPeopleCountNew, next ? std::to_string(next->people_num) : ClientText(NoNextText));
        SetText(Title, ClientText(LevelUpTitle));
        return;
    }
    const Values& values = Values::Get();
    // The zeros remain for a contributeType other than 1 or 2.
    int points = 0;
    int medals = 0;
    int fund = 0;
    if (uiData->contributeType == 1) {
        points = values.ContributeValue_Type1;
        medals = values.UnionMoney_ContributeType1;
        fund = values.UnionAssert_ContributeType1;
    } else if (uiData->contributeType == 2) {
        points = values.ContributeValue_Type2;
        medals = values.UnionMoney_ContributeType2;
        fund = values.UnionAssert_ContributeType2;
    }
    SetText(ContributeValueTxt, Gain(points));
    SetText(UnionMedalAddTxt, Gain(medals));
    // The fund gain alone depends on the guild: with no contributions left it reads +0, while
    // points and medals keep their configured amounts. If there is no guild object, the configured
    // fund gain is shown.
    SetText(UnionFundAddTxt, Gain(selfUnion && selfUnion->LeftContributeNumber < 1 ? 0 : fund));
    SetText(Title, ClientText(ContributeTitle));
}

} // namespace game::guild

#pragma once

#include "base/Enum.h"
#include "ui/core/UIItemWidget.h"
#include "ui/widgets/lists/ILoopItem.h"

namespace game {
class ALoopList;
class InputField;
class Label;
} // namespace game

namespace game::guild {

class UnionSimple;

/// A guild of a list: level, name, members and cap, admission rule and level, with details and apply buttons.
class UnionSimpleItemUI final : public UIItemWidget, public ILoopItem {
public:
    static void Describe(Class<UnionSimpleItemUI>& c);

    void SetData(const Value& data, int index) override;
    void OnClickLookUnionDetailBtn();
    Task<> OnClickApplyBtn();

private:
    Ref<Label> UnionLevel;
    Ref<Label> UnionName;
    Ref<Label> CurCount;
    Ref<Label> MaxCount;
    Ref<Label> ApproveType;
    Ref<Label> ApplyNeedLevel;
    Ref<UnionSimple> unionSimple;
};

/// The page of a player without a guild: recommended guilds, the search and the way to found one.
class UnionSearchPageUI final : public UIItemWidget {
public:
    enum class EPageType { Recommand = 0, Search = 1 };

    static void Describe(Class<UnionSearchPageUI>& c);

    void SetData() { LoadRecommended(); }
    void OnClickChangeUnionListBtn() { LoadRecommended(); }
    Task<> OnClickSearchUnionBtn();
    void RefreshUnionList(const List<Ref<UnionSimple>>& list, EPageType type);
    void OnClickCreateUnionBtn();

private:
    Task<> LoadRecommended();

    Ref<Label> noHave;
    Ref<ALoopList> aLoopList;
    Ref<InputField> unionInputField;
};

} // namespace game::guild

#pragma once

// The attribute lines of a mark: its main attributes from its row, then its secondary lines, padded with empty places
// up to the row's five.

#include "records/backpack/IItem.h"
#include "records/holy_mark/HolyMarkData.h"
#include "ui/core/UIItemWidget.h"

namespace game {
class Image;
class Label;
} // namespace game

namespace game::holy_mark {

/// One line: "UI/HolyMark/HolyMarkProsTemplateItem".
class HolyMarkProsTemplateItem final : public UIItemWidget {
public:
    static void Describe(Class<HolyMarkProsTemplateItem>& c);

    /// `isWenHao` hides the value behind a question mark. The line's own visibility stays.
    void SetData(int proType, double value, int quality, bool bStar, bool isWenHao);
    void SetEmptyData();

    Ref<Image> bg;
    Ref<Node> star;
    Ref<Label> titleText;
    Ref<Label> valueText;
    Ref<Node> infoObj;
    Ref<Node> wenhao;
};

struct HolyMarkProsTemplate {
    static constexpr const char* LinePath = "UI/HolyMark/HolyMarkProsTemplateItem";

    /// Fills both lists of a bag item; either may be null. New lines belong to `owner`.
    static void SetData(UIItemWidget& owner, const Ref<Node>& mainProsContent, const Ref<Node>& subProsContent,
                        const Ref<backpack::IItem>& data);
    /// Adds a line under `parent`: empty without a mark or line, nothing when the line's rows are missing.
    static void AddSubData(UIItemWidget& owner, const Ref<Node>& parent, const Ref<DBHolyMarkData>& mark,
                           const Ref<SubAttrData>& item, bool isWenHao);
    /// The same on an existing line, which it shows first.
    static void SetSubData(UIItemWidget& owner, const Ref<Node>& child, const Ref<DBHolyMarkData>& mark,
                           const Ref<SubAttrData>& item, bool isWenHao);
};

} // namespace game::holy_mark

/*
 * Fills battle and window effect rows from their columns, then derives the values that the raw
 * cells do not hold directly. Both Init methods read cells that CollectCustomFields binds, so they
 * work only once the columns are filled. The sound draw in turn relies on the list that the battle
 * effect's Init leaves behind.
 */
#include "tables/rows/media/Effects.h"

#include "framework/BaseRandom.h"
#include "tables/AssertContont.h"
#include "tables/CellLists.h"
#include "tables/binding/Columns.h"

namespace game {

void FightEffect_TableItem::CollectCustomFields(Columns& c) {
    c.FieldTitle(m_id, "id");
    c.FieldTitle(m_prefabName, "prefabName");
    c.FieldTitle(m_time, "time");
    c.FieldTitle(m_parentNode, "parentNode");
    c.FieldTitle(m_isBind, "isBind");
    c.FieldTitle(m_isModelRotation, "isModelRotation");
    c.FieldTitle(m_isModelScale, "isModelScale");
    c.FieldTitle(radiusOffsetFlage, "radiusOffsetFlage");
    c.FieldTitle(m_isCommon, "isCommon");
    c.FieldTitle(m_destoryFadeOut, "isDestoryFadeOut");
    c.FieldTitle(m_connectModelID, "connectModelID");
    c.FieldTitle(m_isMirror, "isMirror");
    c.ArrayTitles(soundIDs, "soundID{0}", 3);
}

void FightEffect_TableItem::Init(TableInitType initType) {
    TableItem::Init(initType);
    // Must come before the mirror test, which asks whether the node is empty: a bound, rotating
    // effect on this node keeps its mirror flag because the name is gone by then.
    if (m_parentNode == "B_GROUD")
        m_parentNode.clear();

    // Mirroring survives only in some placements. Unbound on B_ORIGIN keeps it; unbound with an
    // empty node loses it, since empty differs from B_ORIGIN; bound to a named node loses it only
    // if it also takes the model's rotation.
    const bool turnsWithModel = m_isBind >= 1 && !m_parentNode.empty() && m_isModelRotation >= 1;
    const bool isPlacedOffOrigin = m_isBind < 1 && m_parentNode != "B_ORIGIN";
    if (m_isMirror >= 1 && (turnsWithModel || isPlacedOffOrigin))
        m_isMirror = 0;

    // Cells of 12, 0 and 7 leave 12 and 7, so an unfilled slot never takes a share of the random
    // draw.
    sIDs = soundIDs.FindAll([](int sound) { return sound > 0; });
}

void FightEffect_TableItem::CheckImp(AssertContont& check) {
    if (check.initType() == TableInitType::Client)
        check.CheckEffect("Effect\\" + m_prefabName, "");
}

int FightEffect_TableItem::GetRandomSoundID() const {
    return sIDs.IsEmpty() ? 0 : sIDs[BaseRandom::Next(0, sIDs.Count())];
}

void UIEffectItem::CollectCustomFields(Columns& c) {
    c.FieldTitle(m_id, "id");
    c.FieldTitle(m_prefabName, "prefabName");
    c.FieldTitle(m_time, "time");
    c.FieldTitle(m_localPositionStr, "localPosition");
    c.FieldTitle(m_localRotationStr, "localRotation");
    c.FieldTitle(m_localScaleStr, "localScale");
}

void UIEffectItem::Init(TableInitType initType) {
    TableItem::Init(initType);
    // A cell of 1#2#3 becomes the list 1, 2, 3, with x at index 0.
    m_localPosition = CommonUtils::SplitArrayFloat(m_localPositionStr);
    m_localRotation = CommonUtils::SplitArrayFloat(m_localRotationStr);
    m_localScale = CommonUtils::SplitArrayFloat(m_localScaleStr);
}

} // namespace game

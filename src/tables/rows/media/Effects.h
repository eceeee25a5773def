#pragma once

#include "tables/Table.h"

namespace game {

/// A battle effect. Its flags are set when they are 1 or more.
struct FightEffect_TableItem : TableItem {
    int t_id() const override { return m_id; }
    void CollectCustomFields(Columns& c) override;
    void Init(TableInitType initType) override;
    void CheckImp(AssertContont& check) override;

    /// 0 when it has no sound.
    int GetRandomSoundID() const;

    int m_id = 0;
    std::string m_prefabName; // under "Effect/"
    float m_time = 0;         // seconds; negative for the effect's own lifetime
    std::string m_parentNode; // a node of the model; "1" or empty for the model itself
    int m_isBind = 0;         // follows its parent
    int m_isModelRotation = 0;
    int m_isModelScale = 0;
    int radiusOffsetFlage = 0; // moved in depth by its owner's radius
    int m_isCommon = 0;        // bound to its owner
    int m_destoryFadeOut = 0;
    int m_connectModelID = 0;
    int m_isMirror = 0; // mirrored when its owner faces left
    List<int> soundIDs;

    List<int> sIDs; // the sounds above 0
};

/// An effect in a window. Its three vectors are written x#y#z.
struct UIEffectItem : TableItem {
    int t_id() const override { return m_id; }
    void CollectCustomFields(Columns& c) override;
    void Init(TableInitType initType) override;

    int m_id = 0;
    std::string m_prefabName;
    float m_time = 0; // seconds; 0 or less for no limit
    std::string m_localPositionStr;
    std::string m_localRotationStr;
    std::string m_localScaleStr;

    // Derived by Init.
    List<float> m_localPosition;
    List<float> m_localRotation;
    List<float> m_localScale;
};

} // namespace game

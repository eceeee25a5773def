#pragma once

#include "base/Set.h"
#include "tables/Table.h"

namespace game {

/// The resources and the size of a character model.
struct model_ITEM : TableItem {
    int t_id() const override { return id; }
    void CollectCustomFields(Columns& c) override;
    void Init(TableInitType initType) override;
    void CheckImp(AssertContont& check) override;

    int id = 0;
    std::string prefabName;
    float modelScale = 0;
    float modelRadius = 0;
    float modelHigh = 0;
    std::string headset;
    std::string headimg;
    std::string paintingName;
    std::string bindActions;
    std::string noBindEffectActions; // "effect id#action|action", or empty
    std::string speakid;

    // Derived by Init.
    List<int> m_bindActions;
    int bindEffectID = 0;
    Set<std::string> noBindEffectAction;
    List<int> speakIDs;
};

} // namespace game

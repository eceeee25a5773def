#pragma once

#include "base/Dict.h"
#include "base/NullableString.h"
#include "tables/Table.h"

namespace game {

/// One wave of monsters.
struct NpcIDData : Object {
    static void Describe(Class<NpcIDData>& c);

    /// Whether a slot's value stands for a monster to be drawn, whose ability label it then is.
    static bool IsRandom(int slot) { return slot <= -2; }

    /// Fills bossIDs.
    void Init();

    /// Nine slots, in three lines of three from the front: a monster's id, 0 or -1 for none, or a random marker.
    List<int> ids;
    int startType = 0;
    NullableString bossIDMsg;
    Dict<int, bool> bossIDs; // every value is true
};

struct npcgroup_ITEM : TableItem {
    int t_id() const override { return ID; }
    void CollectCustomFields(Columns& c) override;
    void Init(TableInitType initType) override;
    void CheckImp(AssertContont& check) override;
    static void Describe(Class<npcgroup_ITEM>& c);

    int ID = 0;
    int looptype = 0;
    int loop = 0;
    List<Ref<NpcIDData>> npcIds; // the waves that are not empty
};

template <>
inline constexpr bool IsProtoRow<npcgroup_ITEM> = true;

} // namespace game

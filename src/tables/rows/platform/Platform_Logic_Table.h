#pragma once

#include "tables/Table.h"

namespace game {

enum class PlatformLogicEnum { None, GenNameManual, GetCard, ShowAgreement, Permission, VoiceChatEnable };

/// A behaviour that a publishing channel switches on.
struct PlatformLogic : Object {
    PlatformLogicEnum logicType = PlatformLogicEnum::None;
    std::string logicParam;
};

struct Platform_Logic_TableItem : TableItem {
    int t_id() const override { return id; }
    void CollectCustomFields(Columns& c) override;

    int id = 0;
    int logic = 0; // a PlatformLogicEnum
    std::string param;
};

struct Platform_Logic_Table : Table<Platform_Logic_TableItem> {
    /// A new entry. Logs and gives null when there is no such row.
    Ref<PlatformLogic> GetLoigcById(int id);
    /// None for an unknown number.
    static PlatformLogicEnum GetTypeEnumById(int logicType);
};

} // namespace game

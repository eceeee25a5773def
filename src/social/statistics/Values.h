#pragma once

#include "records/statistics/Enums.h"
#include "social/statistics/api/ValueRows.h"
#include "tables/values/TuningValues.h"

namespace game::statistics {

struct Values : TuningValues<Values> {
    bool CheckIsClientConditionType(eConditionType type) const {
        return ClientConditionTypeList.Contains(ToNumber(type));
    }

    /// The kinds that the client reports to the server.
    List<int> ClientConditionTypeList =
        Ints(rows::clientConditionTypes, rows::ClientConditionTypesOtherwise, "2034#2060#2061");
};

} // namespace game::statistics

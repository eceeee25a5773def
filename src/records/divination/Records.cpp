/*
 * Describes the two divination records and adds them to the model.
 */
#include "records/FeatureRecords.h"
#include "records/codec/PublicSerializer.h"
#include "records/divination/DivineData.h"

namespace game::divination {

void InitData::Describe(Class<InitData>& c) {
    // The only field has number 4, not 1; the number identifies it, so it must not be renumbered
    // to look regular.
    c.Field<&InitData::herosLeftDivineCount>(4);
}

void PieceData::Describe(Class<PieceData>& c) {
    c.Field<&PieceData::resID>(1);
    c.Field<&PieceData::count>(3);
}

} // namespace game::divination

void game::RegisterDivinationRecords(PublicSerializer& model) {
    using namespace divination;

    model.Add<PieceData>(396);
    model.Add<InitData>(397);
}

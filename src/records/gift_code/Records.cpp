/*
 * Registers the enum of gift code answers in the serializer.
 */
#include "records/FeatureRecords.h"
#include "records/codec/PublicSerializer.h"
#include "records/gift_code/Enums.h"

void game::RegisterGiftCodeRecords(PublicSerializer& model) {
    using namespace gift_code;

    model.Add<ExchangeResultType>(653);
}

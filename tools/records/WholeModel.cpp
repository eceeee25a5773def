#include "tools/records/WholeModel.h"

#include "net/messages/MessageSerializer.h"
#include "records/Records.h"
#include "records/codec/Serializer.h"
#include "tables/binary/TableProtoData.h"

namespace game::tool {

const PublicSerializer& WholeModel() {
    PublicSerializer& model = Serializer::Defualt();
    RegisterRecords(model);
    RegisterTableRecords(model);
    RegisterMessages(model);
    return model;
}

} // namespace game::tool

#include "tools/records/WholeModel.h"

#include "net/messages/MessageSerializer.h"
#include "net/registry/RemotingTypeCatchMgr.h"
#include "records/Records.h"
#include "records/codec/Serializer.h"
#include "tables/binary/TableProtoData.h"

namespace game::tool {

const PublicSerializer& WholeModel() {
    PublicSerializer& model = Serializer::Defualt();
    RegisterRecords(model);
    RegisterTableRecords(model);
    RegisterMessages(model);
    // A message names its method by type id. Counting from an empty file gives the ids of the sample content.
    New<RemotingTypeCatchMgr>()->LoadAndInit("", [](const auto&) {});
    return model;
}

} // namespace game::tool

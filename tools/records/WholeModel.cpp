#include "tools/records/WholeModel.h"

#include "records/Records.h"
#include "records/codec/Serializer.h"

namespace game::tool {

const PublicSerializer& WholeModel() {
    PublicSerializer& model = Serializer::Defualt();
    RegisterRecords(model);
    return model;
}

} // namespace game::tool

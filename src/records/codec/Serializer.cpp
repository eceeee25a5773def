#include "records/codec/Serializer.h"

namespace game {

PublicSerializer& Serializer::Defualt() {
    // Never destroyed: a socket thread may still be decoding while the process exits.
    static PublicSerializer& model = *new PublicSerializer;
    return model;
}

} // namespace game

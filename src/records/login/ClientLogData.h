#pragma once

#include "base/NullableString.h"
#include "base/Ref.h"

namespace game {

/// A log that the client hands to the server.
class ClientLogData : public Object {
public:
    static void Describe(Class<ClientLogData>& c);

    NullableString fileName;
    NullableString content;
};

} // namespace game

#pragma once

#include "base/Guid.h"
#include "base/List.h"
#include "base/NullableString.h"
#include "base/Ref.h"

namespace game {

/// One application of the service network.
class AppInfo : public Object {
public:
    static void Describe(Class<AppInfo>& c);

    std::string ToString() const override;

    int app_id = 0;
    Guid app_guid;
    NullableString ip;
    int port = 0;
    int group_id = 0;
    NullableString name;
    NullableString run_flag;
    List<NullableString> serviceConfigNames;
};

/// The address of a gate server.
class GateInfo : public Object {
public:
    static void Describe(Class<GateInfo>& c);

    int app_id = 0;
    int game_app_id = 0; // the game server behind it
    NullableString public_ip;
    int public_port = 0;
};

} // namespace game

#pragma once

// Each feature's folder declares its remote interfaces in Remote.h. Unless its comment says otherwise, an interface
// named ...Client carries the game server's pushes, and one named ...Server or ...Service the calls to that server.
// Identities, method ids and the order and types of parameters are agreed with the servers.

namespace game {

class RemoteCatalog;

/// Adds every interface with all its methods, except IGateServer::SendToServer, whose parameter is a type of the net
/// layer. Repeating it changes nothing.
void RegisterRemoteInterfaces(RemoteCatalog& catalog);

} // namespace game

#pragma once

// What the client asks of the login and version service. A request is JSON in the path of a GET.

#include "base/Dict.h"
#include "base/Ref.h"

#include <cstddef>
#include <string>

namespace game {

class GameToGetVersion_V1;

namespace ServiceRequests {

enum class DownloadStep { Accepted = 1, Finished = 2 };

// How much of an answer is read before the attempt is given up, far above what a real one takes. A version answer,
// also the one to a report, holds a few addresses and numbers: under a kilobyte.
constexpr size_t MaxVersionAnswer = 64 << 10;
// A login answer lists every server with its gates, the notices and the account's characters: some kilobytes, and
// tens of them for a long list of servers.
constexpr size_t MaxLoginAnswer = 2 << 20;

/// The versions of this client, without its device.
Ref<GameToGetVersion_V1> InstalledVersions();
std::string VersionCheckUrl();
/// It holds the channel's token, so never log it.
std::string LoginUrl(const std::string& service, int platformId, const Dict<std::string, std::string>& loginParams);
/// Goes on until it is answered, also through a relogin.
void ReportDownload(DownloadStep step);

} // namespace ServiceRequests
} // namespace game

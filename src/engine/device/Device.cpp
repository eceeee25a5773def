/*
 * Gives the game its storage for one player and facts about the machine. The preferences, the
 * device id, the cache and the write probe all lie under dataFolder(), which makes a temporary
 * folder if none was set. Store and id are made on first use and held in memory; SetDataFolder
 * drops both through CloseFolder, so that the next call reads the new folder. The static queries
 * of hardware, memory and network do not touch that state.
 */
#include "engine/device/Device.h"

#include "base/Excerpt.h"
#include "base/File.h"
#include "base/GuidSource.h"
#include "base/Log.h"
#include "base/Text.h"
#include "engine/device/Preferences.h"
#include "engine/scene/Engine.h"

#include <fcntl.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <strings.h>
#include <sys/stat.h>
#include <sys/utsname.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <fstream>

namespace game {

namespace {

/// What follows the colon on the first line that starts with `key`; without a key, the first line.
std::string ReadEntry(const char* path, std::string_view key = {}) {
    std::ifstream file(path);
    // A file that cannot be opened gives no lines and so an empty result. The start skips the
    // colon and one space; for a line that ends at its colon that lies past the end, where substr
    // would throw, so it is held to the size.
    for (std::string line; std::getline(file, line);)
        if (line.starts_with(key))
            return key.empty() ? line : line.substr(std::min(line.find(':') + 2, line.size()));
    return {};
}

/// In lower case. Empty when there is none, or the address has a control character.
std::string SchemeOf(const std::string& address) {
    // Without a colon the scheme is the whole address, so the size check below refuses it. An
    // address that starts with the colon has an empty scheme, which fails the check for a letter.
    const std::string scheme = ToLower(address.substr(0, address.find(':')));
    const bool valid = scheme.size() < address.size() && scheme[0] >= 'a' &&
                       scheme.find_first_not_of("abcdefghijklmnopqrstuvwxyz0123456789+-.") == std::string::npos &&
                       std::ranges::none_of(address, [](unsigned char c) { return c < ' '; });
    return valid ? scheme : "";
}

} // namespace

Device::Device() = default;

Device::~Device() {
    RunGuarded("Device", [this] { CloseFolder(); });
}

Device& Device::Current() {
    return Engine::Service<Device>();
}

std::string Device::UserDataFolder(const std::string& appName) {
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && data[0] == '/')
        return Path::Combine(data, appName);
    if (const char* home = std::getenv("HOME"); home && home[0] == '/')
        return Path::Combine(home, ".local/share/" + appName);
    Throw(ErrorKind::Io, "no data folder: neither XDG_DATA_HOME nor HOME is set");
}

const std::string& Device::dataFolder() {
    if (folder.empty()) {
        folder = Directory::CreateTemporary();
        folderIsTemporary = true;
    }
    return folder;
}

std::string Device::temporaryCacheFolder() {
    const std::string cache = dataFolder() + "/Cache";
    if (!Directory::Exists(cache))
        Directory::Create(cache);
    return cache;
}

void Device::SetDataFolder(std::string path, bool required) {
    if (!Directory::Exists(path)) {
        try {
            Directory::Create(path);
            chmod(path.c_str(), S_IRWXU);
        } catch (const Error& error) {
            if (required)
                throw;
            console::Warning("the data folder cannot be made, so nothing is saved: " + error.message());
        }
    }
    // Must come before the assignment: CloseFolder removes what `folder` names while the flag says
    // temporary, and that would then be the new folder. A required folder that cannot be made
    // throws earlier, so the old one stays in use.
    CloseFolder();
    folder = std::move(path);
}

// The store goes first because its destructor saves into the folder, which must still be there.
// The flag is cleared as it is read, so a second call removes nothing.
void Device::CloseFolder() {
    store.reset();
    uniqueId.clear();
    if (std::exchange(folderIsTemporary, false))
        Directory::Remove(folder);
}

// The reference holds until CloseFolder destroys the store, so fetch it again after SetDataFolder.
Preferences& Device::preferences() {
    if (!store)
        store = std::make_unique<Preferences>(Path::Combine(dataFolder(), "preferences"));
    return *store;
}

std::string Device::UniqueId() {
    if (!uniqueId.empty())
        return uniqueId;
    const std::string path = Path::Combine(dataFolder(), "device-id");
    try {
        const std::string kept = File::Exists(path) ? File::ReadText(path) : "";
        // The text must be exactly what ToString writes: an id in another notation, or with a
        // newline after it, is replaced.
        if (Guid parsed; Guid::TryParse(kept, parsed) && parsed.ToString() == kept)
            return uniqueId = kept;
        if (!kept.empty()) // it would go to the servers as it is
            console::Warning("the device id was damaged and is made again");
    } catch (const Error& error) {
        console::Warning("the device id cannot be read and is made again: " + error.message());
    }
    uniqueId = GuidSource::FromDevice().ToString(); // kept for good, so drawn whole from the device
    try {
        File::WriteText(path, uniqueId);
    } catch (const Error& error) {
        console::Warning("the device id is kept only until the game ends: " + error.message());
    }
    return uniqueId;
}

std::string Device::CheckWritable() {
    const std::string probe = Path::Combine(dataFolder(), "writable");
    try {
        File::WriteText(probe, std::string(ProbeBytes, '.'));
        File::Remove(probe);
        return {};
    } catch (const Error& error) {
        return error.message();
    }
}

SystemInfo Device::ReadSystemInfo() {
    utsname system{};
    uname(&system);
    const std::string product = ReadEntry("/sys/class/dmi/id/product_name");
    // Memory is counted in mebibytes: 4194304 pages of 4096 bytes give 16384. The clock loses its
    // fraction, so "2400.000" gives 2400, and a missing entry gives 0.
    return {
        .model = product.empty() ? "PC" : product,
        .name = system.nodename,
        .operatingSystem = std::string(system.sysname) + " " + system.release + " " + system.machine,
        .processor = ReadEntry("/proc/cpuinfo", "model name"),
        .processorCount = static_cast<int>(sysconf(_SC_NPROCESSORS_ONLN)),
        .processorMegahertz = std::atoi(ReadEntry("/proc/cpuinfo", "cpu MHz").c_str()),
        .memoryMegabytes = static_cast<int>(sysconf(_SC_PHYS_PAGES) * sysconf(_SC_PAGESIZE) >> 20),
    };
}

uint64_t Device::UsedMemoryBytes() {
    // Opened once and read again from its start at each call: a frame may ask, and opening costs a file and memory.
    static const int statm = open("/proc/self/statm", O_RDONLY | O_CLOEXEC);
    std::array<char, 128> text{};
    const ssize_t read = statm < 0 ? -1 : pread(statm, text.data(), text.size() - 1, 0);
    if (read <= 0)
        return 0;
    // The second number is the resident pages.
    const char* const start = text.data();
    const char* const end = start + read;
    // From "5000 1200 300" this takes 1200, which with pages of 4096 bytes makes 4915200.
    // from_chars accepts no leading space, hence the step past it.
    const char* const second = std::find(start, end, ' ');
    uint64_t residentPages = 0;
    if (second == end || std::from_chars(second + 1, end, residentPages).ec != std::errc())
        return 0;
    return residentPages * static_cast<uint64_t>(sysconf(_SC_PAGESIZE));
}

bool Device::HasNetwork() {
    ifaddrs* first = nullptr;
    if (getifaddrs(&first) != 0)
        return false;
    bool found = false;
    // Running must be set and loopback clear. This shows that a link is up, not that a server can
    // be reached.
    for (const ifaddrs* entry = first; entry; entry = entry->ifa_next)
        found = found || (entry->ifa_flags & (IFF_RUNNING | IFF_LOOPBACK)) == IFF_RUNNING;
    freeifaddrs(first);
    return found;
}

bool Device::OpenAddress(const std::string& address) {
    if (const std::string scheme = SchemeOf(address); scheme != "http" && scheme != "https") {
        console::Warning("not a web address: " + Excerpt(address)); // it may come from a server
        return false;
    }
    // The address is passed on as it was spelled; only the copy of its scheme was lowered for the
    // check.
    onOpenAddress.Raise(address);
    return true;
}

} // namespace game

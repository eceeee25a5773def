/*
 * Keeps voices as .wav files in one cache folder and bounds the space they take together. NewPath
 * hands out a fresh name without creating the file; Trim scans the folder anew, so the disk is the
 * sole record of what is held and no count passes between calls.
 */
#include "social/chat/manager/VoiceCache.h"

#include "base/File.h"
#include "base/Guid.h"
#include "base/List.h"
#include "engine/device/Device.h"

#include <filesystem>
#include <tuple>

namespace game::chat::VoiceCache {

namespace fs = std::filesystem;

namespace {

struct Voice {
    fs::file_time_type written;
    std::string path;
    int64_t size = 0;
};

} // namespace

std::string Folder() {
    const std::string folder = Device::Current().temporaryCacheFolder() + "/" + FolderName;
    Directory::Create(folder);
    return folder;
}

std::string NewPath() {
    return Folder() + "/" + Guid::NewGuid().ToString("N") + ".wav";
}

int Trim(const std::string& kept) {
    List<Voice> voices;
    int64_t total = 0;
    std::error_code failed;
    // A file that cannot be read is left where it is, uncounted: the next voice tries again.
    for (fs::directory_iterator entry(Folder(), failed), end; !failed && entry != end; entry.increment(failed)) {
        std::error_code unreadable;
        if (entry->path().extension() != ".wav" || !entry->is_regular_file(unreadable))
            continue;
        const auto size = static_cast<int64_t>(entry->file_size(unreadable));
        const fs::file_time_type written = entry->last_write_time(unreadable);
        if (unreadable)
            continue;
        total += size;
        voices.Add({written, entry->path().string(), size});
    }
    if (total <= MaxTotalBytes)
        return 0;
    // Equal write times are settled by path, so the order of removal does not depend on the order
    // of the scan.
    voices.Sort(
        [](const Voice& a, const Voice& b) { return std::tie(a.written, a.path) < std::tie(b.written, b.path); });
    int removed = 0;
    for (const Voice& voice : voices) {
        if (total <= MaxTotalBytes)
            break;
        std::error_code undeletable;
        // A voice that is spared or cannot be removed still counts in the total, and the next
        // oldest is tried. With 34 MiB held in voices of 2 MiB, one removal brings it to 32 MiB
        // and ends the loop.
        if (voice.path == kept || !fs::remove(voice.path, undeletable))
            continue;
        total -= voice.size;
        ++removed;
    }
    return removed;
}

} // namespace game::chat::VoiceCache

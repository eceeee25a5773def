#include "framework/log/LogFolder.h"

#include "base/File.h"
#include "base/Text.h"

namespace game::LogFolder {

void Clean(const std::string& folder, DateTime now, const std::string& current, int64_t runBytes, int64_t keptBytes) {
    const std::string today = now.ToString("yyyyMMdd");
    const std::string yesterday = now.AddDays(-1).ToString("yyyyMMdd");
    List<std::pair<std::string, int64_t>> kept; // oldest first
    int64_t keptSize = 0;
    for (const std::string& name : Directory::Files(folder)) {
        // Asked of the name alone: a data folder whose path holds "Download" or a date would keep every file.
        if (name == current || Contains(name, "Download"))
            continue;
        const std::string path = folder + name;
        if (!Contains(name, today) && !Contains(name, yesterday)) {
            File::Remove(path);
            continue;
        }
        kept.Add({path, File::Size(path)});
        keptSize += kept.Last().second;
    }
    for (const auto& [path, size] : kept) {
        if (keptSize + runBytes <= keptBytes)
            break;
        File::Remove(path);
        keptSize -= size;
    }
}

} // namespace game::LogFolder

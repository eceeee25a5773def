/*
 * Finds a window's row in the window table by its template's file name.
 */
#include "ui/windows/UIConfig.h"

#include "tables/rows/ui/uiConfig_table.h"

namespace game {

UIConfig::UIConfig(std::string windowName, std::string path) : name(std::move(windowName)), resource(std::move(path)) {
    // "UI/BackPack/ItemGridTip" looks up "ItemGridTip"; without a slash, npos + 1 wraps to 0 and
    // the whole path is used.
    if (const auto table = uiConfig_table::singleton())
        config = table->GetItemByUIName(resource.substr(resource.rfind('/') + 1));
}

int UIConfig::bgMusic() const {
    return config ? config->bgMusic : None;
}

std::string UIConfig::bgUrl() const {
    return config ? config->bgUrl : "";
}

} // namespace game

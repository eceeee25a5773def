/*
 * Keeps the record of downloaded web resources as a plain list, searched by address.
 */
#include "resources/web/WebResourceConfig.h"

#include "base/Class.h"

namespace game {

void WebResourceConfig::Describe(Class<WebResourceConfig>& c) {
    c.Field<&WebResourceConfig::resources>();
}

bool WebResourceConfig::AddOrUpdateWebResource(const Ref<WebResource>& re) {
    const Ref<WebResource> known = GetWebResource(re->url);
    if (!known) {
        resources.Add(re);
        return true;
    }
    // The exchange gives the old version: "2" replaced by "3" is a change, "3" by "3" is none,
    // which spares the caller a save.
    return std::exchange(known->version, NullableString(re->version)) != re->version;
}

Ref<WebResource> WebResourceConfig::GetWebResource(const NullableString& path) const {
    return resources.Find([&](const Ref<WebResource>& entry) { return entry && entry->url == path; });
}

} // namespace game

#pragma once

#include "base/List.h"
#include "records/common/WebResource.h"

namespace game {

/// The web resources that have been downloaded, with their versions. It is kept as a JSON file.
class WebResourceConfig final : public Object {
public:
    static void Describe(Class<WebResourceConfig>& c);

    /// Gives whether the list changed. A known address keeps its entry and takes only the version.
    bool AddOrUpdateWebResource(const Ref<WebResource>& re);
    /// By the exact address; null when it is not listed.
    Ref<WebResource> GetWebResource(const NullableString& path) const;

    List<Ref<WebResource>> resources;
};

} // namespace game

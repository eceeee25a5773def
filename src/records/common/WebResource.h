#pragma once

#include "base/NullableString.h"
#include "base/Ref.h"

namespace game {

/// A picture on the web.
class WebResource : public Object {
public:
    static void Describe(Class<WebResource>& c);

    /// A picture that is shipped with the client.
    static Ref<WebResource> MakePackageResouce(std::string resPath) {
        const auto resource = New<WebResource>();
        resource->url = std::move(resPath);
        return resource;
    }

    NullableString url;
    NullableString version; // compared with that of the cached copy
    bool isPrefab = false;  // url is then the path of a template among the client's own resources
};

} // namespace game

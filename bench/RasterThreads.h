#pragma once

namespace game::bench {

/// How many raster threads the software GL renderer runs in this process now, found by their names. A drawing
/// benchmark reports it beside its figure, which depends on it.
int SoftwareRasterThreads();

} // namespace game::bench

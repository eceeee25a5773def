#pragma once

namespace game::city_walk {

/// Whether the city walk shows its night pictures now: before the morning's change hour, or from the evening's.
bool ShowsNightPictures();

} // namespace game::city_walk

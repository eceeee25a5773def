#pragma once

// The catalogue: the kinds of condition that no single feature owns.

namespace game::statistics {

void RegisterCountedKinds();
void RegisterLiveKinds();

} // namespace game::statistics

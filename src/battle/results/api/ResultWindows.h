#pragma once

// The windows that end a battle: victory, defeat, the statistics and the rules. The battle's plugin declares their
// classes and registers them.

namespace game::results {

void DeclareResultClasses();
void RegisterResultWindows();

} // namespace game::results

#pragma once

namespace game::stage {

/// Makes the field's components known to templates, and forgets the shaders and materials that fighters share, so
/// that a new start looks them up afresh. The battle's plugin calls it as it declares its classes.
void RegisterStageClasses();

} // namespace game::stage

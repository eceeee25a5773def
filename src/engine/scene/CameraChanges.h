#pragma once

// Kept apart from the camera's header, which much of the program reads.

namespace game {

/// Rises whenever a camera starts or stops running, so that an owner of cameras can tell when to look again.
unsigned CameraChanges();

} // namespace game

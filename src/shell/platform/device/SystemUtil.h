#pragma once

#include <string>

/// None of these throws: a failure is logged.
namespace game::SystemUtil {

/// Has the system start the application again in a second, and ends the process. It returns only when that failed, as
/// it does without a native side.
void reboot_app();
/// Leaves the restart to the activity.
void reboot_app2();

/// A failed write leaves the old file as it was.
bool WriteFile(const std::string& path, std::string_view content);
/// False also when there is no such file.
bool DeleteFile(const std::string& path);

} // namespace game::SystemUtil

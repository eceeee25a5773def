/*
 * Describes the machine as text for the log and for error reports. Full and ShortLine read the
 * system information anew on each call, while the graphics values come from the current Device.
 * ApiLevel needs no device and works only on the text it is given.
 */
#include "shell/main/DeviceSummary.h"

#include "base/Format.h"
#include "base/List.h"
#include "base/Parse.h"
#include "base/Text.h"
#include "engine/device/Device.h"

namespace game::DeviceSummary {
namespace {

constexpr const char* DeviceType = "Desktop";
// Stands in the lines whose value is not determined here, so a 0 there does not mean that the
// device reported zero.
constexpr int Unknown = 0;

} // namespace

std::string Full() {
    const SystemInfo system = Device::ReadSystemInfo();
    const GraphicsInfo& graphics = Device::Current().graphics;
    // An empty graphics name is taken to mean that there is no graphics information. The lines
    // that depend on it then say false, and the shader level is 0 instead of 30.
    const bool draws = !graphics.name.empty(); // what follows it below is part of GL ES 3.0
    // Lines given a literal false or Unknown are fixed and say nothing about the device at hand;
    // the others come from system, graphics or draws.
    return Join("\n", {
                          Format("deviceModel:{0}", system.model),
                          Format("deviceName:{0}", system.name),
                          Format("deviceType:{0}", DeviceType),
                          Format("deviceUniqueIdentifier:{0}", Device::Current().UniqueId()),
                          Format("systemMemorySize:{0}", system.memoryMegabytes),
                          Format("graphicsMemorySize:{0}", Unknown),
                          Format("graphicsDeviceID:{0}", Unknown),
                          Format("graphicsDeviceName:{0}", graphics.name),
                          Format("graphicsDeviceVendor:{0}", graphics.vendor),
                          Format("graphicsDeviceVendorID:{0}", Unknown),
                          Format("graphicsDeviceVersion:{0}", graphics.version),
                          Format("graphicsMultiThreaded:{0}", false),
                          Format("graphicsShaderLevel:{0}", draws ? 30 : 0),
                          Format("maxTextureSize:{0}", graphics.maxTextureSize),
                          Format("npotSupport:{0}", draws),
                          Format("operatingSystem:{0}", system.operatingSystem),
                          Format("processorFrequency:{0}", system.processorMegahertz),
                          Format("processorCount:{0}", system.processorCount),
                          Format("processorType:{0}", system.processor),
                          Format("supportedRenderTargetCount:{0}", graphics.renderTargetCount),
                          Format("supports3DTextures:{0}", draws),
                          Format("supportsAccelerometer:{0}", false),
                          Format("supportsComputeShaders:{0}", false),
                          Format("supportsGyroscope:{0}", false),
                          Format("supportsImageEffects:{0}", draws),
                          Format("supportsInstancing:{0}", draws),
                          Format("supportsLocationService:{0}", false),
                          Format("supportsRenderToCubemap:{0}", draws),
                          Format("supportsShadows:{0}", draws),
                          Format("supportsSparseTextures:{0}", false),
                          Format("supportsVibration:{0}", false),
                      });
}

// Kept to a single line, since GameLog::SendToServer puts it in front of the report of an
// exception.
std::string ShortLine() {
    const SystemInfo system = Device::ReadSystemInfo();
    return Format("deviceModel:{0},deviceName:{1},deviceType:{2},os:{3}", system.model, system.name, DeviceType,
                  system.operatingSystem);
}

int ApiLevel(std::string_view operatingSystem) {
    constexpr std::string_view Mark = "API-";
    // Only the first mark counts. In "Android OS 13 / API-33 (X)" the text after it is "33 (X)";
    // the first character that is no digit is at 2, so "33" is parsed and 33 returned.
    const size_t mark = operatingSystem.find(Mark);
    if (mark == std::string_view::npos)
        return 0;
    const std::string_view rest = operatingSystem.substr(mark + Mark.size());
    // When digits run to the end of the text, the search gives npos and substr keeps them all.
    // When none follow the mark, the part is empty and the result is 0.
    return ParseIntOr(rest.substr(0, rest.find_first_not_of("0123456789")), 0);
}

} // namespace game::DeviceSummary

#pragma once

// The machine that the game runs on. As made, the device touches nothing of the user's: its data folder is a temporary
// one and addresses are not opened. The program connects it to the real things before the game starts.

#include "base/Event.h"

#include <functional>
#include <memory>
#include <string>

namespace game {

class Preferences;

struct SystemInfo {
    std::string model;
    std::string name;
    std::string operatingSystem;
    std::string processor;
    int processorCount = 0;
    int processorMegahertz = 0;
    int memoryMegabytes = 0;
};

/// Empty when nothing is drawn.
struct GraphicsInfo {
    std::string name;
    std::string vendor;
    std::string version;
    int maxTextureSize = 0;
    int renderTargetCount = 0;
};

class Device final : public Object {
public:
    Device();
    ~Device() override;

    /// The running engine's.
    static Device& Current();

    /// `appName` under $XDG_DATA_HOME, or under ~/.local/share.
    static std::string UserDataFolder(const std::string& appName);
    /// Where what the game writes survives. It exists, unless it could not be made (see `SetDataFolder`).
    const std::string& dataFolder();
    /// A missing folder is made, for its owner only. Where it cannot be made and is not `required`, it is used all the
    /// same: nothing is saved, as on a full disk, and `CheckWritable` says why.
    void SetDataFolder(std::string path, bool required = true);
    /// The plain files that come with the program, such as its configuration and videos.
    std::string shippedFolder() const { return contentFolder + "/StreamingAssets"; }
    /// For files that may be lost between runs, such as downloads kept for a while. It exists.
    std::string temporaryCacheFolder();
    Preferences& preferences();
    /// Random, and the same for as long as the data folder lives. Where it cannot be kept, for as long as the folder is
    /// in use.
    std::string UniqueId();
    /// Why nothing can be saved in the data folder, as found by writing a little to it; empty when it can.
    std::string CheckWritable();

    static SystemInfo ReadSystemInfo();
    /// The process's resident memory.
    static uint64_t UsedMemoryBytes();
    /// Whether an interface other than the loopback is up.
    static bool HasNetwork();

    /// Shows a web page in the player's browser. Addresses come from servers, so anything but http and https is
    /// refused with a warning. A new program's download page is opened this way too.
    bool OpenAddress(const std::string& address);
    Event<std::string> onOpenAddress;

    /// Raised by a platform that warns before it runs out of memory.
    Event<> onLowMemory;

    /// Saves the frame drawn last as a PNG file. The program sets it where it draws; otherwise it is empty.
    std::function<void(const std::string& path)> saveScreenPng;

    std::string contentFolder;
    GraphicsInfo graphics;
    int targetFrameRate = 60;
    int qualityLevel = 2; // 0 is the lowest

private:
    /// About what a first start writes besides its log.
    static constexpr size_t ProbeBytes = 4096;

    void CloseFolder();

    std::string folder;
    bool folderIsTemporary = false;
    std::unique_ptr<Preferences> store;
    std::string uniqueId;
};

} // namespace game

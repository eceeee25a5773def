#pragma once

// The voices kept on the device. Each voice recorded or received is a ".wav" file named by a random GUID in
// "VantreIMAudioCache" under the device's temporary cache folder, read when its bubble is shown. Nothing else ever
// deletes them, so the folder is kept within a total, the oldest voices going first: a received voice whose file has
// gone is downloaded again when its message is shown again.

#include <cstdint>
#include <string>

namespace game::chat::VoiceCache {

constexpr const char* FolderName = "VantreIMAudioCache";
/// No voice is larger: a recording ends within a minute, and a minute of 16 kHz 16-bit mono is 1,920,044 bytes with
/// its header. A received voice past it is refused unwritten.
constexpr int64_t MaxVoiceBytes = int64_t{2} << 20;
/// What the folder holds at most: sixteen voices of the longest, or about two hundred of five seconds, more than the
/// message lists show at once (ten messages each). It lies within the reserve that the update leaves free on the disk
/// (BundleFiles::DiskReserve, 128 MiB), beside the kept logs (48 MiB), the copy of the version's index (at most 32 MiB)
/// and the saves.
constexpr int64_t MaxTotalBytes = int64_t{32} << 20;

/// The folder, made if it is missing. Throws an Io Error where it cannot be made.
std::string Folder();
/// A path for a new voice in the folder.
std::string NewPath();
/// Deletes the oldest voices, by the time they were written, until the folder holds at most MaxTotalBytes of them;
/// `kept`, the voice just written, is never one. Returns how many went.
int Trim(const std::string& kept = {});

} // namespace game::chat::VoiceCache

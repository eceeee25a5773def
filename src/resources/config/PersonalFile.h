#pragma once

#include "base/Event.h"
#include "base/NullableString.h"
#include "framework/Singleton.h"

#include <string>
#include <string_view>

namespace game {

/// What is installed on this device. Keys that a file lacks read as 0 or as no text.
struct PersonalInfo {
    static void Describe(Class<PersonalInfo>& c);
    /// The record of a first start.
    static PersonalInfo Initial();

    NullableString mVersion; // of the downloaded resources; empty while the shipped ones are used
    int mServerId = 0;
    NullableString BigVersionName; // the configured one at the last save
    NullableString dllBundlePath;
    NullableString serverDownloadUrl;
    NullableString mCodeVersion;    // of the downloaded code; empty while the shipped code is used
    NullableString mCodeExeVersion; // the program's version when that was set
};

/// "PersonalData.txt" in the data folder. A write replaces the file in one step, or throws and leaves it as it was.
class PersonalFile final : public Singleton<PersonalFile> {
public:
    PersonalFile();

    const std::string& serverFilePath() const { return path; }

    /// Throws for a text that does not parse, and then changes nothing. Start-up calls it on a worker.
    void LoadPersonalFile(std::string_view str);
    /// Starts over as at a first start.
    void CreateNewPersonalDataFile();
    void SavePersonalFile();
    /// Goes back to the shipped resources and code, and saves.
    void ResetPersonalFile();
    /// Goes back to the shipped code. It does not save.
    void ResetCodeFile();

    /// Chooses between the downloaded resources and the shipped ones. False when the program belongs to another line
    /// of versions than the record did, so that the client has to start again.
    [[nodiscard]] bool LoadBundleFileList();
    /// The download has written the bundle list of a new version.
    void ProcessDownloadEnd(const std::string& version, bool updateCode);

    PersonalInfo personalData;
    /// Raised at the end of a download that changed the code version, for whoever writes the code-path files.
    Event<> onCodeUpdated;

private:
    void UseInstalledVersion();

    const std::string folder;
    const std::string path;
};

} // namespace game

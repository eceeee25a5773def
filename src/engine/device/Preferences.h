#pragma once

// Small values that outlive the process, in one file that only its owner can read. A key holds one value of one type;
// asking for another type gives the fallback. Changes reach the disk with Save, and at the latest when the store goes.

#include <map>
#include <string>
#include <variant>

namespace game {

class Preferences {
public:
    /// A missing file is an empty store, and damaged lines are skipped.
    explicit Preferences(std::string path);
    ~Preferences();
    Preferences(const Preferences&) = delete;

    /// The running engine's store.
    static Preferences& Current();

    bool HasKey(const std::string& key) const { return values.contains(key); }
    int GetInt(const std::string& key, int fallback = 0) const;
    float GetFloat(const std::string& key, float fallback = 0) const;
    std::string GetString(const std::string& key, std::string fallback = {}) const;

    void SetInt(const std::string& key, int value) { Set(key, value); }
    void SetFloat(const std::string& key, float value) { Set(key, value); }
    void SetString(const std::string& key, std::string value) { Set(key, std::move(value)); }
    void Remove(const std::string& key);
    void Clear();

    /// Replaces the file in one step if anything changed. A failure is logged, and the next Save tries again.
    void Save();

private:
    using Entry = std::variant<int, float, std::string>;

    template <class T>
    T Get(const std::string& key, T fallback) const;
    void Set(const std::string& key, Entry value);
    void Load();

    std::string path;
    std::map<std::string, Entry> values;
    bool changed = false;
    bool reportedFailure = false;
};

} // namespace game

#pragma once

// The tables and skills over which the stand-in computes fights, and the other rows that it reads through the client's
// row types (the summons' banners). Where the client runs in the same process (the tests), they are the client's,
// loaded at its start, so that a test's replaced table holds for both ends. A stand-in on its own loads them once from
// the content folder, over a framework root of its own, when an answer first asks for them.

#include "base/Ref.h"

#include <string>

namespace game {
class DozivApp;
class FolderFileSystem;
class TableMgrClient;
} // namespace game

namespace game::standin {

class FightRules {
public:
    explicit FightRules(std::string contentFolder) : contentFolder(std::move(contentFolder)) {}
    FightRules(const FightRules&) = delete;
    ~FightRules();

    /// Makes the tables and skills ready, loading them when nobody has.
    void Ready();
    /// Whether the tables and skills are loaded, by the client in this process or by Ready, and no pass is filling
    /// tables meanwhile.
    static bool Loaded();
    /// Whether the heroes' own tables are loaded too, which the client loads after the rest.
    static bool HeroesLoaded();

private:
    void QueueSources();
    void ReadSources();

    const std::string contentFolder;
    Ref<DozivApp> app;
    Ref<FolderFileSystem> files;
    Ref<TableMgrClient> tables;
};

} // namespace game::standin

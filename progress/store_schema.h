#pragma once
// The store's tables, and the steps that bring a store of any earlier release to this one.

#include <cstdint>

#include "progress/sqlite_handle.h"

namespace zm::progress {

// The version this release writes; PRAGMA user_version holds a store's own.
inline constexpr std::int64_t kSchemaVersion = 1;

// Brings `db` from its version to kSchemaVersion, each step in a transaction of its own, so a
// kill between steps leaves a store of the version before. A store of a later version than
// this release knows is left as it is and reported by the return value (false).
bool MigrateStore(Database& db);

// Throws StoreError when a table this release reads lacks a column it reads.
void CheckStoreTables(Database& db);

}  // namespace zm::progress

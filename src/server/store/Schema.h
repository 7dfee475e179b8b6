#pragma once

#include "server/store/Database.h"

namespace vask {

/// The server's tables. Every read walks an index, so its cost does not grow with the number of players.
inline constexpr Sql kSchema = R"(
BEGIN;

CREATE TABLE IF NOT EXISTS profiles (
    uid TEXT PRIMARY KEY, name TEXT NOT NULL, floor INTEGER NOT NULL, posted INTEGER NOT NULL,
    statistics TEXT NOT NULL, savedata TEXT NOT NULL);
CREATE INDEX IF NOT EXISTS profiles_by_floor ON profiles (floor, posted DESC, uid);

CREATE TABLE IF NOT EXISTS end_ranks (uid TEXT PRIMARY KEY, floor INTEGER NOT NULL) WITHOUT ROWID;

CREATE TABLE IF NOT EXISTS ranking (
    uid TEXT PRIMARY KEY, name TEXT NOT NULL, skin INTEGER NOT NULL, pet INTEGER NOT NULL,
    floor INTEGER NOT NULL, seconds REAL NOT NULL) WITHOUT ROWID;
CREATE INDEX IF NOT EXISTS ranking_in_order ON ranking (floor DESC, seconds, uid, name, skin, pet);

CREATE TABLE IF NOT EXISTS teams (
    uid TEXT PRIMARY KEY, name TEXT NOT NULL, rank INTEGER NOT NULL, skin INTEGER NOT NULL,
    version INTEGER NOT NULL, posted INTEGER NOT NULL, battle_data TEXT NOT NULL);
CREATE INDEX IF NOT EXISTS teams_by_rank ON teams (rank, posted DESC);

CREATE TABLE IF NOT EXISTS take_overs (locker TEXT PRIMARY KEY, version INTEGER NOT NULL, sealed TEXT NOT NULL);

CREATE TABLE IF NOT EXISTS salts (purpose TEXT PRIMARY KEY, salt TEXT NOT NULL);
INSERT OR IGNORE INTO salts VALUES ('take-over', hex(randomblob(16)));

COMMIT;
)";

}  // namespace vask

#pragma once

namespace vorlenta {

class Databaze;

// The schema's version, kept in the file as PRAGMA user_version. A file of an older version is
// brought to this one in place when it is opened for writing.
inline constexpr int VERZE_HISTORIE = 5;

// Creates the tables in an empty file or upgrades an older one, in one transaction. A file of a
// newer version throws ChybaHistorie with KOD_NOVEJSI_VERZE and stays as it is. Gives the
// version the file had (0 for an empty one), so that the caller can fill in what a step cannot
// know from the file alone (the evenings, from the race logs).
int pripravSchema(Databaze& databaze);

// The version the file holds, 0 for an empty one.
int verzeSchematu(Databaze& databaze);

}  // namespace vorlenta

#pragma once

namespace vorlenta {

class Databaze;

// The schema's step to version 5: each race knows the heat of a club evening it was. It adds
// the tables and columns empty; what races of an older file were heats is read from their logs
// afterwards (doplnVecery, veceryzezaznamu.h), as the step sees only the file.
void pridejVecery(Databaze& databaze);

}  // namespace vorlenta

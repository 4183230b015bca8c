#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace vorlenta {

// The voice's samples: mono, 16 bits, one rate for every piece, so that a phrase is the pieces
// laid end to end. The speech engine writes this rate; recorded clips are converted to it.
inline constexpr int VZORKOVANI_HLASU = 22050;
using Vzorky = std::vector<std::int16_t>;

// A sound file (WAV in any sample format, any rate, mono or more channels) in the voice's
// format, without the silence at its ends. None, with the reason in chyba, when it cannot be
// read or holds no sound.
std::optional<Vzorky> nactiZvuk(const std::string& cesta, std::string* chyba = nullptr);

// Writes the samples as a 16-bit mono WAV file at the voice's rate.
bool zapisZvuk(const std::string& cesta, const Vzorky& vzorky);

// The pieces of a phrase one after another, each followed by its pause in ms.
Vzorky spojCasti(const std::vector<const Vzorky*>& casti, const std::vector<int>& pauzy);

double delkaSekund(const Vzorky& vzorky);
// The root mean square relative to full scale: 0 for silence.
double efektivniHodnota(const Vzorky& vzorky);

}  // namespace vorlenta

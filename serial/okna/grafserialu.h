#pragma once

#include "stavserialu.h"

class QChart;

namespace vorlenta {

// The season as a chart: for each racer of the standings (those given, in their order) the
// points that count summed up to each round; the rounds along the bottom, the points on round
// ticks in Czech numbers.
QChart* grafSerialu(const StavSerialu& stav, const std::vector<RadekSerialu>& poradi);

}  // namespace vorlenta

/*
 * Translates the texts of the settings into the numbers of a serial line, and a port's name into a
 * device. Each kind of text has two tables, one of names and one of values, joined only by the
 * index; najdi() searches the first and answers from the second. sestavParametryPortu() gathers
 * the results into one structure.
 */
#include "parametryportu.h"

#include <array>
#include <string_view>

#include "nastaveni.h"
#include "prevody.h"

namespace vorlenta {

namespace {

// "CBR_19200" stands before "CBR_14400", as the settings files have always had it.
constexpr std::array<std::string_view, 15> textRychlostValue = {
    "CBR_110",   "CBR_300",   "CBR_600",    "CBR_1200",   "CBR_2400",
    "CBR_4800",  "CBR_9600",  "CBR_19200",  "CBR_14400",  "CBR_38400",
    "CBR_56000", "CBR_57600", "CBR_115200", "CBR_128000", "CBR_256000",
};
// Must keep the order of the names above: index 7 is 19200 and index 8 is 14400. A row moved in
// one table alone would set a wrong speed without any error.
constexpr std::array<std::uint32_t, 15> uintRychlostValue = {
    110,   300,   600,   1200,  2400,   4800,   9600,   19200,
    14400, 38400, 56000, 57600, 115200, 128000, 256000,
};

constexpr std::array<std::string_view, 4> textParitaValue = {"NOPARITY", "EVENPARITY", "MARKPARITY",
                                                             "ODDPARITY"};
// Not in rising order, since it follows the names: "EVENPARITY" at index 1 gives 2, "ODDPARITY" at
// index 3 gives 1.
constexpr std::array<std::uint8_t, 4> uintParitaValue = {0, 2, 3, 1};

constexpr std::array<std::string_view, 3> textStopBitValue = {"ONESTOPBIT", "ONE5STOPBITS",
                                                              "TWOSTOPBITS"};
constexpr std::array<std::uint8_t, 3> uintStopBitValue = {0, 1, 2};

template <typename Hodnota, std::size_t N>
Hodnota najdi(const std::array<std::string_view, N>& texty, const std::array<Hodnota, N>& hodnoty,
              const std::string& text) {
    for (std::size_t i = 0; i < N; ++i) {
        if (texty[i] == text) {
            return hodnoty[i];
        }
    }
    // For parity and stop bits 0 is also a real value, so an unknown text there reads as no parity
    // or one stop bit.
    return 0;
}

}  // namespace

std::uint32_t rychlostZTextu(const std::string& text) {
    return najdi(textRychlostValue, uintRychlostValue, text);
}

std::uint8_t paritaZTextu(const std::string& text) {
    return najdi(textParitaValue, uintParitaValue, text);
}

std::uint8_t stopBityZTextu(const std::string& text) {
    return najdi(textStopBitValue, uintStopBitValue, text);
}

ParametryPortu sestavParametryPortu(const Nastaveni& nastaveni) {
    ParametryPortu parametry;
    parametry.rychlost = rychlostZTextu(nastaveni[RYCHLOST_PRENOSU]);
    // Only the low byte is kept: 8 stays 8, but 264 also becomes 8 and 256 becomes 0.
    parametry.pocetBitu = static_cast<std::uint8_t>(
        static_cast<std::uint32_t>(TextNaCislo(nastaveni[POCET_BITU])) & 0xFFu);
    parametry.stopBity = stopBityZTextu(nastaveni[STOP_BITY]);
    parametry.parita = paritaZTextu(nastaveni[PARITA]);
    return parametry;
}

QString nazevZarizeni(const std::string& komunikacniPort) {
    const QString nazev = QString::fromStdString(komunikacniPort);
    if (nazev.startsWith(QLatin1Char('/'))) {
        return nazev;
    }
#ifdef Q_OS_WIN
    return nazev;
#else
    if (nazev.startsWith(QLatin1String("COM"))) {
        bool cislo = false;
        // "COM3" gives 3 and so /dev/ttyS2, as the devices count from 0. "COM0", "COM" and "COMx"
        // fail the test and are returned unchanged.
        const int n = nazev.mid(3).toInt(&cislo);
        if (cislo && n >= 1) {
            return QStringLiteral("/dev/ttyS%1").arg(n - 1);
        }
    }
    return nazev;
#endif
}

}  // namespace vorlenta

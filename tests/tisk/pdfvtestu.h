#pragma once

// What the reports' tests share: a PDF read back as poppler's tools read it, its pages as
// pictures for a person to look at, and the figures looked for in its text in order.

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "poradiserialu.h"

namespace vorlenta::test {

// What a command prints on its standard output.
inline std::string vystupPrikazu(const std::string& prikaz) {
    std::string vystup;
    FILE* roura = popen(prikaz.c_str(), "r");
    if (!roura) {
        return vystup;
    }
    char blok[4096];
    for (std::size_t n; (n = std::fread(blok, 1, sizeof blok, roura)) > 0;) {
        vystup.append(blok, n);
    }
    pclose(roura);
    return vystup;
}

// The text in the order it was drawn (a wrapped name's lines one after another), without its
// white space, so that a name wrapped anywhere reads as it was written.
inline std::string textPdf(const std::string& pdf) {
    std::string text = vystupPrikazu("pdftotext -raw -enc UTF-8 '" + pdf + "' -");
    std::erase_if(text, [](char c) { return c == ' ' || c == '\n' || c == '\f' || c == '\t'; });
    return text;
}

inline std::string bezMezer(std::string text) {
    std::erase_if(text, [](char c) { return c == ' '; });
    return text;
}

// Every figure found, one after another; the first missing one named.
inline ::testing::AssertionResult obsahujePoSobe(const std::string& text,
                                                 const std::vector<std::string>& udaje) {
    std::size_t od = 0;
    for (const std::string& udaj : udaje) {
        const std::size_t kde = text.find(bezMezer(udaj), od);
        if (kde == std::string::npos) {
            return ::testing::AssertionFailure() << "chybí \"" << udaj << "\" po " << od;
        }
        od = kde + bezMezer(udaj).size();
    }
    return ::testing::AssertionSuccess();
}

inline int stranPdf(const std::string& pdf) {
    const std::string info = vystupPrikazu("pdfinfo '" + pdf + "'");
    const auto kde = info.find("Pages:");
    return kde == std::string::npos ? 0 : std::atoi(info.c_str() + kde + 6);
}

// The fonts a PDF uses, as pdffonts lists them: name, type, encoding, embedded, ...
inline std::string pismaPdf(const std::string& pdf) {
    return vystupPrikazu("pdffonts '" + pdf + "'");
}

// Every font of pdffonts' list embedded (its column "emb" says "yes").
inline bool vseVlozeno(const std::string& pisma) {
    const std::size_t sloupec = pisma.find("emb");
    const std::size_t cary = pisma.find("\n---");
    if (sloupec == std::string::npos || cary == std::string::npos) {
        return false;
    }
    std::size_t radek = pisma.find('\n', cary + 1);
    int pocet = 0;
    while (radek != std::string::npos && radek + 1 < pisma.size()) {
        if (pisma.compare(radek + 1 + sloupec, 3, "yes") != 0) {
            return false;
        }
        ++pocet;
        radek = pisma.find('\n', radek + 1);
    }
    return pocet > 0;
}

// A season's standings as its report's rows read: the position with a dot (a dash when not
// ranked), the name, the total, each round's points (a dropped one in parentheses, a round
// without a result a dash).
inline std::vector<std::string> radkySerialu(const std::vector<RadekSerialu>& poradi,
                                             const std::map<std::int64_t, std::string>& jmena) {
    std::vector<std::string> radky;
    for (const RadekSerialu& r : poradi) {
        std::string radek = (r.poradi ? std::to_string(*r.poradi) + "." : "\u2013") +
                            jmena.at(r.jezdec) + std::to_string(r.celkem);
        for (const BodyZavodu& b : r.zavody) {
            const std::string body = b.vysledek ? std::to_string(b.body) : "\u2013";
            radek += b.skrtnuto ? "(" + body + ")" : body;
        }
        radky.push_back(radek);
    }
    return radky;
}

// The pages as build/snimky/tisk-<nazev>-N.png.
inline void snimkyPdf(const std::string& pdf, const std::string& nazev) {
    const char* slozka = std::getenv("VORLENTA_SNIMKY");
    if (!slozka) {
        return;
    }
    std::filesystem::create_directories(slozka);
    std::system(("pdftoppm -png -r 70 '" + pdf + "' '" + slozka + "/tisk-" + nazev + "'").c_str());
}

}  // namespace vorlenta::test

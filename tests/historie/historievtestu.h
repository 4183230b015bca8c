#pragma once

// What the tests of the history and of the club's roster on its file share: a folder of the
// running test's own, and a history opened there as the program opens it.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "chybahistorie.h"
#include "souborhistorie.h"
#include "souborytestu.h"

namespace vorlenta::test {

// An empty folder of the running test in this build's test folder.
inline std::string slozkaTestu(const std::string& nazev) {
    const std::string slozka = souborTestu(nazev);
    std::filesystem::remove_all(slozka);
    std::filesystem::create_directories(slozka);
    return slozka;
}

inline std::unique_ptr<Databaze> novaHistorie(const std::string& cesta) {
    OtevrenaHistorie historie = otevriHistorii(cesta);
    EXPECT_TRUE(historie.databaze) << duvodChyby(historie.kod);
    return std::move(historie.databaze);
}

}  // namespace vorlenta::test

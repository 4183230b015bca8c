#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>

namespace vorlenta::test {

// A file of the running test in this build's test folder, removed first. Each test has files
// of its own, so tests running side by side (ctest -j, other build trees) never share one.
inline std::string souborTestu(const std::string& jmeno) {
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string soubor = std::string(test->test_suite_name()) + "." + test->name() + "." + jmeno;
    std::replace(soubor.begin(), soubor.end(), '/', '_');  // parameterised tests have slashes
    const std::string cesta = std::string(VORLENTA_VYSTUPY_TESTU) + "/" + soubor;
    std::remove(cesta.c_str());
    return cesta;
}

}  // namespace vorlenta::test

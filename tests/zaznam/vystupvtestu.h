#pragma once

#include <algorithm>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "vystupzaznamu.h"

namespace vorlenta::test {

// An output that fails when told to, takes a line in part, and counts the hand-overs to the disk.
struct VystupVTestu : VystupZaznamu {
    std::string obsah;
    int selze = 0;                                  // how many of the next writes fail
    std::size_t vezmeJen = std::string_view::npos;  // the next write takes only this much
    std::vector<std::size_t> naDisku;               // the file's length at each hand-over

    std::size_t zapis(std::string_view bajty) override {
        if (selze > 0) {
            --selze;
            return 0;
        }
        const std::size_t delka =
            std::min(bajty.size(), std::exchange(vezmeJen, std::string_view::npos));
        obsah.append(bajty.substr(0, delka));
        return delka;
    }
    bool naDisk() override {
        naDisku.push_back(obsah.size());
        return true;
    }
    std::string chyba() const override { return "Na zařízení není volné místo"; }
};

}  // namespace vorlenta::test

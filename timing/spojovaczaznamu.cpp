#include "spojovaczaznamu.h"

#include "dekoder.h"

namespace vorlenta {
namespace {

constexpr std::string_view kKonecZaznamu = "\r\n";

// No record is longer than a read: of bytes without a record end only the newest read can
// still belong to one.
void orizni(std::string& zbytek) {
    const auto nejvic = static_cast<std::size_t>(DELKA_CTENI);
    if (zbytek.size() > nejvic) {
        zbytek.erase(0, zbytek.size() - nejvic);
    }
}

}  // namespace

std::string SpojovacZaznamu::pridej(std::string_view bajty) {
    zbytek_.append(bajty);
    const std::size_t posledni = zbytek_.rfind(kKonecZaznamu);
    if (posledni == std::string::npos) {
        orizni(zbytek_);
        return {};
    }
    const std::size_t konec = posledni + kKonecZaznamu.size();
    std::string zaznamy;
    if (zacatek_) {
        zacatek_ = false;
        // From the first record end on: what stands before it has no beginning.
        const std::size_t prvni = zbytek_.find(kKonecZaznamu);
        zaznamy.assign(zbytek_, prvni, konec - prvni);
    } else {
        // The previous record end was handed over last time; it marks where these begin.
        zaznamy.reserve(kKonecZaznamu.size() + konec);
        zaznamy.append(kKonecZaznamu).append(zbytek_, 0, konec);
    }
    zbytek_.erase(0, konec);
    orizni(zbytek_);
    return zaznamy.size() > kKonecZaznamu.size() ? zaznamy : std::string();
}

void SpojovacZaznamu::znovu() {
    zbytek_.clear();
    zacatek_ = true;
}

}  // namespace vorlenta

/*
 * Cuts incoming text into records and groups them into inputs for a poll to decode. `pridej`
 * queues each record through `pridejZaznam`, where `jeZmena` compares its time with the channel's
 * last one; a difference makes `pridej` close the queue with `uzavri`. `vezmi` hands over the
 * closed inputs. The last times outlive the queue, so a repeat in a later input isn't a change.
 */
#include "davkyzaznamu.h"

#include "dekoder.h"

namespace vorlenta {
namespace {

constexpr std::string_view kKonecZaznamu = "\r\n";
constexpr std::size_t kDelkaNaLince = DELKA_ZAZNAMU + kKonecZaznamu.size();

}  // namespace

bool DavkyZaznamu::pridej(std::string_view zaznamy) {
    // The first record end only marks where the records begin.
    std::size_t od = zaznamy.starts_with(kKonecZaznamu) ? kKonecZaznamu.size() : 0;
    // Text after the last record end is not kept.
    for (std::size_t konec = zaznamy.find(kKonecZaznamu, od); konec != std::string_view::npos;
         konec = zaznamy.find(kKonecZaznamu, od)) {
        const std::size_t dalsi = konec + kKonecZaznamu.size();
        pridejZaznam(std::string(zaznamy.substr(od, dalsi - od)));
        od = dalsi;
    }
    if (zmena_) {
        uzavri();
    }
    return !hotove_.empty();
}

void DavkyZaznamu::pridejZaznam(std::string zaznam) {
    if (zaznam.size() > kDelkaNaLince) {
        // Damaged bytes without a record end: only the characters a poll would read stay.
        zaznam.erase(0, zaznam.size() - kDelkaNaLince);
    }
    // 32 full records fit exactly: 2 + 32 * 19 = 610. A queue that holds a change is closed whole,
    // so the change isn't dropped as the oldest record.
    while (!cekajici_.empty() && kKonecZaznamu.size() + bajtu_ + zaznam.size() > NEJVETSI_DAVKA) {
        if (zmena_) {
            uzavri();
            break;
        }
        bajtu_ -= cekajici_.front().size();
        cekajici_.pop_front();
    }
    // Stays after the loop, where `uzavri` would clear the flag before this record joins the
    // queue.
    if (jeZmena(zaznam)) {
        zmena_ = true;
    }
    bajtu_ += zaznam.size();
    cekajici_.push_back(std::move(zaznam));
}

bool DavkyZaznamu::jeZmena(std::string_view zaznam) {
    zaznam.remove_suffix(kKonecZaznamu.size());
    if (zaznam.size() > static_cast<std::size_t>(DELKA_ZAZNAMU)) {
        zaznam.remove_prefix(zaznam.size() - DELKA_ZAZNAMU);
    }
    const auto prechod = dekodujZaznam(zaznam);
    if (!prechod) {
        return false;
    }
    auto& posledni = posledni_[static_cast<std::size_t>(prechod->kanal - 1)];
    // An empty optional differs from every time, so a channel's first record counts as a change.
    const bool zmena = posledni != prechod->zaznam.CasPruchodu;
    posledni = prechod->zaznam.CasPruchodu;
    return zmena;
}

void DavkyZaznamu::uzavri() {
    std::string davka;
    davka.reserve(kKonecZaznamu.size() + bajtu_);
    davka.append(kKonecZaznamu);
    for (const std::string& zaznam : cekajici_) {
        davka += zaznam;
    }
    hotove_.push_back(std::move(davka));
    cekajici_.clear();
    bajtu_ = 0;
    zmena_ = false;
}

std::vector<std::string> DavkyZaznamu::vezmi() {
    // Closed last, because these records are newer than those in `hotove_`.
    if (!cekajici_.empty()) {
        uzavri();
    }
    std::vector<std::string> davky;
    davky.swap(hotove_);
    return davky;
}

}  // namespace vorlenta

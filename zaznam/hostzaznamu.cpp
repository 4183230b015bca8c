/*
 * Sits between the engine and the real host, forwarding each call and noting on the way what the
 * log needs to collect afterwards.
 */
#include "hostzaznamu.h"

namespace vorlenta {

void HostZaznamu::zprava(const std::string& text, const std::string& titulek, Ikona ikona) {
    host_.zprava(text, titulek, ikona);
}

void HostZaznamu::oznam(const std::string& text, const std::string& titulek, Ikona ikona) {
    host_.oznam(text, titulek, ikona);
}

bool HostZaznamu::otazka(const std::string& text, const std::string& titulek, Ikona ikona) {
    const bool ano = host_.otazka(text, titulek, ikona);
    // Only the first answer is kept until vezmiOdpoved: after Yes and then No the log gets Yes,
    // while the engine still receives both.
    if (!odpoved_) {
        odpoved_ = ano;
    }
    return ano;
}

void HostZaznamu::zvuk(const std::string& cesta) {
    host_.zvuk(cesta);
}

void HostZaznamu::spustCasovacCteni(std::int32_t intervalMs) {
    host_.spustCasovacCteni(intervalMs);
}

void HostZaznamu::zastavCasovacCteni() {
    host_.zastavCasovacCteni();
}

void HostZaznamu::nastavTitulek(const std::string& titulek) {
    host_.nastavTitulek(titulek);
}

void HostZaznamu::deni(const Deni& deni) {
    // Once set it stays set through later events, until vezmiCil takes it.
    cil_ = cil_ || deni.druh == DruhDeni::cil || deni.druh == DruhDeni::konecZavodu;
    host_.deni(deni);
}

std::optional<bool> HostZaznamu::vezmiOdpoved() {
    const auto odpoved = odpoved_;
    odpoved_.reset();
    return odpoved;
}

}  // namespace vorlenta

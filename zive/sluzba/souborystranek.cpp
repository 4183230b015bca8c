/*
 * Builds the table that turns a request path into a ready file. The constructor hands each path to
 * pridej, which on a file name's first use reads the resource and derives its type, tag and gzip
 * form, and on later uses only links the path to the same object. Nothing changes the maps after
 * that, so soubor() is a plain lookup.
 */
#include "souborystranek.h"

#include <zlib.h>

#include <QFile>
#include <cstdint>
#include <cstdio>

namespace vorlenta {
namespace {

// A resource that cannot be opened gives an empty string, just as an empty file does; pridej
// enters the path all the same.
std::string zdroj(const std::string& nazev) {
    QFile f(QStringLiteral(":/zive/") + QString::fromStdString(nazev));
    return f.open(QIODevice::ReadOnly) ? f.readAll().toStdString() : std::string();
}

std::string typSouboru(const std::string& nazev) {
    const auto tecka = nazev.rfind('.');
    const std::string pripona = tecka == std::string::npos ? "" : nazev.substr(tecka + 1);
    if (pripona == "html") {
        return "text/html; charset=utf-8";
    }
    if (pripona == "js") {
        return "text/javascript; charset=utf-8";
    }
    if (pripona == "css") {
        return "text/css; charset=utf-8";
    }
    if (pripona == "svg") {
        return "image/svg+xml";
    }
    return "application/octet-stream";
}

// FNV-1a over the content: the tag changes whenever a file does (a new version of the
// program), which is all a browser's cache needs.
std::string etag(const std::string& obsah) {
    std::uint64_t h = 14695981039346656037ULL;
    for (const char z : obsah) {
        h = (h ^ static_cast<unsigned char>(z)) * 1099511628211ULL;
    }
    char text[24];
    std::snprintf(text, sizeof text, "\"%016llx\"", static_cast<unsigned long long>(h));
    return text;
}

// The whole text in the gzip format, at the best compression: done once per file.
std::string gzip(const std::string& obsah) {
    z_stream z{};
    // 15 is the largest window; the added 16 asks zlib for a gzip header and trailer instead of
    // its own.
    if (deflateInit2(&z, Z_BEST_COMPRESSION, Z_DEFLATED, 15 + 16, 8, Z_DEFAULT_STRATEGY) != Z_OK) {
        return {};
    }
    // Asked after the init, so the bound counts the gzip wrapping too; with that much room a
    // single deflate call can finish the stream.
    std::string vysledek(deflateBound(&z, static_cast<uLong>(obsah.size())), '\0');
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(obsah.data()));
    z.avail_in = static_cast<uInt>(obsah.size());
    z.next_out = reinterpret_cast<Bytef*>(vysledek.data());
    z.avail_out = static_cast<uInt>(vysledek.size());
    const int stav = deflate(&z, Z_FINISH);
    vysledek.resize(z.total_out);
    deflateEnd(&z);
    return stav == Z_STREAM_END ? vysledek : std::string();
}

}  // namespace

SouboryStranek::SouboryStranek() {
    pridej("/", "index.html");
    for (int kanal = 1; kanal <= 8; ++kanal) {
        pridej("/jezdec/" + std::to_string(kanal), "jezdec.html");
    }
    pridej("/prekryv", "prekryv.html");
    pridej("/serie", "serie.html");
    // The type comes from the file name, not the path, so this one is image/svg+xml.
    pridej("/favicon.ico", "ikona.svg");
    for (const char* nazev :
         {"zive.css", "zive.js", "tabule.js", "jezdec.js", "prekryv.js", "serie.js", "vecer.js",
          "ikona.svg"}) {
        pridej(std::string("/zdroje/") + nazev, nazev);
    }
}

void SouboryStranek::pridej(const std::string& cesta, const std::string& nazev) {
    // A new name gets an empty pointer here, the sign to load it; the reference then fills the
    // map. The eight /jezdec/ paths thus share one jezdec.html.
    std::shared_ptr<const Soubor>& soubor = soubory_[nazev];
    if (!soubor) {
        auto s = std::make_shared<Soubor>();
        std::string obsah = zdroj(nazev);
        std::string komprimovany = gzip(obsah);
        s->typ = typSouboru(nazev);
        s->etag = etag(obsah);
        if (!komprimovany.empty() && komprimovany.size() < obsah.size()) {
            s->gzip = std::make_shared<const std::string>(std::move(komprimovany));
            // The suffix goes inside the closing quote: "12ab" becomes "12ab-gz".
            s->etagGzip = s->etag.substr(0, s->etag.size() - 1) + "-gz\"";
        }
        s->obsah = std::make_shared<const std::string>(std::move(obsah));
        soubor = std::move(s);
    }
    cesty_[cesta] = soubor;
}

const SouboryStranek::Soubor* SouboryStranek::soubor(std::string_view cesta) const {
    const auto s = cesty_.find(cesta);
    return s == cesty_.end() ? nullptr : s->second.get();
}

// Only the prefix counts: /jezdec/9 is a page here, though soubor() finds no file for it.
bool SouboryStranek::jeStranka(std::string_view cesta) {
    return cesta == "/" || cesta == "/prekryv" || cesta == "/serie" ||
           cesta.substr(0, 8) == "/jezdec/";
}

}  // namespace vorlenta

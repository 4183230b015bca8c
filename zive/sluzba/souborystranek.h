#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace vorlenta {

// The pages' files as the server gives them out, made once when it starts: each from the
// program's own resources with its type, an entity tag of its content (so that a phone asks
// "changed?" and gets 304 instead of the file again) and, where it is smaller, the same
// compressed with gzip (zlib) for the browsers that take it.
class SouboryStranek {
  public:
    struct Soubor {
        std::shared_ptr<const std::string> obsah;
        std::shared_ptr<const std::string> gzip;  // none where compressing gains nothing
        std::string typ;
        std::string etag;      // quoted
        std::string etagGzip;  // the compressed form's own tag
    };

    SouboryStranek();

    // The file of a path ("/", "/jezdec/3", "/zdroje/zive.css"); none for another path.
    const Soubor* soubor(std::string_view cesta) const;

    // Whether the path is one of the pages a phone opens (not a script, style or picture).
    static bool jeStranka(std::string_view cesta);

  private:
    void pridej(const std::string& cesta, const std::string& nazev);

    std::map<std::string, std::shared_ptr<const Soubor>, std::less<>> cesty_;
    std::map<std::string, std::shared_ptr<const Soubor>> soubory_;
};

}  // namespace vorlenta

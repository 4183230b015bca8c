#include "stavtabletu.h"

namespace vorlenta {

std::string stavTabletu(const SnimekZavodu& snimek, const DenikReditele& denik,
                        const StranaTabletu& strana) {
    JsonZive j;
    j["reditel"] = {{"kdo", strana.kdo},
                    {"token", strana.token},
                    {"stop_jezdcu", strana.stopJezdcu},
                    {"akce", denik.json()}};
    j["stav"] = stavJson(snimek);
    return j.dump(-1, ' ', false, JsonZive::error_handler_t::replace);
}

}  // namespace vorlenta

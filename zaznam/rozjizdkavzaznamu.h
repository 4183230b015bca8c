#pragma once

#include "nastavenizavodu.h"
#include "poleradku.h"

namespace vorlenta {

// The heat of a club evening on a race's "nastaveni" line, the optional field "vecer":
// {"klic":"…","nazev":"…","datum":"2027-01-15","runda":2,"rozjizdka":3,"finale":"B",
//  "ucastnici":[{"kanal":1,"id":12},…],"definice":{…the evening's file…},
//  "zrusene":[{"zaznam":"zavod-….jsonl","cislo_zavodu":4,"duvod":"…"}]}
// ("finale" only for a final, "zrusene" only once a heat was voided). The engine never reads
// it, and a line without it (every older log) is a race of its own, so it needs no version.
void ctiRozjizdku(const PoleRadku::Json& objekt, PoleRadku& pole, NastaveniZavodu& zavod);
void zapisRozjizdku(const NastaveniZavodu& zavod, PoleRadku::Json& objekt);

}  // namespace vorlenta

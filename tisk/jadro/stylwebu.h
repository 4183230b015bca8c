#pragma once

namespace vorlenta {

// The results site's style sheet: the live page's own (zive/web/zive.css), so that the site
// looks as the phones in the room showed the race, then what its pages add
// (tisk/web/vysledky.css). Compiled in: the site is written anywhere, from any program.
extern const char* const STYL_WEBU;

}  // namespace vorlenta

#pragma once

// The spectators of the live results' benchmark, in a process of their own (bench_zive
// --klienti ...), so that the CPU the benchmark measures is the race's and the server's alone:
// phones on the event stream, each from an address of 127.0.0.0/8 of its own group (as phones
// in a hall have theirs), a few of them never reading, and clients that poll /api/stav. One
// thread, poll() over every socket. On standard output: "pripraveno" once all have asked,
// then at the end of its input what came:
//
//   prichod K ID NS    an event's arrival at the reading phone K (CLOCK_MONOTONIC)
//   proudy P O B       streams answered 200, answered 503, and not answered at all
//   dotazy N J M P95 S polls answered 200, answered otherwise, median and 95th percentile in
//                      ms, over S seconds
//   cpu MS             the spectators' own CPU time
//   hotovo

namespace vorlenta::test {

struct VolbyDivaku {
    int port = 0;
    int proudu = 0;        // phones on the event stream
    int nectou = 0;        // of which never read
    int naAdresu = 4;      // phones per client address
    int dotazujicich = 0;  // clients polling /api/stav
    int rozestupDotazuMs = 200;
};

int spustDivaky(const VolbyDivaku& volby);

}  // namespace vorlenta::test

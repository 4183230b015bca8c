// What every page of the live results shares: the race from the server's event stream, and
// the texts and colours of the board. Pure functions, so that the pages only place them.

// The colour band of each lane, channel 1 to 8.
export const POCET_DRAH = 8;

export const NAZVY_STAVU = {
  ceka: 'Čeká na start',
  odpocet: 'Odpočet',
  bezi: 'Závod běží',
  skoncil: 'Závod skončil',
};

export const NAZVY_TYPU = {
  na_kola: 'Závod na kola',
  na_cas: 'Závod na čas',
  kvalifikace: 'Kvalifikace',
  trenink: 'Trénink',
};

// What a session under way is doing, in its own words: a race, a qualifying, a practice.
const SLOVA_RELACE = {
  na_kola: { bezi: 'Závod běží', prerusen: 'Závod přerušen', skoncil: 'Závod skončil' },
  na_cas: { bezi: 'Závod běží', prerusen: 'Závod přerušen', skoncil: 'Závod skončil' },
  kvalifikace: {
    bezi: 'Kvalifikace běží', prerusen: 'Kvalifikace přerušena', skoncil: 'Kvalifikace skončila',
  },
  trenink: { bezi: 'Trénink běží', prerusen: 'Trénink přerušen', skoncil: 'Trénink skončil' },
};

// Sessions ranked by the best lap: the gaps are differences of best laps, not laps.
export function podleNejlepsihoKola(stav) {
  return stav.zavod.typ === 'kvalifikace' || stav.zavod.typ === 'trenink';
}

const POMLCKA = '–';

function dvemaCislicemi(n) {
  return String(n).padStart(2, '0');
}

// A lap time: "4,512" below a minute, "1:04,512" above.
export function casKola(ms) {
  if (ms === null || ms === undefined) {
    return POMLCKA;
  }
  const minuty = Math.floor(ms / 60000);
  const sekundy = Math.floor((ms % 60000) / 1000);
  const tisiciny = String(ms % 1000).padStart(3, '0');
  return minuty > 0 ? `${minuty}:${dvemaCislicemi(sekundy)},${tisiciny}` : `${sekundy},${tisiciny}`;
}

// The race clock: "1:23" or "1:02:03".
export function casZavodu(ms) {
  const s = Math.floor(Math.max(0, ms) / 1000);
  const hodiny = Math.floor(s / 3600);
  const minuty = Math.floor((s % 3600) / 60);
  const sekundy = dvemaCislicemi(s % 60);
  return hodiny > 0 ? `${hodiny}:${dvemaCislicemi(minuty)}:${sekundy}` : `${minuty}:${sekundy}`;
}

// A difference of times with its sign: "+0,123", "−0,050".
export function rozdilCasu(ms) {
  const znamenko = ms < 0 ? '−' : '+';
  return znamenko + casKola(Math.abs(ms));
}

// "1 kolo", "2 kola", "5 kol".
export function kol(pocet) {
  if (pocet === 1) {
    return '1 kolo';
  }
  return pocet >= 2 && pocet <= 4 ? `${pocet} kola` : `${pocet} kol`;
}

// A count after "po", in its case: "po 1 kole", "po 12 kolech".
export function poKolech(pocet) {
  return pocet === 1 ? 'po 1 kole' : `po ${pocet} kolech`;
}

// The gap to the leader as the page shows it.
export function ztrata(z) {
  if (z.diskvalifikovan) {
    return 'diskv.';
  }
  if (z.ztrata_kol === null || z.ztrata_ms === null) {
    return z.poradi === 1 ? 'vede' : POMLCKA;
  }
  return z.ztrata_kol > 0 ? `+${kol(z.ztrata_kol)}` : rozdilCasu(z.ztrata_ms);
}

// The race director's penalties of a racer as the row marks them: "+5 s", "−1 kolo",
// "varování"; empty without any.
export function penalizace(z) {
  const casti = [];
  if (z.penalizace_ms > 0) {
    casti.push(`+${Math.round(z.penalizace_ms / 1000)} s`);
  }
  if (z.penalizace_kol > 0) {
    casti.push(`−${kol(z.penalizace_kol)}`);
  }
  if (z.varovani > 0) {
    casti.push(z.varovani === 1 ? 'varování' : `${z.varovani}× varování`);
  }
  return casti.join(' ');
}

// The gap of `za` to `pred`, as za's time against pred's: in a session ranked by the best lap
// the difference of their best laps; else laps when their laps differ, or the difference of
// their gaps to the leader. None when a gap is not known yet.
export function mezera(pred, za, nejlepsiKola = false) {
  if (nejlepsiKola) {
    if (pred.nejlepsi_ms === null || za.nejlepsi_ms === null) {
      return POMLCKA;
    }
    return rozdilCasu(za.nejlepsi_ms - pred.nejlepsi_ms);
  }
  if (pred.kola !== za.kola) {
    return `${pred.kola > za.kola ? '+' : '−'}${kol(Math.abs(pred.kola - za.kola))}`;
  }
  const ztrataPred = pred.poradi === 1 ? 0 : pred.ztrata_ms;
  const ztrataZa = za.poradi === 1 ? 0 : za.ztrata_ms;
  if (ztrataPred === null || ztrataZa === null) {
    return POMLCKA;
  }
  return rozdilCasu(ztrataZa - ztrataPred);
}

// The laps of the race as the header shows them: the leader's lap of the race's laps.
export function kolaZavodu(stav) {
  const vedouci = stav.zavodnici.length > 0 ? stav.zavodnici[0].kola : 0;
  if (stav.zavod.typ === 'na_kola' && stav.zavod.kol > 0) {
    return `Kolo ${Math.min(vedouci, stav.zavod.kol)}/${stav.zavod.kol}`;
  }
  return `Kolo ${vedouci}`;
}

// The race clock, or what remains of a session against the clock.
export function hodinyZavodu(stav) {
  if (stav.zavod.zbyva_ms !== null && stav.zavod.zbyva_ms !== undefined) {
    return `zbývá ${casZavodu(stav.zavod.zbyva_ms)}`;
  }
  return casZavodu(stav.zavod.cas_ms);
}

// The session's state as the header says it, with the code its colour goes by: a track call
// ("prerusen"), the time up in a session against the clock ("dojizdi": each racer finishes
// the lap under way), else the phase.
export function stavRelace(stav) {
  const { zavod } = stav;
  const slova = SLOVA_RELACE[zavod.typ] ?? SLOVA_RELACE.na_kola;
  if (zavod.stav === 'bezi' && zavod.prerusen) {
    return { text: slova.prerusen, kod: 'prerusen' };
  }
  if (zavod.stav === 'bezi' && zavod.delka_ms !== null && zavod.delka_ms !== undefined
      && (zavod.zbyva_ms === null || zavod.zbyva_ms === undefined)) {
    return { text: 'Čas vypršel', kod: 'dojizdi' };
  }
  if (zavod.stav === 'bezi' || zavod.stav === 'skoncil') {
    return { text: slova[zavod.stav], kod: zavod.stav };
  }
  return { text: NAZVY_STAVU[zavod.stav] ?? zavod.stav, kod: zavod.stav };
}

export function nazevStavu(stav) {
  return stavRelace(stav).text;
}

export function nazevTypu(stav) {
  return NAZVY_TYPU[stav.zavod.typ] ?? NAZVY_TYPU.na_kola;
}

export function tridaDrahy(kanal) {
  return `draha-${((kanal - 1) % POCET_DRAH) + 1}`;
}

// Follows the race: `naStav` gets every state, the first at once; `naSpojeni` whether the
// stream is up. The browser reconnects by itself after a dropped Wi-Fi; a stream the server
// closed for good (the program ended) is opened again after a while.
export function sledujZavod(naStav, naSpojeni) {
  let zdroj = null;
  const otevri = () => {
    zdroj = new EventSource('/api/udalosti');
    zdroj.onopen = () => naSpojeni(true);
    zdroj.onmessage = (udalost) => {
      naSpojeni(true);
      naStav(JSON.parse(udalost.data));
    };
    zdroj.onerror = () => {
      naSpojeni(false);
      if (zdroj.readyState === EventSource.CLOSED) {
        setTimeout(otevri, 3000);
      }
    };
  };
  otevri();
}

// A new element with its class and text.
export function prvek(znacka, trida, text) {
  const e = document.createElement(znacka);
  if (trida) {
    e.className = trida;
  }
  if (text !== undefined) {
    e.textContent = text;
  }
  return e;
}

function bunka(trida, popis, text) {
  const b = prvek('span', `bunka ${trida}`);
  b.append(prvek('span', 'popis', popis), prvek('span', 'hodnota', text));
  return b;
}

// A racer's row of the board. `videnaKola` (channel → laps) is the board's own memory: a racer's
// new lap lights the row up for a moment. `odkaz` is where a tap on the row leads; none on a
// page that has no racer's view (the screen that follows the broker).
export function radekTabule(z, videnaKola, odkaz) {
  const r = prvek('li', `radek ${tridaDrahy(z.kanal)}`);
  r.dataset.kanal = z.kanal;
  if (z.diskvalifikovan) {
    r.classList.add('diskvalifikovan');
  }
  if (z.v_cili) {
    r.classList.add('v-cili');
  }
  const obsah = prvek('a', 'odkaz');
  if (odkaz) {
    obsah.href = odkaz;
  }
  const jmeno = prvek('span', 'jmeno', z.jmeno);
  // The racer's own colour from the club's roster, beside the lane's.
  if (z.barva) {
    jmeno.classList.add('s-barvou');
    jmeno.style.setProperty('--barva-zavodnika', z.barva);
  }
  obsah.append(
    prvek('span', 'poradi', z.poradi > 0 ? `${z.poradi}` : '–'),
    prvek('span', 'pruh'),
    jmeno,
    bunka('kola', 'Kola', `${z.kola}`),
    bunka('posledni', 'Poslední', casKola(z.posledni_ms)),
    bunka('nejlepsi', 'Nejlepší', casKola(z.nejlepsi_ms)),
    prvek('span', 'ztrata', ztrata(z)),
  );
  const posledni = obsah.querySelector('.posledni');
  if (z.posledni_ms !== null && z.posledni_ms === z.nejlepsi_ms) {
    posledni.classList.add(z.nejlepsi_zavodu ? 'nej-zavodu' : 'nej-jezdce');
  }
  if (z.nejlepsi_zavodu) {
    obsah.querySelector('.nejlepsi').classList.add('nej-zavodu');
  }
  if (z.v_cili) {
    obsah.querySelector('.jmeno').append(prvek('span', 'znacka-cil', 'cíl'));
  }
  if (penalizace(z)) {
    obsah.querySelector('.jmeno').append(prvek('span', 'znacka-penalizace', penalizace(z)));
  }
  if (videnaKola.has(z.kanal) && videnaKola.get(z.kanal) < z.kola) {
    r.classList.add('nove-kolo');
  }
  videnaKola.set(z.kanal, z.kola);
  r.append(obsah);
  return r;
}

// The header shared by the pages: session type, state, clock, laps and the track call.
// `najdi` finds each of its parts ("typ", "stav", "cas", "kola", "preruseni"): by default the
// page's one header; the screen of every track has a header per track.
export function ukazHlavicku(stav, najdi = (cast) => document.getElementById(cast)) {
  najdi('typ').textContent = nazevTypu(stav);
  const stavZavodu = najdi('stav');
  const relace = stavRelace(stav);
  stavZavodu.textContent = relace.text;
  stavZavodu.dataset.stav = relace.kod;
  najdi('cas').textContent = hodinyZavodu(stav);
  najdi('kola').textContent = kolaZavodu(stav);
  const preruseni = najdi('preruseni');
  preruseni.hidden = !stav.zavod.prerusen;
  if (stav.zavod.prerusen) {
    preruseni.textContent = relace.text;
  }
}

export function ukazSpojeni(spojeno) {
  document.getElementById('spojeni').hidden = spojeno;
}

// The director's page: the track call, lap corrections, disqualifications and the list of what
// was done. The state comes from /reditel/stav (the race as the live results' API gives it);
// every action is a POST with the page's token, and what the race made of it, a refusal among
// them, is shown as its answer.
const OBNOVA_MS = 1000;
const POTVRZENI_MS = 3000;

let token = '';
let stavZavodu = null;
let potvrzuje = null; // the disqualification waiting for its second tap: "kanal"
let trestany = null; // the racer whose penalty panel is open
let duvod = ''; // the reason typed or picked for the next penalty
let nabidkaRozjizdky = false;
const DUVODY = ['Zkrácená trať', 'Tlačení', 'Nebezpečná jízda', 'Nesportovní chování'];
let casovacZpravy = null;
let posledni = ''; // the state drawn last: a button is never redrawn under a finger for nothing

const prvek = (id) => document.getElementById(id);

function zobraz(pohled) {
  prvek('prihlaseni').hidden = pohled !== 'prihlaseni';
  prvek('zavod').hidden = pohled !== 'zavod';
  prvek('dole').hidden = pohled !== 'zavod';
  prvek('odhlasit').hidden = pohled !== 'zavod';
  prvek('vypnuto').hidden = pohled !== 'vypnuto';
}

function ukazZpravu(text, provedeno) {
  const z = prvek('zprava');
  z.textContent = text;
  z.dataset.provedeno = String(provedeno);
  z.hidden = false;
  clearTimeout(casovacZpravy);
  casovacZpravy = setTimeout(() => { z.hidden = true; }, provedeno ? 2500 : 6000);
}

async function posli(cesta, telo) {
  const odpoved = await fetch(cesta, {
    method: 'POST',
    headers: { 'Content-Type': 'application/json' },
    body: JSON.stringify(telo),
    credentials: 'same-origin',
  });
  let vysledek = { provedeno: false, zprava: `Server odpověděl ${odpoved.status}.` };
  try {
    vysledek = await odpoved.json();
  } catch {
    vysledek.zprava = (await odpoved.text().catch(() => '')) || vysledek.zprava;
  }
  return { stav: odpoved.status, ...vysledek };
}

function textStavu(zavod) {
  if (zavod.prerusen) {
    return 'Závod přerušen';
  }
  return { ceka: 'Závod čeká na start', odpocet: 'Startovní světla', bezi: 'Závod běží', skoncil: 'Závod skončil' }[zavod.stav] || zavod.stav;
}

function tlacitko(text, trida, pri) {
  const b = document.createElement('button');
  b.type = 'button';
  b.textContent = text;
  if (trida) {
    b.className = trida;
  }
  b.addEventListener('click', pri);
  return b;
}

function radekJezdce(z) {
  const li = document.createElement('li');
  li.className = `jezdec${z.diskvalifikovan ? ' diskvalifikovan' : ''}`;
  li.dataset.kanal = z.kanal;
  const jmeno = document.createElement('span');
  jmeno.className = 'jmeno';
  jmeno.textContent = `${z.kanal}. ${z.jmeno}`;
  const poradi = document.createElement('span');
  poradi.className = 'poradi';
  poradi.textContent = z.poradi > 0 ? `${z.poradi}.` : '–';
  const udaje = document.createElement('span');
  udaje.className = 'udaje';
  const stav = z.diskvalifikovan ? ' · diskvalifikován' : z.v_cili ? ' · v cíli' : '';
  udaje.textContent = `Kola: ${z.kola}${stav}`;
  const tresty = [];
  if (z.penalizace_ms > 0) {
    tresty.push(`+${z.penalizace_ms / 1000} s`);
  }
  if (z.penalizace_kol > 0) {
    tresty.push(`−${z.penalizace_kol} k.`);
  }
  if (z.varovani > 0) {
    tresty.push(`varování ${z.varovani}×`);
  }
  if (tresty.length > 0) {
    const t = document.createElement('span');
    t.className = 'penalizace-jezdce';
    t.textContent = ` · ${tresty.join(', ')}`;
    udaje.append(t);
  }
  const tlacitka = document.createElement('div');
  tlacitka.className = 'tlacitka';
  tlacitka.append(
    tlacitko('+1 kolo', 'pridat', () => akce({ akce: 'pridat_kolo', kanal: z.kanal })),
    tlacitko('−1 kolo', 'odebrat', () => akce({ akce: 'odebrat_kolo', kanal: z.kanal })),
    z.diskvalifikovan
      ? tlacitko('Zpět do závodu', 'navrat', () => akce({ akce: 'navrat', kanal: z.kanal }))
      : tlacitko(potvrzuje === z.kanal ? 'Opravdu DSQ?' : 'Diskvalifikovat',
        potvrzuje === z.kanal ? 'diskvalifikace potvrdit' : 'diskvalifikace',
        () => diskvalifikuj(z.kanal)),
  );
  tlacitka.append(tlacitko(trestany === z.kanal ? 'Zavřít' : 'Penalizace…', 'otevrit-trest', () => {
    trestany = trestany === z.kanal ? null : z.kanal;
    posledni = '';
    obnov();
  }));
  li.append(jmeno, poradi, udaje, tlacitka);
  if (trestany === z.kanal) {
    li.append(panelTrestu(z.kanal));
  }
  return li;
}

// A penalty needs its reason: typed, or one of the usual ones a tap away.
function panelTrestu(kanal) {
  const panel = document.createElement('div');
  panel.className = 'trest';
  const vstup = document.createElement('input');
  vstup.id = 'duvod';
  vstup.placeholder = 'Důvod penalizace';
  vstup.maxLength = 80;
  vstup.value = duvod;
  vstup.addEventListener('input', () => { duvod = vstup.value; });
  const duvody = document.createElement('div');
  duvody.className = 'duvody';
  for (const text of DUVODY) {
    duvody.append(tlacitko(text, '', () => { duvod = text; vstup.value = text; }));
  }
  const mnozstvi = document.createElement('div');
  mnozstvi.className = 'mnozstvi';
  const dej = (druh, pocet) => () => {
    trestany = null;
    akce({ akce: 'penalizace', kanal, druh, pocet, duvod: duvod.trim() });
  };
  mnozstvi.append(
    tlacitko('+5 s', 'trest-5', dej('cas', 5)),
    tlacitko('+10 s', 'trest-10', dej('cas', 10)),
    tlacitko('−1 kolo', 'trest-kolo', dej('kola', 1)),
    tlacitko('Varování', 'varovani', dej('varovani', 0)),
  );
  panel.append(vstup, duvody, mnozstvi);
  return panel;
}

function radekPenalizace(p) {
  const li = document.createElement('li');
  li.className = 's-tlacitkem';
  const text = document.createElement('span');
  text.className = p.zrusena ? 'zrusena' : '';
  text.textContent = `č. ${p.cislo} ${p.text}: ${p.kanal}. ${p.jmeno}${p.duvod ? ` (${p.duvod})` : ''}`;
  li.append(text);
  if (!p.zrusena) {
    li.append(tlacitko('Zrušit', 'male zrusit', () => akce({ akce: 'zruseni_penalizace', cislo: p.cislo })));
  }
  return li;
}

function radekDeniku(a) {
  const li = document.createElement('li');
  const cas = document.createElement('span');
  cas.className = 'cas';
  cas.textContent = a.cas;
  const co = document.createElement('span');
  co.className = a.provedeno ? '' : 'odmitnuto';
  co.textContent = `${a.co} – ${a.kdo}`;
  li.append(cas, co);
  if (a.vysledek) {
    const v = document.createElement('span');
    v.className = 'vysledek';
    v.textContent = a.provedeno ? a.vysledek : `Nepřijato: ${a.vysledek}`;
    li.append(v);
  }
  return li;
}

function vykresli(data) {
  token = data.reditel.token;
  stavZavodu = data.stav.zavod;
  prvek('kdo').textContent = data.reditel.kdo;
  const stav = prvek('stav');
  stav.textContent = textStavu(stavZavodu);
  stav.dataset.prerusen = String(stavZavodu.prerusen);
  // With no race under way the big button starts the evening's next heat, where there is one.
  nabidkaRozjizdky = data.reditel.rozjizdky && (stavZavodu.stav === 'ceka' || stavZavodu.stav === 'skoncil');
  const b = prvek('preruseni');
  b.textContent = nabidkaRozjizdky ? 'DALŠÍ ROZJÍŽĎKA'
    : stavZavodu.prerusen ? 'ZÁVOD POKRAČUJE' : 'PŘERUŠIT ZÁVOD';
  b.dataset.pokracovat = String(stavZavodu.prerusen);
  b.dataset.rozjizdka = String(nabidkaRozjizdky);
  prvek('penalizace').replaceChildren(...data.reditel.penalizace.map(radekPenalizace));
  prvek('sekce-penalizaci').hidden = data.reditel.penalizace.length === 0;
  prvek('zavodnici').replaceChildren(...data.stav.zavodnici.map(radekJezdce));
  prvek('denik').replaceChildren(...data.reditel.akce.map(radekDeniku));
  prvek('bez-akci').hidden = data.reditel.akce.length > 0;
  zobraz('zavod');
}

async function obnov() {
  try {
    const odpoved = await fetch('/reditel/stav', { credentials: 'same-origin', cache: 'no-store' });
    if (odpoved.status === 401) {
      zobraz('prihlaseni');
      return;
    }
    const text = await odpoved.text();
    const data = JSON.parse(text);
    if (odpoved.status === 404) {
      prvek('vypnuto').textContent = data.zprava;
      zobraz('vypnuto');
      posledni = '';
      return;
    }
    // The penalty panel keeps its reason while it is typed: no redraw under the keyboard.
    const psani = document.activeElement && document.activeElement.id === 'duvod';
    if (text + potvrzuje !== posledni && !psani) {
      posledni = text + potvrzuje;
      vykresli(data);
    }
  } catch {
    // The Wi-Fi dropped: the next round tries again.
  }
}

async function akce(pozadavek) {
  const v = await posli('/reditel/akce', { ...pozadavek, token }).catch(() => ({
    provedeno: false, zprava: 'Spojení s počítačem se ztratilo. Zkuste to znovu.',
  }));
  ukazZpravu(v.zprava, v.provedeno);
  await obnov();
}

function diskvalifikuj(kanal) {
  if (potvrzuje !== kanal) {
    potvrzuje = kanal;
    setTimeout(() => { if (potvrzuje === kanal) { potvrzuje = null; obnov(); } }, POTVRZENI_MS);
    obnov();
    return;
  }
  potvrzuje = null;
  akce({ akce: 'diskvalifikace', kanal });
}

prvek('preruseni').addEventListener('click', () => {
  if (nabidkaRozjizdky) {
    akce({ akce: 'dalsi_rozjizdka' });
    return;
  }
  akce({ akce: stavZavodu && stavZavodu.prerusen ? 'pokracovani' : 'preruseni' });
});

prvek('prihlaseni').addEventListener('submit', async (udalost) => {
  udalost.preventDefault();
  const v = await posli('/reditel/prihlaseni', { kod: prvek('kod').value.trim(), kdo: prvek('jmeno').value });
  ukazZpravu(v.zprava, v.provedeno);
  if (v.provedeno) {
    prvek('kod').value = '';
    await obnov();
  }
});

prvek('odhlasit').addEventListener('click', async () => {
  await posli('/reditel/odhlaseni', {});
  await obnov();
});

obnov();
setInterval(obnov, OBNOVA_MS);

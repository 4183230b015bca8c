// The director's page: the track call, lap corrections, disqualifications and the list of what
// was done. The state comes from /reditel/stav (the race as the live results' API gives it);
// every action is a POST with the page's token, and what the race made of it, a refusal among
// them, is shown as its answer.
const OBNOVA_MS = 1000;
const POTVRZENI_MS = 3000;

let token = '';
let stavZavodu = null;
let potvrzuje = null; // the disqualification waiting for its second tap: "kanal"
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
  li.append(jmeno, poradi, udaje, tlacitka);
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
  const b = prvek('preruseni');
  b.textContent = stavZavodu.prerusen ? 'ZÁVOD POKRAČUJE' : 'PŘERUŠIT ZÁVOD';
  b.dataset.pokracovat = String(stavZavodu.prerusen);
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
    if (text + potvrzuje !== posledni) {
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

// The club's championships for a phone and a TV: the standings with each round's points (a
// dropped result struck through) and the team table, read again every few seconds, so that a
// changed result or points system shows without a reload.
import { prvek, ukazSpojeni } from '/zdroje/zive.js';

const OBNOVA_MS = 3000;
let zvoleny = 0;
let posledni = '';

function radekHlavicky(sloupce, kola) {
  const r = prvek('tr');
  for (const [text, trida] of sloupce) {
    r.append(prvek('th', trida, text));
  }
  for (const kolo of kola) {
    r.append(prvek('th', 'kolo', kolo));
  }
  const hlavicka = prvek('thead');
  hlavicka.append(r);
  return hlavicka;
}

function bunkaKola(k) {
  const b = prvek('td', 'kolo', k.skrtnuto ? `(${k.body})` : String(k.body));
  if (k.skrtnuto) {
    b.classList.add('skrtnuto');
    b.title = 'Škrtnutý výsledek';
  } else if (!k.vysledek) {
    b.classList.add('bez-vysledku');
    b.title = 'Bez výsledku';
  }
  return b;
}

function ukazPoradi(serial) {
  const tabulka = document.getElementById('poradi');
  const telo = prvek('tbody');
  for (const r of serial.poradi) {
    const radek = prvek('tr', r.poradi === null ? 'bez-hodnoceni' : '');
    radek.append(prvek('td', 'pozice', r.poradi === null ? '–' : `${r.poradi}.`));
    const jmeno = prvek('td', 'jmeno-serie', r.jmeno);
    if (r.tym) {
      jmeno.append(prvek('span', 'tym', r.tym));
    }
    radek.append(jmeno, prvek('td', 'celkem', String(r.celkem)));
    radek.append(...r.kola.map(bunkaKola));
    telo.append(radek);
  }
  const hlavicka = radekHlavicky(
    [['Poř.', 'pozice'], ['Jezdec', 'jmeno-serie'], ['Celkem', 'celkem']], serial.kola);
  tabulka.replaceChildren(hlavicka, telo);
}

function ukazTymy(serial) {
  const tabulka = document.getElementById('tymy');
  const ma = serial.tymy.length > 0;
  tabulka.hidden = !ma;
  document.getElementById('nadpis-tymu').hidden = !ma;
  const telo = prvek('tbody');
  for (const t of serial.tymy) {
    const radek = prvek('tr');
    radek.append(prvek('td', 'pozice', `${t.poradi}.`), prvek('td', 'jmeno-serie', t.tym),
      prvek('td', 'celkem', String(t.celkem)));
    radek.append(...t.kola.map((b) => prvek('td', 'kolo', String(b))));
    telo.append(radek);
  }
  const hlavicka = radekHlavicky(
    [['Poř.', 'pozice'], ['Tým', 'jmeno-serie'], ['Celkem', 'celkem']], serial.kola);
  tabulka.replaceChildren(hlavicka, telo);
}

function ukazVyber(serialy) {
  const vyber = document.getElementById('vyber');
  vyber.hidden = serialy.length < 2;
  vyber.replaceChildren(...serialy.map((s, i) => {
    const tlacitko = prvek('button', 'volba-serie', s.nazev);
    tlacitko.type = 'button';
    tlacitko.setAttribute('aria-pressed', String(i === zvoleny));
    tlacitko.addEventListener('click', () => {
      zvoleny = i;
      ukaz(JSON.parse(posledni));
    });
    return tlacitko;
  }));
}

function ukaz(data) {
  const serialy = data.serialy;
  document.getElementById('zadne').hidden = serialy.length > 0;
  zvoleny = Math.min(zvoleny, Math.max(0, serialy.length - 1));
  ukazVyber(serialy);
  const serial = serialy[zvoleny];
  document.getElementById('nazev').textContent = serial ? serial.nazev : 'Seriál';
  document.getElementById('sezona').textContent = serial ? serial.sezona : '';
  document.title = serial ? `${serial.nazev} – Vorlenta` : 'Seriál – Vorlenta';
  if (serial) {
    ukazPoradi(serial);
    ukazTymy(serial);
  } else {
    document.getElementById('poradi').replaceChildren();
    ukazTymy({ tymy: [], kola: [] });
  }
}

async function nacti() {
  try {
    const odpoved = await fetch('/api/serie', { cache: 'no-store' });
    if (!odpoved.ok) {
      throw new Error(String(odpoved.status));
    }
    const text = await odpoved.text();
    ukazSpojeni(true);
    if (text !== posledni) {
      posledni = text;
      ukaz(JSON.parse(text));
    }
  } catch {
    ukazSpojeni(false);
  }
  setTimeout(nacti, OBNOVA_MS);
}

nacti();

// The live results in a real browser: the distribution's Chromium, headless, driven by
// playwright-core, on a race that the test drives lap by lap (zive-ridic, the race controller
// with the server on 127.0.0.1). Screenshots go to build/snimky/ for a person to look at.
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { spawn } from 'node:child_process';
import { mkdirSync } from 'node:fs';
import path from 'node:path';
import readline from 'node:readline';

import { spustProhlizec } from '../../podpora/prohlizec.mjs';

const RIDIC = process.env.VORLENTA_RIDIC;
const SNIMKY = process.env.VORLENTA_SNIMKY;
const CEKANI = 5000;

const TELEFON = { width: 390, height: 844 };
const TV = { width: 1920, height: 1080 };

// The race: its commands answered line by line, each within a bounded time.
class Ridic {
  constructor(argumenty = []) {
    this.proces = spawn(RIDIC, argumenty, { stdio: ['pipe', 'pipe', 'inherit'] });
    this.radky = [];
    this.cekatele = [];
    readline.createInterface({ input: this.proces.stdout }).on('line', (radek) => {
      const cekatel = this.cekatele.shift();
      if (cekatel) {
        cekatel(radek);
      } else {
        this.radky.push(radek);
      }
    });
  }

  dalsiRadek() {
    if (this.radky.length > 0) {
      return Promise.resolve(this.radky.shift());
    }
    return new Promise((hotovo, chyba) => {
      const limit = setTimeout(() => chyba(new Error('Závod neodpověděl.')), 10000);
      this.cekatele.push((radek) => {
        clearTimeout(limit);
        hotovo(radek);
      });
    });
  }

  async prikaz(text) {
    this.proces.stdin.write(`${text}\n`);
    const odpoved = await this.dalsiRadek();
    assert.match(odpoved, /^ok /, `${text}: ${odpoved}`);
  }

  // Every racer's crossings at the given times of the unit's clock, in order of time.
  async projed(prujezdy) {
    for (const [kanal, cas] of prujezdy) {
      await this.prikaz(`projed ${kanal} ${cas}`);
    }
  }

  konec() {
    this.proces.stdin.end('konec\n');
  }
}

let ridic;
let prohlizec;
let kontext;
let chyby;
let adresa;

before(async () => {
  assert.ok(RIDIC, 'VORLENTA_RIDIC: the race driver');
  mkdirSync(SNIMKY, { recursive: true });
  ridic = new Ridic();
  const port = (await ridic.dalsiRadek()).match(/^port (\d+)$/)[1];
  adresa = `http://127.0.0.1:${port}`;
  prohlizec = await spustProhlizec({ viewport: TELEFON });
  ({ kontext, chyby } = prohlizec);
  // The race under way: four racers, the start crossings, one lap each (Eva leads).
  await ridic.prikaz('zahaj');
  await ridic.prikaz('start');
  await ridic.projed([[1, 5000], [2, 5100], [3, 5200], [4, 5300],
    [2, 9600], [1, 9800], [4, 10100], [3, 10400]]);
});

after(async () => {
  await prohlizec?.zavri();
  ridic?.konec();
});

async function stranka(cesta, velikost, zaklad = adresa) {
  const p = await kontext.newPage();
  await p.setViewportSize(velikost);
  await p.goto(`${zaklad}${cesta}`);
  return p;
}

// Every text of the page that is not shown whole: outside the window, beyond its own box, cut
// by a box that clips, or ended with an ellipsis; and a page wider than the window.
function oriznuteTexty() {
  const sirka = document.documentElement.clientWidth;
  const chyby = [];
  if (document.documentElement.scrollWidth > sirka + 1) {
    chyby.push(`stránka je širší než okno: ${document.documentElement.scrollWidth} > ${sirka}`);
  }
  const mimo = (t, r) => t.left < r.left - 1 || t.right > r.right + 1;
  for (const e of document.body.querySelectorAll('*')) {
    const text = [...e.childNodes].filter((n) => n.nodeType === Node.TEXT_NODE)
      .map((n) => n.textContent).join('').trim();
    if (!text || e.getClientRects().length === 0) {
      continue;
    }
    const rozsah = document.createRange();
    rozsah.selectNodeContents(e);
    const t = rozsah.getBoundingClientRect();
    const popis = `${e.tagName.toLowerCase()}.${e.className} „${text}“`;
    if (t.left < -1 || t.right > sirka + 1) {
      chyby.push(`${popis}: mimo okno (${Math.round(t.left)}–${Math.round(t.right)})`);
    } else if (mimo(t, e.getBoundingClientRect())) {
      chyby.push(`${popis}: přetéká svůj rámeček`);
    } else if (getComputedStyle(e).textOverflow === 'ellipsis' && e.scrollWidth > e.clientWidth) {
      chyby.push(`${popis}: zkrácen třemi tečkami`);
    }
    for (let rodic = e.parentElement; rodic && rodic !== document.body; rodic = rodic.parentElement) {
      const styl = getComputedStyle(rodic);
      if ((styl.overflowX !== 'visible' || styl.overflowY !== 'visible')
          && mimo(t, rodic.getBoundingClientRect())) {
        chyby.push(`${popis}: ořízne ${rodic.tagName.toLowerCase()}.${rodic.className}`);
        break;
      }
    }
  }
  return chyby;
}

const SIRKY = [320, 390, 1920];

// The page at every width: no text cut, and a screenshot of each.
async function bezOrezu(p, nazev) {
  for (const sirka of SIRKY) {
    await p.setViewportSize({ width: sirka, height: sirka > 1000 ? 1080 : 800 });
    await p.evaluate(() => new Promise((hotovo) => requestAnimationFrame(() => hotovo())));
    assert.deepEqual(await p.evaluate(oriznuteTexty), [], `${nazev} při šířce ${sirka} px`);
    await p.screenshot({ path: path.join(SNIMKY, `zive-${nazev}-${sirka}.png`), fullPage: true,
      animations: 'disabled' });
  }
}

function jmenaNaTabuli(p) {
  return p.locator('#zavodnici .jmeno').allTextContents();
}

test('tabule na telefonu: jezdci v pořadí, po kole se obnoví sama', { timeout: 30000 }, async () => {
  const p = await stranka('/', TELEFON);
  await p.waitForFunction(() => document.querySelectorAll('#zavodnici li').length === 4);
  assert.deepEqual(await jmenaNaTabuli(p), ['Eva Černá', 'Adam Novák', 'Cyril Dlouhý', 'Bára Malá']);
  assert.equal(await p.locator('#stav').textContent(), 'Závod běží');
  assert.equal(await p.locator('#typ').textContent(), 'Závod na kola');
  assert.equal(await p.locator('#kola').textContent(), 'Kolo 1/5');
  await p.evaluate(() => { window.stejnaStranka = true; });

  // Adam's second lap comes first: he leads, the page follows without a reload.
  await ridic.projed([[1, 14100]]);
  await p.waitForFunction(
    () => document.querySelector('#zavodnici .jmeno')?.textContent === 'Adam Novák',
    null, { timeout: CEKANI });
  assert.equal(await p.evaluate(() => window.stejnaStranka), true);
  assert.deepEqual(await jmenaNaTabuli(p), ['Adam Novák', 'Eva Černá', 'Cyril Dlouhý', 'Bára Malá']);
  const adam = p.locator('#zavodnici li').first();
  assert.equal(await adam.locator('.posledni .hodnota').textContent(), '4,300');
  assert.equal(await p.locator('#kola').textContent(), 'Kolo 2/5');
  // Eva's 4,500 is the race's best lap; Adam's 4,300 now is, and his own.
  assert.match(await adam.locator('.nejlepsi').getAttribute('class'), /nej-zavodu/);
  await ridic.projed([[2, 14200], [4, 14800], [3, 15500]]);
  await p.waitForFunction(
    () => document.querySelectorAll('#zavodnici .kola .hodnota')[3]?.textContent === '2',
    null, { timeout: CEKANI });
  await p.screenshot({ path: path.join(SNIMKY, 'zive-telefon.png'), animations: 'disabled' });

  // The race director's 5 s for Eva: a mark beside her name from that moment.
  await ridic.prikaz('penalizace 2 5');
  const eva = p.locator('#zavodnici li', { hasText: 'Eva Černá' });
  await eva.locator('.znacka-penalizace').waitFor({ timeout: CEKANI });
  assert.equal(await eva.locator('.znacka-penalizace').textContent(), '+5 s');
  await p.screenshot({ path: path.join(SNIMKY, 'zive-telefon-penalizace.png'),
    animations: 'disabled' });
  assert.deepEqual(chyby, []);
});

test('pohled jezdce: velký poslední čas, rozdíl, mezery', { timeout: 30000 }, async () => {
  const p = await stranka('/jezdec/2', TELEFON);
  await p.waitForFunction(() => document.querySelector('#jmeno')?.textContent === 'Eva Černá');
  assert.equal(await p.locator('#poradi').textContent(), '2.');
  assert.equal(await p.locator('#posledni').textContent(), '4,600');
  assert.equal(await p.locator('#rozdil').textContent(), '+0,100 na nejlepší kolo');
  assert.equal(await p.locator('#pred').textContent(), '+0,100 (Adam Novák)');
  assert.equal(await p.locator('#za').textContent(), '−0,600 (Cyril Dlouhý)');
  await ridic.projed([[2, 18300]]);
  await p.waitForFunction(() => document.querySelector('#posledni')?.textContent === '4,100',
    null, { timeout: CEKANI });
  assert.equal(await p.locator('#rozdil').textContent(), 'Nejlepší kolo závodu!');
  assert.equal(await p.locator('#poradi').textContent(), '1.');
  await p.screenshot({ path: path.join(SNIMKY, 'zive-jezdec.png') });
  assert.deepEqual(chyby, []);
});

test('překryv pro přenos: průhledný, kompaktní', { timeout: 30000 }, async () => {
  const p = await stranka('/prekryv', TV);
  await p.waitForFunction(() => document.querySelectorAll('#zavodnici li').length === 4);
  assert.equal(await p.evaluate(() => getComputedStyle(document.body).backgroundColor),
    'rgba(0, 0, 0, 0)');
  assert.equal(await p.locator('#zavodnici .jmeno').first().textContent(), 'Eva Černá');
  await p.screenshot({ path: path.join(SNIMKY, 'zive-prekryv.png'), omitBackground: true });
  assert.deepEqual(chyby, []);
});

test('konec závodu na televizi: výsledky ke stažení', { timeout: 60000 }, async () => {
  const p = await stranka('/', TV);
  await p.waitForFunction(() => document.querySelectorAll('#zavodnici li').length === 4);
  // Laps 3 to 5 for everyone, Eva first over the line.
  const prujezdy = [];
  for (let kolo = 0; kolo < 3; ++kolo) {
    const zaklad = 22000 + kolo * 4500;
    prujezdy.push([2, zaklad], [1, zaklad + 300], [4, zaklad + 700], [3, zaklad + 1200]);
  }
  await ridic.projed(prujezdy);
  await ridic.prikaz('hodiny');
  await p.waitForFunction(() => document.querySelector('#stav')?.textContent === 'Závod skončil',
    null, { timeout: CEKANI });
  assert.equal(await p.locator('#vysledky').isVisible(), true);
  const csv = await p.request.get(`${adresa}/vysledky.csv`);
  assert.equal(csv.status(), 200);
  assert.match(csv.headers()['content-type'], /windows-1250/);
  await p.screenshot({ path: path.join(SNIMKY, 'zive-tv.png'), animations: 'disabled' });
  const telefon = await stranka('/', TELEFON);
  await telefon.waitForFunction(() => document.querySelector('#stav')?.textContent === 'Závod skončil');
  await telefon.screenshot({ path: path.join(SNIMKY, 'zive-telefon-konec.png'),
    animations: 'disabled' });
  assert.deepEqual(chyby, []);
});

// The texts the pages share, from the pages' own script: the session's state in its own words
// and the counts after "po".
test('texty relace a počty kol', async () => {
  const zive = await import(new URL('../../../zive/web/zive.js', import.meta.url));
  const stav = (typ, faze, jinak = {}) => ({
    zavod: { typ, stav: faze, prerusen: false, delka_ms: null, zbyva_ms: null, ...jinak },
  });
  const pripady = [
    [stav('na_kola', 'ceka'), 'Čeká na start', 'ceka'],
    [stav('na_kola', 'odpocet'), 'Odpočet', 'odpocet'],
    [stav('na_kola', 'bezi'), 'Závod běží', 'bezi'],
    [stav('na_kola', 'bezi', { prerusen: true }), 'Závod přerušen', 'prerusen'],
    [stav('na_kola', 'skoncil'), 'Závod skončil', 'skoncil'],
    [stav('na_cas', 'bezi', { delka_ms: 60000, zbyva_ms: 1000 }), 'Závod běží', 'bezi'],
    [stav('na_cas', 'bezi', { delka_ms: 60000 }), 'Čas vypršel', 'dojizdi'],
    [stav('kvalifikace', 'bezi', { delka_ms: 60000, zbyva_ms: 5 }), 'Kvalifikace běží', 'bezi'],
    [stav('kvalifikace', 'bezi', { delka_ms: 60000, zbyva_ms: 5, prerusen: true }),
      'Kvalifikace přerušena', 'prerusen'],
    [stav('kvalifikace', 'skoncil', { delka_ms: 60000 }), 'Kvalifikace skončila', 'skoncil'],
    [stav('trenink', 'bezi'), 'Trénink běží', 'bezi'],
    [stav('trenink', 'bezi', { prerusen: true }), 'Trénink přerušen', 'prerusen'],
  ];
  for (const [s, text, kod] of pripady) {
    assert.deepEqual(zive.stavRelace(s), { text, kod }, JSON.stringify(s));
  }
  assert.deepEqual([0, 1, 2, 4, 5, 12, 21].map(zive.poKolech),
    ['po 0 kolech', 'po 1 kole', 'po 2 kolech', 'po 4 kolech', 'po 5 kolech', 'po 12 kolech',
      'po 21 kolech']);
  const pred = { kola: 7, poradi: 1, ztrata_ms: null, nejlepsi_ms: 4300 };
  const za = { kola: 6, poradi: 2, ztrata_ms: 900, nejlepsi_ms: 4450 };
  assert.equal(zive.mezera(pred, za), '+1 kolo');
  assert.equal(zive.mezera(pred, za, true), '+0,150');
  assert.equal(zive.mezera(za, pred, true), '−0,150');
  assert.equal(zive.mezera(pred, { ...za, nejlepsi_ms: null }, true), '–');
});

// A qualifying of racers with long names, on a phone of 320 and 390 px and a TV: nothing is cut,
// the header says what the qualifying does (also during a track call and after it), the racer's
// view gives the differences of best laps, and the finish in Czech ("po 6 kolech").
test('kvalifikace s dlouhými jmény od 320 do 1920 px', { timeout: 90000 }, async () => {
  const jmena = ['Maximilián Šťastný-Novotný z Horní Dolní', 'Eva Černá-Dvořáková',
    'Bartoloměj­Přemyslovec­Rožmberský­Vratislavský', 'Cyril Dlouhý'];
  const kvalifikace = new Ridic(['--jmena', jmena.join('|')]);
  try {
    const zaklad = `http://127.0.0.1:${(await kvalifikace.dalsiRadek()).match(/^port (\d+)$/)[1]}`;
    await kvalifikace.prikaz('zahaj kvalifikace 20000');
    await kvalifikace.prikaz('start');
    await kvalifikace.projed([[1, 5000], [2, 5100], [3, 5200], [4, 5300],
      [2, 9600], [1, 9800], [4, 10100], [3, 10400],
      [1, 14100], [2, 14250], [4, 14950], [3, 15700]]);
    const tabule = await stranka('/', TELEFON, zaklad);
    await tabule.waitForFunction(() => document.querySelectorAll('#zavodnici li').length === 4);
    assert.equal(await tabule.locator('#stav').textContent(), 'Kvalifikace běží');
    await bezOrezu(tabule, 'kvalifikace');

    // The racer's view: the gaps to the cars ahead and behind as differences of best laps.
    const eva = await stranka('/jezdec/2', TELEFON, zaklad);
    await eva.waitForFunction(() => document.querySelector('#jmeno')?.textContent !== '');
    const stav = await (await eva.request.get(`${zaklad}/api/stav`)).json();
    const i = stav.zavodnici.findIndex((z) => z.kanal === 2);
    const rozdil = (a, b) => {
      const ms = a.nejlepsi_ms - b.nejlepsi_ms;
      return `${ms < 0 ? '−' : '+'}0,${String(Math.abs(ms)).padStart(3, '0')}`;
    };
    const pred = stav.zavodnici[i - 1];
    const za = stav.zavodnici[i + 1];
    assert.equal(await eva.locator('#pred').textContent(),
      `${rozdil(stav.zavodnici[i], pred)} (${pred.jmeno})`);
    assert.equal(await eva.locator('#za').textContent(),
      `${rozdil(stav.zavodnici[i], za)} (${za.jmeno})`);
    assert.doesNotMatch(await eva.locator('#pred').textContent(), /kol/);
    assert.doesNotMatch(await eva.locator('#za').textContent(), /kol/);
    await bezOrezu(eva, 'jezdec-kvalifikace');

    // The track call: the header says so in red, above the band.
    await kvalifikace.prikaz('preruseni');
    await tabule.waitForFunction(
      () => document.querySelector('#stav')?.textContent === 'Kvalifikace přerušena',
      null, { timeout: CEKANI });
    assert.equal(await tabule.locator('#stav').getAttribute('data-stav'), 'prerusen');
    assert.equal(await tabule.locator('#preruseni').isVisible(), true);
    assert.equal(await tabule.locator('#preruseni').textContent(), 'Kvalifikace přerušena');
    await tabule.screenshot({ path: path.join(SNIMKY, 'zive-preruseni.png'),
      animations: 'disabled' });
    await kvalifikace.prikaz('pokracovani');
    await tabule.waitForFunction(
      () => document.querySelector('#stav')?.textContent === 'Kvalifikace běží',
      null, { timeout: CEKANI });

    // Three laps more, then the time is up and each racer's next crossing is their finish.
    const prujezdy = [];
    for (let kolo = 0; kolo < 3; ++kolo) {
      const zaklad2 = 18600 + kolo * 4400;
      prujezdy.push([1, zaklad2], [2, zaklad2 + 150], [4, zaklad2 + 600], [3, zaklad2 + 1100]);
    }
    prujezdy.push([1, 31500], [2, 31700], [4, 32300], [3, 32900]);
    await kvalifikace.projed(prujezdy);
    await kvalifikace.prikaz('hodiny');
    await tabule.waitForFunction(
      () => document.querySelector('#stav')?.textContent === 'Kvalifikace skončila',
      null, { timeout: CEKANI });
    assert.equal(await tabule.locator('#zavodnici .znacka-cil').count(), 4);
    await bezOrezu(tabule, 'kvalifikace-konec');
    const konec = await (await eva.request.get(`${zaklad}/api/stav`)).json();
    const kolEvy = konec.zavodnici.find((z) => z.kanal === 2).kola;
    await eva.waitForFunction((k) => document.querySelector('#v-cili')?.textContent
      === `V cíli po ${k} kolech`, kolEvy, { timeout: CEKANI });
    await bezOrezu(eva, 'jezdec-kvalifikace-konec');

    const prekryv = await stranka('/prekryv', TV, zaklad);
    await prekryv.waitForFunction(() => document.querySelectorAll('#zavodnici li').length === 4);
    await bezOrezu(prekryv, 'prekryv-kvalifikace');
    assert.deepEqual(chyby, []);
  } finally {
    kvalifikace.konec();
  }
});

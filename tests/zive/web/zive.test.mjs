// The live results in a real browser: the distribution's Chromium, headless, driven by
// playwright-core, on a race that the test drives lap by lap (zive-ridic, the race controller
// with the server on 127.0.0.1). Screenshots go to build/snimky/ for a person to look at.
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { spawn } from 'node:child_process';
import { mkdirSync, mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import path from 'node:path';
import readline from 'node:readline';

let chromium;
try {
  ({ chromium } = await import('playwright-core'));
} catch {
  throw new Error('Chybí playwright-core: spusťte scripts/install-deps.sh (npm ci).');
}

const RIDIC = process.env.VORLENTA_RIDIC;
const SNIMKY = process.env.VORLENTA_SNIMKY;
const CEKANI = 5000;

const TELEFON = { width: 390, height: 844 };
const TV = { width: 1920, height: 1080 };

// The race: its commands answered line by line, each within a bounded time.
class Ridic {
  constructor() {
    this.proces = spawn(RIDIC, [], { stdio: ['pipe', 'pipe', 'inherit'] });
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
let kontext;
let adresa;
let profil;
const chyby = [];

before(async () => {
  assert.ok(RIDIC, 'VORLENTA_RIDIC: the race driver');
  mkdirSync(SNIMKY, { recursive: true });
  ridic = new Ridic();
  const port = (await ridic.dalsiRadek()).match(/^port (\d+)$/)[1];
  adresa = `http://127.0.0.1:${port}`;
  profil = mkdtempSync(path.join(tmpdir(), 'vorlenta-chromium-'));
  kontext = await chromium.launchPersistentContext(profil, {
    executablePath: '/usr/bin/chromium',
    headless: true,
    viewport: TELEFON,
    args: ['--headless', '--no-sandbox', '--disable-gpu', '--disable-quic', '--no-first-run',
      '--disable-background-networking', '--disable-component-update', '--disable-sync'],
  });
  kontext.on('weberror', (e) => chyby.push(e.error().message));
  kontext.on('console', (zprava) => {
    if (zprava.type() === 'error') {
      chyby.push(zprava.text());
    }
  });
  // The race under way: four racers, the start crossings, one lap each (Eva leads).
  await ridic.prikaz('zahaj');
  await ridic.prikaz('start');
  await ridic.projed([[1, 5000], [2, 5100], [3, 5200], [4, 5300],
    [2, 9600], [1, 9800], [4, 10100], [3, 10400]]);
});

after(async () => {
  await kontext?.close();
  ridic?.konec();
  if (profil) {
    rmSync(profil, { recursive: true, force: true });
  }
});

async function stranka(cesta, velikost) {
  const p = await kontext.newPage();
  await p.setViewportSize(velikost);
  await p.goto(`${adresa}${cesta}`);
  return p;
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

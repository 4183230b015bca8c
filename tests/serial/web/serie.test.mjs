// The championships' live page in a real browser: the distribution's Chromium, headless, driven
// by playwright-core, on the season of six evenings (serie-ridic, the service and the live
// server on 127.0.0.1). A changed points system and a penalty show without a reload. Pictures go
// to build/snimky/ for a person to look at.
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { spawn } from 'node:child_process';
import { mkdirSync, mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import path from 'node:path';
import readline from 'node:readline';

import { spustProhlizec } from '../../podpora/prohlizec.mjs';

const RIDIC = process.env.VORLENTA_RIDIC;
const SNIMKY = process.env.VORLENTA_SNIMKY;
// The page reads the standings every 3 s.
const CEKANI = 8000;

const TELEFON = { width: 390, height: 844 };
const TV = { width: 1920, height: 1080 };

let proces;
let radky;
let adresa;
let prohlizec;
let kontext;
let chyby;
let slozka;

function dalsiRadek() {
  return new Promise((hotovo, chyba) => {
    const limit = setTimeout(() => chyba(new Error('Ovladač neodpověděl.')), 20000);
    radky.once('line', (radek) => {
      clearTimeout(limit);
      hotovo(radek);
    });
  });
}

async function prikaz(text) {
  proces.stdin.write(`${text}\n`);
  assert.equal(await dalsiRadek(), 'ok', text);
}

before(async () => {
  assert.ok(RIDIC, 'VORLENTA_RIDIC: the season driver');
  mkdirSync(SNIMKY, { recursive: true });
  slozka = mkdtempSync(path.join(tmpdir(), 'vorlenta-serie-'));
  proces = spawn(RIDIC, [slozka], { stdio: ['pipe', 'pipe', 'inherit'] });
  radky = readline.createInterface({ input: proces.stdout });
  const port = (await dalsiRadek()).match(/^port (\d+)$/)[1];
  adresa = `http://127.0.0.1:${port}`;
  prohlizec = await spustProhlizec({ viewport: TELEFON });
  ({ kontext, chyby } = prohlizec);
});

after(async () => {
  await prohlizec?.zavri();
  proces?.stdin.end('konec\n');
  if (slozka) {
    rmSync(slozka, { recursive: true, force: true });
  }
});

async function stranka(velikost) {
  const p = await kontext.newPage();
  await p.setViewportSize(velikost);
  await p.goto(`${adresa}/serie`);
  await p.waitForFunction(() => document.querySelectorAll('#poradi tbody tr').length === 5);
  return p;
}

// The standings as `vorlenta-vecer serie` prints them: position, name, total, rounds.
function radkyPoradi(p) {
  return p.evaluate(() => [...document.querySelectorAll('#poradi tbody tr')].map((r) => {
    const b = [...r.cells].map((c) => c.firstChild.textContent);
    return [b[0].replace('.', ''), ...b.slice(1)].join('\t');
  }));
}

test('seriál na telefonu: pořadí se škrtnutými výsledky a týmy', { timeout: 30000 }, async () => {
  const p = await stranka(TELEFON);
  assert.equal(await p.locator('#nazev').textContent(), 'Klubový pohár');
  assert.equal(await p.locator('#sezona').textContent(), '2027');
  assert.deepEqual(await radkyPoradi(p), [
    '1\tJan Novák\t42\t10\t6\t10\t10\t6\t(5)',
    '2\tEva Černá\t42\t8\t10\t8\t6\t10\t(4)',
    '3\tPetr Svoboda\t38\t6\t8\t(5)\t8\t8\t8',
    '4\tTomáš Král\t27\t4\t5\t4\t4\t(0)\t10',
    '5\tJana Dvořáková\t27\t5\t(4)\t6\t5\t5\t6',
  ]);
  assert.equal(await p.locator('#poradi .skrtnuto').count(), 5);
  assert.deepEqual(await p.locator('#tymy tbody .jmeno-serie').allTextContents(),
    ['Modří', 'Červení']);
  // The table scrolls sideways on a phone; the page itself does not.
  assert.equal(await p.evaluate(() => document.documentElement.scrollWidth <= innerWidth), true);
  await p.screenshot({ path: path.join(SNIMKY, 'serie-telefon.png'), fullPage: true });
  assert.deepEqual(chyby, []);
});

test('seriál na televizi sleduje změnu bodování i trest', { timeout: 60000 }, async () => {
  const p = await stranka(TV);
  await p.evaluate(() => { window.stejnaStranka = true; });
  await prikaz('body25');
  await p.waitForFunction(
    () => document.querySelector('#poradi tbody td.celkem')?.textContent === '105',
    null, { timeout: CEKANI });
  assert.deepEqual((await radkyPoradi(p)).slice(3), [
    '4\tTomáš Král\t67\t10\t12\t10\t10\t(0)\t25',
    '5\tJana Dvořáková\t66\t12\t(10)\t15\t12\t12\t15',
  ]);
  await p.screenshot({ path: path.join(SNIMKY, 'serie-tv.png') });
  // Tomáš disqualified in the last evening by another program: he falls behind Jana.
  await prikaz('penalizace');
  await p.waitForFunction(
    () => document.querySelectorAll('#poradi tbody .jmeno-serie')[4]?.firstChild.textContent ===
      'Tomáš Král', null, { timeout: CEKANI });
  assert.equal(await p.evaluate(() => window.stejnaStranka), true);
  assert.deepEqual(chyby, []);
});

// The results site in a real browser: the distribution's Chromium, headless, driven by
// playwright-core, on the site of the tests opened from its folder as a user opens it. Every
// page at 390 and 1920 px: nothing wider than the window, no name cut, no script, every link
// relative and to a file of the folder. Screenshots go to build/snimky/ for a person to look at.
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { existsSync, mkdirSync, readdirSync } from 'node:fs';
import path from 'node:path';
import { pathToFileURL } from 'node:url';

import { spustProhlizec } from '../../podpora/prohlizec.mjs';

const SNIMKY = process.env.VORLENTA_SNIMKY;
const SIRKY = [390, 1920];
let prohlizec;
let kontext;
let web;

before(async () => {
  mkdirSync(SNIMKY, { recursive: true });
  web = execFileSync(process.env.VORLENTA_UKAZKA, [process.env.VORLENTA_SLOZKA], {
    encoding: 'utf8', timeout: 30000 }).trim();
  prohlizec = await spustProhlizec();
  ({ kontext } = prohlizec);
});

after(async () => {
  await prohlizec?.zavri();
});

// What the page would cut or push out of the window, as texts.
function prekazky() {
  const chyby = [];
  const sirka = document.documentElement.clientWidth;
  if (document.documentElement.scrollWidth > sirka + 1) {
    chyby.push(`stránka je širší než okno (${document.documentElement.scrollWidth} px)`);
  }
  for (const e of document.querySelectorAll('h1, h2, p, .jmeno, .nazev, .podrobnosti, .typ')) {
    const r = e.getBoundingClientRect();
    if (r.right > sirka + 1 || e.scrollWidth > e.clientWidth + 1) {
      chyby.push(`${e.tagName.toLowerCase()}.${e.className} „${e.textContent}“ přetéká`);
    }
  }
  if (document.scripts.length > 0) {
    chyby.push('stránka má skript');
  }
  for (const a of document.querySelectorAll('a[href], link[href]')) {
    const odkaz = a.getAttribute('href');
    if (/^([a-z]+:|\/)/i.test(odkaz)) {
      chyby.push(`odkaz ${odkaz} není relativní`);
    }
  }
  return chyby;
}

test('každá stránka na telefonu i na televizi: nic přes okraj, žádný skript, odkazy relativní', async () => {
  const stranky = readdirSync(web).filter((s) => s.endsWith('.html'));
  assert.ok(stranky.length >= 10, `stránek jen ${stranky.length}`);
  const p = await kontext.newPage();
  for (const stranka of stranky) {
    await p.goto(pathToFileURL(path.join(web, stranka)).href);
    for (const odkaz of await p.$$eval('a[href]', (a) => a.map((x) => x.getAttribute('href')))) {
      assert.ok(existsSync(path.join(web, odkaz)), `${stranka}: odkaz ${odkaz} nikam nevede`);
    }
    for (const sirka of SIRKY) {
      await p.setViewportSize({ width: sirka, height: sirka > 1000 ? 1080 : 844 });
      assert.deepEqual(await p.evaluate(prekazky), [], `${stranka} při šířce ${sirka} px`);
    }
  }
  // The live page's look: the board's rows with the lane's colour band, the long names whole.
  await p.goto(pathToFileURL(path.join(web, 'zavod-1.html')).href);
  assert.equal(await p.locator('.zavodnici .radek').count(), 8);
  const jmena = (await p.locator('.zavodnici .jmeno').allTextContents()).join('\n');
  assert.match(jmena, /Maximilián Bartoloměj .* v kategorii open/);
  assert.match(jmena, /Petr "Blesk" <Svoboda> & syn/);
  // An evening's page and its first heat's, linked from the index.
  await p.goto(pathToFileURL(path.join(web, 'index.html')).href);
  const vecer = await p.locator('a[href^="vecer-"]').first().getAttribute('href');
  assert.ok(vecer, 'index neodkazuje na žádný večer');
  const rozjizdka = vecer.replace(/\.html$/, '-r1-1.html');
  assert.ok(stranky.includes(rozjizdka), `chybí ${rozjizdka}`);
  for (const [stranka, nazev] of [['index.html', 'index'], ['zavod-1.html', 'zavod'],
    ['zavodnik-1.html', 'zavodnik'], [vecer, 'vecer'], [rozjizdka, 'rozjizdka']]) {
    await p.goto(pathToFileURL(path.join(web, stranka)).href);
    for (const sirka of SIRKY) {
      await p.setViewportSize({ width: sirka, height: sirka > 1000 ? 1080 : 844 });
      await p.screenshot({ path: path.join(SNIMKY, `tisk-web-${nazev}-${sirka}.png`),
        fullPage: true });
    }
  }
  await p.close();
});

// The director's page on a phone held in one hand (360 px) in the distribution's Chromium,
// headless, against a race the test drives (reditel-ridic): the QR code's address, the track
// call and resume, a correction and a refused one, a penalty with its reason, a warning, a
// disqualification on two taps, the list of what was done, and a racer's stop button.
// Screenshots go to build/snimky/ for a person to look at.
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { mkdirSync } from 'node:fs';
import path from 'node:path';

import { spustProhlizec } from '../../podpora/prohlizec.mjs';
import { Ridic } from '../../podpora/ridic.mjs';

const RIDIC = process.env.VORLENTA_RIDIC;
const SNIMKY = process.env.VORLENTA_SNIMKY;
const TELEFON = { width: 360, height: 740 };
const CEKANI = 5000;

let ridic;
let prohlizec;
let kontext;
let chyby;
let adresa;

before(async () => {
  assert.ok(RIDIC, 'VORLENTA_RIDIC: the race driver');
  mkdirSync(SNIMKY, { recursive: true });
  ridic = new Ridic(RIDIC);
  adresa = `http://127.0.0.1:${(await ridic.dalsiRadek()).match(/^port (\d+)$/)[1]}`;
  // A refusal of the race is the page's answer (409), not a fault of the page.
  prohlizec = await spustProhlizec({ viewport: TELEFON, prominout: (text) => text.includes('409') });
  ({ kontext, chyby } = prohlizec);
  await ridic.rozjed();
});

after(async () => {
  await prohlizec?.zavri();
  ridic?.konec();
});

async function zprava(stranka, text) {
  const z = stranka.locator('#zprava');
  await z.filter({ hasText: text }).waitFor({ timeout: CEKANI });
  return z.getAttribute('data-provedeno');
}

test('ředitel na telefonu jednou rukou, a STOP jezdce', async () => {
  const s = await kontext.newPage();
  await s.goto(`${adresa}/reditel?kod=Reditel2024`);
  assert.equal(new URL(s.url()).search, '', 'the code stays in no address bar');
  await s.locator('#zavod').waitFor({ timeout: CEKANI });
  await s.locator('li[data-kanal="4"]').waitFor({ timeout: CEKANI });
  assert.equal(await s.locator('#kdo').textContent(), 'Tablet 1');
  await s.screenshot({ path: path.join(SNIMKY, 'reditel-360-zavod.png') });

  // The big button within the thumb's reach: the track call, then the race goes on.
  const velke = s.locator('#preruseni');
  const box = await velke.boundingBox();
  assert.ok(box.y + box.height > TELEFON.height - 20 && box.width > 300, JSON.stringify(box));
  await velke.click();
  await velke.filter({ hasText: 'ZÁVOD POKRAČUJE' }).waitFor({ timeout: CEKANI });
  assert.match(await ridic.prikaz('stav'), /^prerusen 1 /);
  await s.screenshot({ path: path.join(SNIMKY, 'reditel-360-preruseni.png') });
  await velke.click();
  await velke.filter({ hasText: 'PŘERUŠIT ZÁVOD' }).waitFor({ timeout: CEKANI });

  // A correction, and one the race refuses: its reason is the answer on the phone.
  await s.locator('li[data-kanal="3"] .pridat').click();
  assert.equal(await zprava(s, 'Kolo navíc'), 'true');
  await s.locator('li[data-kanal="4"] .odebrat').click();
  await zprava(s, 'Kolo odebráno');
  await s.locator('li[data-kanal="4"] .odebrat').click();
  await s.locator('#zprava[data-provedeno="false"]', { hasText: 'Cyril Dlouhý' })
    .waitFor({ timeout: CEKANI });
  await s.screenshot({ path: path.join(SNIMKY, 'reditel-360-odmitnuti.png') });
  assert.match(await ridic.prikaz('stav'), /kola 1,1,2,0 /);

  // A penalty with a reason picked by a tap, and a warning.
  await s.locator('li[data-kanal="2"] .otevrit-trest').click();
  await s.locator('li[data-kanal="2"] .duvody button', { hasText: 'Zkrácená trať' }).click();
  await s.screenshot({ path: path.join(SNIMKY, 'reditel-360-penalizace.png') });
  await s.locator('li[data-kanal="2"] .trest-5').click();
  assert.equal(await zprava(s, 'Penalizace 5 s'), 'true');
  await s.locator('li[data-kanal="2"] .penalizace-jezdce', { hasText: '+5 s' })
    .waitFor({ timeout: CEKANI });
  await s.locator('li[data-kanal="1"] .otevrit-trest').click();
  await s.locator('li[data-kanal="1"] #duvod').fill('Tlačení v zatáčce');
  await s.locator('li[data-kanal="1"] .varovani').click();
  assert.equal(await zprava(s, 'Varování'), 'true');

  // A disqualification takes two taps, and comes at the racer's next crossing.
  await s.locator('li[data-kanal="1"] .diskvalifikace').click();
  await s.locator('li[data-kanal="1"] .potvrdit').click();
  assert.equal(await zprava(s, 'příštím průjezdu'), 'true');
  await ridic.prikaz('projed 1 14000');
  assert.match(await ridic.prikaz('stav'), /dsq 1,0,0,0$/);
  await s.locator('li[data-kanal="1"] .navrat').waitFor({ timeout: CEKANI });
  await s.locator('#denik li').nth(7).waitFor({ timeout: CEKANI });
  await s.screenshot({ path: path.join(SNIMKY, 'reditel-360-seznam.png'), fullPage: true });
  const sirka = await s.evaluate(() => document.documentElement.scrollWidth);
  assert.ok(sirka <= TELEFON.width, `the page is ${sirka} px wide`);

  // Racer 2's stop button, from the link the director hands over.
  const token = await ridic.prikaz('token 2');
  const j = await kontext.newPage();
  await j.goto(`${adresa}/jezdec/2?stop=${token}`);
  await j.locator('#stop').waitFor({ timeout: CEKANI });
  await j.locator('#stop').click();
  await j.locator('#stop-zprava', { hasText: 'Přerušení závodu' }).waitFor({ timeout: CEKANI });
  assert.match(await ridic.prikaz('stav'), /^prerusen 1 /);
  await j.screenshot({ path: path.join(SNIMKY, 'jezdec-360-stop.png') });
  await s.locator('#denik li', { hasText: 'Jezdec 2: Eva Černá' }).waitFor({ timeout: CEKANI });
  // A racer's page without the link has no stop button.
  const bez = await kontext.newPage();
  await bez.goto(`${adresa}/jezdec/3`);
  await bez.locator('#jezdec').waitFor({ timeout: CEKANI });
  assert.equal(await bez.locator('#stop').isVisible(), false);
  assert.deepEqual(chyby, []);
});

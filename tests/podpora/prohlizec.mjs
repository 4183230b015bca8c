// What the browser tests share: the distribution's Chromium, headless, driven by playwright-core
// (no browser download), in a profile of its own that goes with it, collecting the pages' errors.
import { mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import path from 'node:path';

let chromium;
try {
  ({ chromium } = await import('playwright-core'));
} catch {
  throw new Error('Chybí playwright-core: spusťte scripts/install-deps.sh (npm ci).');
}

// A browser with one context. `chyby` (the caller's array or a new one) gathers the pages' script errors and console errors but
// those `prominout` forgives (a test that stops a server on purpose sees its refused attempts).
export async function spustProhlizec({ viewport, profil, chyby = [], prominout = () => false } = {}) {
  const vlastniProfil = !profil;
  const slozka = profil ?? mkdtempSync(path.join(tmpdir(), 'vorlenta-chromium-'));
  const kontext = await chromium.launchPersistentContext(slozka, {
    executablePath: '/usr/bin/chromium',
    headless: true,
    viewport,
    args: ['--headless', '--no-sandbox', '--disable-gpu', '--disable-quic', '--no-first-run',
      '--disable-background-networking', '--disable-component-update', '--disable-sync'],
  });
  kontext.on('weberror', (e) => chyby.push(e.error().message));
  kontext.on('console', (zprava) => {
    if (zprava.type() === 'error' && !prominout(zprava.text())) {
      chyby.push(zprava.text());
    }
  });
  return {
    kontext,
    chyby,
    async zavri() {
      await kontext.close();
      if (vlastniProfil) {
        rmSync(slozka, { recursive: true, force: true });
      }
    },
  };
}

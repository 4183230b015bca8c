// The race on a message broker as a club runs it at an event with two tracks: Debian's mosquitto
// on 127.0.0.1 with a configuration of the test's own (the programs' listener with a password,
// a WebSocket listener that lets anyone read vorlenta/#), the screen's pages as the program
// writes them on a static web server, two
// unattended programs (vorlenta-bezobsluhy, the real main window) each on a simulated track
// unit of its own, publishing as "Dráha A" and "Dráha B". The screen of every track in headless
// Chromium, a subscriber on track A's laps with a session the broker keeps, the broker stopped
// for 10 s in the middle of the race, and at the end the laps the subscriber got against the
// race log player's --kola. Screenshots go to build/snimky/ for a person to look at.
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync, spawn } from 'node:child_process';
import { mkdirSync, readdirSync, rmSync, writeFileSync, readFileSync } from 'node:fs';
import http from 'node:http';
import net from 'node:net';
import os from 'node:os';
import path from 'node:path';
import readline from 'node:readline';

import { spustProhlizec } from '../../podpora/prohlizec.mjs';

const PROSTREDI = process.env;
const SNIMKY = PROSTREDI.VORLENTA_SNIMKY;
const BEH = PROSTREDI.VORLENTA_BEH;
const UZIVATEL = 'trat';
const HESLO = 'heslo-trati-42';
const TV = { width: 1920, height: 1080 };
const TELEFON = { width: 390, height: 844 };

const cekej = (ms) => new Promise((hotovo) => { setTimeout(hotovo, ms); });

// Waits until `podminka()` holds, for at most `limit` ms.
async function dokud(podminka, limit, co) {
  const konec = Date.now() + limit;
  while (!(await podminka())) {
    if (Date.now() > konec) {
      throw new Error(`Nedočkal jsem se: ${co}`);
    }
    await cekej(100);
  }
}

function volnyPort() {
  return new Promise((hotovo) => {
    const server = net.createServer();
    server.listen(0, '127.0.0.1', () => {
      const { port } = server.address();
      server.close(() => hotovo(port));
    });
  });
}

function prijimaSpojeni(port) {
  return new Promise((hotovo) => {
    const soket = net.connect(port, '127.0.0.1');
    soket.on('connect', () => { soket.destroy(); hotovo(true); });
    soket.on('error', () => hotovo(false));
  });
}

const procesy = [];
function spust(program, argumenty, volby = {}) {
  const proces = spawn(program, argumenty, { stdio: ['ignore', 'pipe', 'pipe'], ...volby });
  proces.vystup = '';
  proces.stdout.on('data', (d) => { proces.vystup += d; });
  proces.stderr.on('data', (d) => { proces.vystup += d; });
  procesy.push(proces);
  return proces;
}

function ukonci(proces) {
  if (proces.exitCode !== null || proces.signalCode !== null) {
    return Promise.resolve();
  }
  return new Promise((hotovo) => {
    proces.once('exit', hotovo);
    proces.kill('SIGTERM');
  });
}

// A static web server of the folder, as any web server serves the screen's pages.
const TYPY = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.css': 'text/css; charset=utf-8',
  '.svg': 'image/svg+xml',
  '.md': 'text/plain; charset=utf-8',
};
function statickyServer(slozka) {
  return new Promise((hotovo) => {
    const server = http.createServer((pozadavek, odpoved) => {
      const soubor = path.basename(new URL(pozadavek.url, 'http://x').pathname) || 'index.html';
      try {
        const obsah = readFileSync(path.join(slozka, soubor));
        odpoved.writeHead(200, { 'Content-Type': TYPY[path.extname(soubor)] ?? 'application/octet-stream' });
        odpoved.end(obsah);
      } catch {
        odpoved.writeHead(404);
        odpoved.end();
      }
    });
    server.listen(0, '127.0.0.1', () => hotovo(server));
  });
}

// The broker as the README configures it, on ports and in a folder of the test's own.
class Broker {
  constructor(slozka) {
    this.slozka = slozka;
    this.konfigurace = path.join(slozka, 'mosquitto.conf');
    const hesla = path.join(slozka, 'hesla');
    const acl = path.join(slozka, 'acl');
    execFileSync('mosquitto_passwd', ['-c', '-b', hesla, UZIVATEL, HESLO]);
    writeFileSync(acl, 'topic read vorlenta/#\n');
    this.hesla = hesla;
    this.acl = acl;
  }

  async pripravPorty() {
    this.port = await volnyPort();
    this.portWeb = await volnyPort();
    // Started as root, mosquitto would become the user "mosquitto", who may not read here.
    const uzivatel = process.getuid() === 0 ? `user ${os.userInfo().username}\n` : '';
    writeFileSync(this.konfigurace, `${uzivatel}per_listener_settings true
persistence true
persistence_location ${this.slozka}/
max_queued_messages 100000
log_dest stderr
log_type error

listener ${this.port} 127.0.0.1
password_file ${this.hesla}

listener ${this.portWeb} 127.0.0.1
protocol websockets
allow_anonymous true
acl_file ${this.acl}
`);
  }

  async spust() {
    this.proces = spust('mosquitto', ['-c', this.konfigurace]);
    await dokud(() => prijimaSpojeni(this.port), 10000, 'broker přijímá spojení');
  }

  zastav() {
    return ukonci(this.proces);
  }
}

// One track: a simulated unit and the unattended program with settings and remembered options
// of its own, publishing to the broker as `trat`.
class Trat {
  constructor(nazev, slozka, jmena) {
    this.nazev = nazev;
    this.slozka = slozka;
    this.jmena = jmena;
  }

  pripravNastaveni(port) {
    rmSync(this.slozka, { recursive: true, force: true });
    mkdirSync(path.join(this.slozka, 'config', 'Tamerix'), { recursive: true });
    mkdirSync(path.join(this.slozka, 'data'), { recursive: true });
    const ini = path.join(this.slozka, 'nastaveni.ini');
    this.trat = path.join(this.slozka, 'trat');
    execFileSync(PROSTREDI.VORLENTA_SIMULATOR, ['--demo-nastaveni', ini, '--odkaz', this.trat]);
    // The settings file is in Windows-1250; the names here are in its Latin-1 part.
    let text = readFileSync(ini, 'latin1').replace(/^PocetKol=.*\r$/m, 'PocetKol=1000\r');
    this.jmena?.forEach((jmeno, i) => {
      text = text.replace(new RegExp(`^Zavodnik${i + 1}=.*\\r$`, 'm'), `Zavodnik${i + 1}=${jmeno}\r`);
    });
    writeFileSync(ini, text, 'latin1');
    writeFileSync(path.join(this.slozka, 'config', 'Tamerix', 'vorlenta-bezobsluhy.conf'),
      `[Setting]\niniFilePath="${ini}"\n\n[Moznosti]\nVysilani\\zapnuto=true\n`
      + `Vysilani\\adresa=127.0.0.1\nVysilani\\port=${port}\nVysilani\\trat=${this.nazev}\n`
      + `Vysilani\\uzivatel=${UZIVATEL}\nVysilani\\heslo=${HESLO}\n`);
  }

  async spust(semeno) {
    this.simulator = spust(PROSTREDI.VORLENTA_SIMULATOR, ['--odkaz', this.trat, '--auta', '4',
      '--kolo', '2000', '--rozptyl', '300', '--vyjeti', '0', '--nadrz', '0', '--semeno', `${semeno}`]);
    await dokud(() => {
      try {
        return readdirSync(this.slozka).includes('trat');
      } catch {
        return false;
      }
    }, 10000, `linka simulátoru ${this.nazev}`);
    this.program = spust(PROSTREDI.VORLENTA_BEZOBSLUHY, [], {
      cwd: this.slozka,
      env: {
        ...PROSTREDI,
        QT_QPA_PLATFORM: 'offscreen',
        XDG_CONFIG_HOME: path.join(this.slozka, 'config'),
        XDG_DATA_HOME: path.join(this.slozka, 'data'),
      },
    });
  }

  zaznam() {
    const slozka = path.join(this.slozka, 'data', 'Tamerix', 'vorlenta', 'zavody');
    const zaznamy = readdirSync(slozka).filter((f) => f.endsWith('.jsonl')).sort();
    return path.join(slozka, zaznamy[zaznamy.length - 1]);
  }
}

// mosquitto_sub on track A's laps with QoS 1 and a session the broker keeps across its restart.
class Odberatel {
  constructor(port) {
    this.zpravy = [];
    this.odberu = 0;
    this.proces = spust('stdbuf', ['-oL', 'mosquitto_sub', '-h', '127.0.0.1', '-p', `${port}`,
      '-t', 'vorlenta/Dráha A/kola', '-q', '1', '-c', '-i', 'odberatel-kol', '-u', UZIVATEL,
      '-P', HESLO, '-d']);
    readline.createInterface({ input: this.proces.stdout }).on('line', (radek) => {
      if (radek.startsWith('{')) {
        this.zpravy.push(JSON.parse(radek));
      } else if (radek.includes('received SUBACK')) {
        this.odberu += 1;
      }
    });
  }
}

// A lap message as the player's line; a message sent again (QoS 1 delivers at least once)
// carries a number already seen and is left out, and counted.
function kolaOdberatele(zpravy) {
  const radky = [];
  let posledni = 0;
  let opakovanych = 0;
  for (const z of zpravy) {
    if (z.zprava <= posledni) {
      opakovanych += 1;
      continue;
    }
    posledni = z.zprava;
    const nebo = (h) => (h === null ? '...' : `${h}`);
    const konec = 'oprava' in z ? `oprava\t${z.oprava > 0 ? '+1' : '-1'}` : `${nebo(z.cas_ms)}\t${nebo(z.kmh)}`;
    radky.push(`${z.kanal}\t${z.jmeno}\t${z.kolo}\t${konec}`);
  }
  return { radky, opakovanych };
}

const TRAT_A = ['Jiří Novák', 'Kateřina Dvořáková', 'Tomáš Černý', 'Lucie Procházková'];
const TRAT_B = ['Pavel Malý', 'Jana Horáková', 'Karel Veselý', 'Eva Králová'];

let broker;
let web;
let trate;
let odberatel;
let prohlizec;
let kontext;
let adresa;
const chyby = [];

before(async () => {
  for (const promenna of ['VORLENTA_PROGRAM', 'VORLENTA_BEZOBSLUHY', 'VORLENTA_SIMULATOR',
    'VORLENTA_PREHRAVAC', 'VORLENTA_SNIMKY', 'VORLENTA_BEH']) {
    assert.ok(PROSTREDI[promenna], promenna);
  }
  mkdirSync(SNIMKY, { recursive: true });
  rmSync(BEH, { recursive: true, force: true });
  const stranky = path.join(BEH, 'stranky');
  mkdirSync(path.join(BEH, 'broker'), { recursive: true });
  // The program writes the screen's pages, and the broker serves them.
  execFileSync(PROSTREDI.VORLENTA_PROGRAM, ['--stranky-obrazovky', stranky],
    { env: { ...PROSTREDI, QT_QPA_PLATFORM: 'offscreen' } });
  web = await statickyServer(stranky);
  broker = new Broker(path.join(BEH, 'broker'));
  await broker.pripravPorty();
  await broker.spust();
  odberatel = new Odberatel(broker.port);
  await dokud(() => odberatel.odberu >= 1, 10000, 'odběr kol');
  trate = [new Trat('Dráha A', path.join(BEH, 'a')), new Trat('Dráha B', path.join(BEH, 'b'), TRAT_B)];
  for (const [i, t] of trate.entries()) {
    t.pripravNastaveni(broker.port);
    await t.spust(i + 1);
  }
  adresa = `http://127.0.0.1:${web.address().port}/index.html?broker=ws://127.0.0.1:${broker.portWeb}`;
  // While the broker is away the browser says each refused attempt of the page's client.
  prohlizec = await spustProhlizec({
    viewport: TV,
    profil: path.join(BEH, 'chromium'),
    chyby,
    prominout: (text) => /^WebSocket connection to .* failed/.test(text),
  });
  ({ kontext } = prohlizec);
});

after(async () => {
  // What the programs said, for a failed run.
  for (const t of trate ?? []) {
    console.log(`--- ${t.nazev}:\n${t.program?.vystup.slice(-3000)}`);
  }
  await prohlizec?.zavri();
  web?.close();
  for (const proces of procesy.reverse()) {
    await ukonci(proces);
  }
});

async function stranka(dotaz, velikost) {
  const p = await kontext.newPage();
  await p.setViewportSize(velikost);
  await p.goto(`${adresa}${dotaz}`);
  return p;
}

function jmenaTrati(p, nazev) {
  return p.locator(`.trat[data-trat="${nazev}"] .jmeno`).allTextContents();
}

// Both tracks' boards, each with its laps going up.
async function obeTrateJedou(p) {
  await p.waitForFunction(() => {
    const trate = document.querySelectorAll('.trat');
    return trate.length === 2 && [...trate].every((t) => t.querySelectorAll('.zavodnici li').length === 4
      && t.querySelector('.stav').dataset.stav === 'bezi');
  }, null, { timeout: 30000 });
}

test('obrazovka všech tratí, broker na 10 s pryč, kola odběratele jako v záznamu',
  { timeout: 180000 }, async () => {
    const tv = await stranka('', TV);
    await obeTrateJedou(tv);
    assert.deepEqual(await tv.locator('.nazev-trati').allTextContents(), ['Dráha A', 'Dráha B']);
    assert.deepEqual((await jmenaTrati(tv, 'Dráha A')).sort(), [...TRAT_A].sort());
    assert.deepEqual((await jmenaTrati(tv, 'Dráha B')).sort(), [...TRAT_B].sort());
    await cekej(6000);
    await tv.screenshot({ path: path.join(SNIMKY, 'vysilani-dve-trate.png'), animations: 'disabled' });
    const telefon = await stranka('&trat=Dráha B', TELEFON);
    await telefon.waitForFunction(() => document.querySelectorAll('.trat .zavodnici li').length === 4);
    assert.deepEqual(await telefon.locator('.nazev-trati').allTextContents(), ['Dráha B']);
    await telefon.screenshot({ path: path.join(SNIMKY, 'vysilani-telefon.png'), animations: 'disabled' });

    // The broker goes for 10 s; the races go on, and so does the page once it is back.
    const pred = odberatel.zpravy.length;
    await broker.zastav();
    await tv.waitForFunction(() => !document.getElementById('spojeni').hidden, null, { timeout: 10000 });
    await cekej(10000);
    await broker.spust();
    await dokud(() => odberatel.odberu >= 2, 15000, 'odběratel znovu připojen');
    await dokud(() => odberatel.zpravy.length > pred + 8, 20000, 'kola po návratu brokeru');
    await tv.waitForFunction(() => document.getElementById('spojeni').hidden, null, { timeout: 15000 });
    await cekej(4000);
    await tv.screenshot({ path: path.join(SNIMKY, 'vysilani-po-vypadku.png'), animations: 'disabled' });

    // Track A's unit stops: no more crossings; its program sends what it has.
    await ukonci(trate[0].simulator);
    await cekej(3000);
    const kola = execFileSync(PROSTREDI.VORLENTA_PREHRAVAC, [trate[0].zaznam(), '--kola'])
      .toString().trimEnd().split('\n');
    await dokud(() => kolaOdberatele(odberatel.zpravy).radky.length >= kola.length, 15000,
      `všech ${kola.length} kol u odběratele`);
    const { radky, opakovanych } = kolaOdberatele(odberatel.zpravy);
    console.log(`Kol v záznamu: ${kola.length}, u odběratele: ${radky.length}, poslaných znovu: ${opakovanych}`);
    assert.ok(kola.length >= 30, `${kola.length} kol`);
    assert.deepEqual(radky, kola);
    assert.deepEqual(chyby, []);
  });

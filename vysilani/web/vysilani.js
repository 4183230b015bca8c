// The screen of every track: the race state of each track of the event as its program sends it
// to the broker (vorlenta/<track>/stav, retained), through the broker's WebSocket listener, each
// as the live board of the phones. ?broker=ws://HOST:PORT names the listener (by default port
// 9001 of the host that serves the page, wss:// for a page over https); ?trat=NAME (given more
// than once, or names separated by commas) shows only those tracks, in that order.
import mqtt from './mqtt.esm.js';
import { radekTabule, ukazHlavicku } from './zive.js';

const parametry = new URLSearchParams(window.location.search);

function adresaBrokeru() {
  const zadana = parametry.get('broker');
  if (zadana) {
    return zadana;
  }
  const sifrovane = window.location.protocol === 'https:';
  return `${sifrovane ? 'wss' : 'ws'}://${window.location.hostname || '127.0.0.1'}:9001`;
}

// A track name is one topic level: no separator, no wildcard.
function platnyNazev(nazev) {
  return nazev.length > 0 && !/[/+#]/.test(nazev);
}

const vybrane = parametry.getAll('trat').flatMap((t) => t.split(','))
  .map((t) => t.trim()).filter(platnyNazev);
const temata = (vybrane.length > 0 ? vybrane : ['+'])
  .flatMap((t) => [`vorlenta/${t}/stav`, `vorlenta/${t}/pripojeni`]);

const trate = new Map();
const seznamTrati = document.getElementById('trate');

function poradiTrati(a, b) {
  if (vybrane.length > 0) {
    return vybrane.indexOf(a) - vybrane.indexOf(b);
  }
  return a.localeCompare(b, 'cs');
}

// The board of a track, made when the track first sends something, in the order of the tracks.
function trat(nazev) {
  if (trate.has(nazev)) {
    return trate.get(nazev);
  }
  const prvek = document.getElementById('sablona-trati').content.firstElementChild.cloneNode(true);
  prvek.dataset.trat = nazev;
  prvek.querySelector('.nazev-trati').textContent = nazev;
  const novy = { prvek, videnaKola: new Map() };
  trate.set(nazev, novy);
  const nazvy = [...trate.keys()].sort(poradiTrati);
  const dalsi = nazvy[nazvy.indexOf(nazev) + 1];
  seznamTrati.insertBefore(prvek, dalsi ? trate.get(dalsi).prvek : null);
  const sloupce = trate.size <= 3 ? trate.size : Math.ceil(trate.size / 2);
  document.documentElement.style.setProperty('--sloupce', `${sloupce}`);
  document.getElementById('zadna').hidden = true;
  return novy;
}

function ukazStav(t, stav) {
  const p = t.prvek;
  ukazHlavicku(stav, (cast) => p.querySelector(`[data-cast="${cast}"]`));
  p.querySelector('.zavodnici').replaceChildren(
    ...stav.zavodnici.map((z) => radekTabule(z, t.videnaKola, null)));
  p.querySelector('.zadni').hidden = stav.zavodnici.length > 0;
}

function ukazPripojeni(t, pripojeni) {
  t.prvek.classList.toggle('bez-programu', !pripojeni.pripojeno);
  t.prvek.querySelector('.odpojeno').hidden = pripojeni.pripojeno;
}

const spojeni = document.getElementById('spojeni');
function ukazSpojeni(text) {
  spojeni.hidden = text === null;
  if (text !== null) {
    spojeni.textContent = text;
  }
}

const dekoder = new TextDecoder();
const klient = mqtt.connect(adresaBrokeru(), {
  protocolVersion: 4,
  clean: true,
  reconnectPeriod: 3000,
  connectTimeout: 10000,
});
klient.on('connect', () => {
  ukazSpojeni(null);
  klient.subscribe(temata, { qos: 0 });
  window.setTimeout(() => {
    document.getElementById('zadna').hidden = trate.size > 0;
  }, 2000);
});
klient.on('offline', () => ukazSpojeni('Spojení s brokerem se ztratilo, připojuji znovu …'));
klient.on('error', () => ukazSpojeni('Broker nepřijal spojení, zkouším to znovu …'));
klient.on('message', (tema, obsah) => {
  const [, nazev, druh] = tema.split('/');
  let zprava;
  try {
    zprava = JSON.parse(dekoder.decode(obsah));
  } catch {
    return;
  }
  if (druh === 'stav') {
    ukazStav(trat(nazev), zprava);
  } else if (druh === 'pripojeni') {
    ukazPripojeni(trat(nazev), zprava);
  }
});

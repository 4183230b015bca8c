// One racer's view: a big last lap, the difference to their best, the position and the gaps
// to the cars ahead and behind; on a tap, the phone speaks each new lap time.
import {
  casKola, mezera, podleNejlepsihoKola, poKolech, rozdilCasu, sledujZavod, tridaDrahy,
  ukazHlavicku, ukazSpojeni,
} from '/zdroje/zive.js';

const kanal = Number(window.location.pathname.split('/').pop());
const tlacitkoHlasu = document.getElementById('hlas');
let hlasZapnut = false;
let videnaKola = null;

function nastav(id, text) {
  document.getElementById(id).textContent = text;
}

function rozdilNaNejlepsi(z) {
  if (z.posledni_ms === null || z.nejlepsi_ms === null) {
    return '';
  }
  if (z.posledni_ms === z.nejlepsi_ms) {
    return z.nejlepsi_zavodu ? 'Nejlepší kolo závodu!' : 'Osobní nejlepší kolo!';
  }
  return `${rozdilCasu(z.posledni_ms - z.nejlepsi_ms)} na nejlepší kolo`;
}

// The gap to the car ahead (smer -1) or behind (+1), as this racer's time against theirs:
// "+0,100" behind the car ahead, "−0,600" ahead of the car behind; in a qualifying or a
// practice, the difference of their best laps.
function soused(stav, i, smer) {
  const s = stav.zavodnici[i + smer];
  if (!s || s.diskvalifikovan || s.poradi === 0) {
    return '–';
  }
  return `${mezera(s, stav.zavodnici[i], podleNejlepsihoKola(stav))} (${s.jmeno})`;
}

function rekni(z) {
  if (!hlasZapnut || z.posledni_ms === null || !window.speechSynthesis) {
    return;
  }
  const veta = new SpeechSynthesisUtterance(casKola(z.posledni_ms));
  veta.lang = 'cs-CZ';
  window.speechSynthesis.cancel();
  window.speechSynthesis.speak(veta);
}

function ukaz(stav) {
  ukazHlavicku(stav);
  const i = stav.zavodnici.findIndex((z) => z.kanal === kanal);
  const z = stav.zavodnici[i];
  document.getElementById('jezdec').hidden = !z;
  document.getElementById('nikdo').hidden = Boolean(z);
  if (!z) {
    return;
  }
  document.title = `${z.jmeno} – Živé výsledky`;
  document.getElementById('pruh').className = `pruh ${tridaDrahy(kanal)}`;
  nastav('jmeno', z.jmeno);
  // The photo and the colour the club's roster gives the racer.
  const fotka = document.getElementById('fotka');
  fotka.hidden = !z.fotka;
  if (z.fotka && fotka.getAttribute('src') !== z.fotka) {
    fotka.src = z.fotka;
  }
  document.getElementById('jmeno').style.setProperty('--barva-zavodnika', z.barva || 'transparent');
  nastav('posledni', casKola(z.posledni_ms));
  const posledni = document.getElementById('posledni');
  // A lap of a minute or more has more digits: smaller, so that it fits a narrow phone.
  posledni.className = casKola(z.posledni_ms).length > 6 ? 'velky-cas dlouhy' : 'velky-cas';
  if (z.posledni_ms !== null && z.posledni_ms === z.nejlepsi_ms) {
    posledni.classList.add(z.nejlepsi_zavodu ? 'nej-zavodu' : 'nej-jezdce');
  }
  nastav('rozdil', rozdilNaNejlepsi(z));
  nastav('poradi', z.diskvalifikovan ? 'diskv.' : (z.poradi > 0 ? `${z.poradi}.` : '–'));
  nastav('pocet-kol', stav.zavod.typ === 'na_kola' && stav.zavod.kol > 0
    ? `${z.kola}/${stav.zavod.kol}` : `${z.kola}`);
  nastav('nejlepsi', casKola(z.nejlepsi_ms));
  nastav('kmh', z.kmh === null ? '–' : `${z.kmh} km/h`);
  nastav('pred', soused(stav, i, -1));
  nastav('za', soused(stav, i, 1));
  nastav('v-cili', z.v_cili ? `V cíli ${poKolech(z.kola)}` : '');
  if (videnaKola !== null && z.kola > videnaKola) {
    rekni(z);
  }
  videnaKola = z.kola;
}

tlacitkoHlasu.hidden = !window.speechSynthesis;
tlacitkoHlasu.addEventListener('click', () => {
  hlasZapnut = !hlasZapnut;
  tlacitkoHlasu.textContent = hlasZapnut ? 'Nehlásit časy kol' : 'Hlásit časy kol';
  tlacitkoHlasu.setAttribute('aria-pressed', String(hlasZapnut));
});
// The stop button, where the race director gave this racer its link ("?stop=..."): kept for
// this tab, so that a reload keeps it; shown while the director allows it.
const KLIC_STOPU = `vorlenta-stop-${kanal}`;
const tokenStopu = new URLSearchParams(window.location.search).get('stop')
  || window.sessionStorage.getItem(KLIC_STOPU);
const tlacitkoStopu = document.getElementById('stop');

function zpravaStopu(text) {
  const z = document.getElementById('stop-zprava');
  z.textContent = text;
  z.hidden = !text;
}

async function overStop() {
  const odpoved = await fetch(`/jezdec/${kanal}/stop?token=${encodeURIComponent(tokenStopu)}`,
    { cache: 'no-store' }).catch(() => null);
  tlacitkoStopu.hidden = !odpoved || odpoved.status !== 200;
}

if (tokenStopu) {
  window.sessionStorage.setItem(KLIC_STOPU, tokenStopu);
  overStop();
  setInterval(overStop, 10000);
  tlacitkoStopu.addEventListener('click', async () => {
    const odpoved = await fetch(`/jezdec/${kanal}/stop`, {
      method: 'POST',
      headers: { 'Content-Type': 'application/json' },
      body: JSON.stringify({ token: tokenStopu }),
    }).catch(() => null);
    const vysledek = odpoved ? await odpoved.json().catch(() => null) : null;
    zpravaStopu(vysledek ? vysledek.zprava : 'Spojení s počítačem se ztratilo.');
    setTimeout(() => zpravaStopu(''), 5000);
  });
}

sledujZavod(ukaz, ukazSpojeni);

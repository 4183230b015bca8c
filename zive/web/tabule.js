// The live board for a phone held upright (and a TV): every racer in order, updated by itself.
import {
  casKola, prvek, sledujZavod, tridaDrahy, ukazHlavicku, ukazSpojeni, ztrata,
} from '/zdroje/zive.js';

const seznam = document.getElementById('zavodnici');
const videnaKola = new Map();

function bunka(trida, popis, text) {
  const b = prvek('span', `bunka ${trida}`);
  b.append(prvek('span', 'popis', popis), prvek('span', 'hodnota', text));
  return b;
}

function radek(z) {
  const r = prvek('li', `radek ${tridaDrahy(z.kanal)}`);
  r.dataset.kanal = z.kanal;
  if (z.diskvalifikovan) {
    r.classList.add('diskvalifikovan');
  }
  if (z.v_cili) {
    r.classList.add('v-cili');
  }
  const odkaz = prvek('a', 'odkaz');
  odkaz.href = `/jezdec/${z.kanal}`;
  const jmeno = prvek('span', 'jmeno', z.jmeno);
  // The racer's own colour from the club's roster, beside the lane's.
  if (z.barva) {
    jmeno.classList.add('s-barvou');
    jmeno.style.setProperty('--barva-zavodnika', z.barva);
  }
  odkaz.append(
    prvek('span', 'poradi', z.poradi > 0 ? `${z.poradi}` : '–'),
    prvek('span', 'pruh'),
    jmeno,
    bunka('kola', 'Kola', `${z.kola}`),
    bunka('posledni', 'Poslední', casKola(z.posledni_ms)),
    bunka('nejlepsi', 'Nejlepší', casKola(z.nejlepsi_ms)),
    prvek('span', 'ztrata', ztrata(z)),
  );
  const posledni = odkaz.querySelector('.posledni');
  if (z.posledni_ms !== null && z.posledni_ms === z.nejlepsi_ms) {
    posledni.classList.add(z.nejlepsi_zavodu ? 'nej-zavodu' : 'nej-jezdce');
  }
  if (z.nejlepsi_zavodu) {
    odkaz.querySelector('.nejlepsi').classList.add('nej-zavodu');
  }
  if (z.v_cili) {
    odkaz.querySelector('.jmeno').append(prvek('span', 'znacka-cil', 'cíl'));
  }
  // A racer's new lap lights the row up for a moment.
  if (videnaKola.has(z.kanal) && videnaKola.get(z.kanal) < z.kola) {
    r.classList.add('nove-kolo');
  }
  videnaKola.set(z.kanal, z.kola);
  r.append(odkaz);
  return r;
}

function ukaz(stav) {
  ukazHlavicku(stav);
  seznam.replaceChildren(...stav.zavodnici.map(radek));
  document.getElementById('zadni').hidden = stav.zavodnici.length > 0;
  document.getElementById('vysledky').hidden = stav.zavod.stav !== 'skoncil';
}

sledujZavod(ukaz, ukazSpojeni);

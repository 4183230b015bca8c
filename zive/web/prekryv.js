// The overlay for a streamed race: a compact board on a transparent page.
import {
  casKola, prvek, sledujZavod, tridaDrahy, ukazHlavicku, ukazSpojeni, ztrata,
} from '/zdroje/zive.js';

const seznam = document.getElementById('zavodnici');

function radek(z) {
  const r = prvek('li', `radek ${tridaDrahy(z.kanal)}`);
  if (z.diskvalifikovan) {
    r.classList.add('diskvalifikovan');
  }
  const posledni = prvek('span', 'posledni', casKola(z.posledni_ms));
  if (z.posledni_ms !== null && z.posledni_ms === z.nejlepsi_ms) {
    posledni.classList.add(z.nejlepsi_zavodu ? 'nej-zavodu' : 'nej-jezdce');
  }
  r.append(
    prvek('span', 'poradi', z.poradi > 0 ? `${z.poradi}` : '–'),
    prvek('span', 'pruh'),
    prvek('span', 'jmeno', z.jmeno),
    prvek('span', 'kola', `${z.kola}`),
    posledni,
    prvek('span', 'ztrata', ztrata(z)),
  );
  return r;
}

sledujZavod((stav) => {
  ukazHlavicku(stav);
  seznam.replaceChildren(...stav.zavodnici.map(radek));
}, ukazSpojeni);

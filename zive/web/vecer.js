// The club evening on the live board: the heat this race is, the next heat with its racers by
// channel and the round's ranking, from the field "vecer" of the state; hidden outside an
// evening.
import { prvek, tridaDrahy } from '/zdroje/zive.js';

function nazevRozjizdky(r) {
  if (!r) {
    return '';
  }
  const heat = r.finale ? `Finále ${r.finale}` : `Rozjížďka ${r.rozjizdka}`;
  return `Runda ${r.runda}, ${heat}`;
}

function pristi(p) {
  const blok = prvek('div', 'vecer-pristi');
  blok.append(prvek('h2', 'vecer-nadpis', `Příští rozjížďka ${p.cislo} ze ${p.celkem}`),
    prvek('p', 'vecer-popis', p.nazev));
  const seznam = prvek('ol', 'vecer-jezdci');
  for (const j of p.jezdci) {
    const radek = prvek('li', `vecer-jezdec ${tridaDrahy(j.kanal)}`);
    radek.append(prvek('span', 'vecer-kanal', `${j.kanal}`), prvek('span', 'pruh'),
      prvek('span', 'vecer-jmeno', j.jmeno));
    seznam.append(radek);
  }
  blok.append(seznam);
  return blok;
}

function poradi(p) {
  const blok = prvek('div', 'vecer-poradi');
  blok.append(prvek('h2', 'vecer-nadpis',
    `Pořadí – ${p.nazev}${p.konecne ? '' : ' (průběžné)'}`));
  const seznam = prvek('ol', 'vecer-tabulka');
  for (const r of p.poradi) {
    const radek = prvek('li', 'vecer-radek');
    radek.append(prvek('span', 'vecer-misto', `${r.poradi}.`),
      prvek('span', 'vecer-jmeno', r.jmeno), prvek('span', 'vecer-hodnota', r.hodnota));
    seznam.append(radek);
  }
  blok.append(seznam);
  return blok;
}

// Fills `koren` (the page's section) from the state.
export function ukazVecer(stav, koren) {
  const v = stav.vecer;
  koren.hidden = !v;
  if (!v) {
    koren.replaceChildren();
    return;
  }
  const hlavicka = prvek('p', 'vecer-hlavicka', v.nazev);
  const bezi = stav.zavod.stav === 'odpocet' || stav.zavod.stav === 'bezi';
  if (v.rozjizdka && bezi) {
    hlavicka.append(prvek('span', 'vecer-bezi', ` · Jede: ${nazevRozjizdky(v.rozjizdka)}`));
  }
  if (v.hotovo) {
    hlavicka.append(prvek('span', 'vecer-bezi', ' · Večer skončil'));
  }
  const casti = [hlavicka];
  // The heat under way is the first one not run yet: the next is known once it has ended.
  const tatoJede = bezi && v.rozjizdka && v.pristi && v.pristi.runda === v.rozjizdka.runda &&
    v.pristi.rozjizdka === v.rozjizdka.rozjizdka;
  if (v.pristi && !tatoJede) {
    casti.push(pristi(v.pristi));
  }
  if (v.poradi_rundy) {
    casti.push(poradi(v.poradi_rundy));
  }
  koren.replaceChildren(...casti);
}

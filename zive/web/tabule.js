// The live board for a phone held upright (and a TV): every racer in order, updated by itself.
import { radekTabule, sledujZavod, ukazHlavicku, ukazSpojeni } from '/zdroje/zive.js';
import { ukazVecer } from '/zdroje/vecer.js';

const seznam = document.getElementById('zavodnici');
const videnaKola = new Map();

function ukaz(stav) {
  ukazHlavicku(stav);
  seznam.replaceChildren(
    ...stav.zavodnici.map((z) => radekTabule(z, videnaKola, `/jezdec/${z.kanal}`)));
  document.getElementById('zadni').hidden = stav.zavodnici.length > 0;
  document.getElementById('vysledky').hidden = stav.zavod.stav !== 'skoncil';
  ukazVecer(stav, document.getElementById('vecer'));
}

sledujZavod(ukaz, ukazSpojeni);

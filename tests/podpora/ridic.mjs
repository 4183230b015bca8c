// A race driver of the browser tests (zive-ridic, reditel-ridic): its commands answered line by
// line, each within a bounded time.
import assert from 'node:assert/strict';
import { spawn } from 'node:child_process';
import readline from 'node:readline';

export class Ridic {
  constructor(program, argumenty = []) {
    this.proces = spawn(program, argumenty, { stdio: ['pipe', 'pipe', 'inherit'] });
    this.radky = [];
    this.cekatele = [];
    readline.createInterface({ input: this.proces.stdout }).on('line', (radek) => {
      const cekatel = this.cekatele.shift();
      if (cekatel) {
        cekatel(radek);
      } else {
        this.radky.push(radek);
      }
    });
  }

  dalsiRadek() {
    if (this.radky.length > 0) {
      return Promise.resolve(this.radky.shift());
    }
    return new Promise((hotovo, chyba) => {
      const limit = setTimeout(() => chyba(new Error('Závod neodpověděl.')), 10000);
      this.cekatele.push((radek) => {
        clearTimeout(limit);
        hotovo(radek);
      });
    });
  }

  // The command's answer after "ok".
  async prikaz(text) {
    this.proces.stdin.write(`${text}\n`);
    const odpoved = await this.dalsiRadek();
    assert.match(odpoved, /^ok( |$)/, `${text}: ${odpoved}`);
    return odpoved.replace(/^ok ?/, '');
  }

  // Every racer's crossings at the given times of the unit's clock, in order of time.
  async projed(prujezdy) {
    for (const [kanal, cas] of prujezdy) {
      await this.prikaz(`projed ${kanal} ${cas}`);
    }
  }

  // The race under way: four racers, the start crossings, one lap each (Eva leads).
  async rozjed() {
    await this.prikaz('zahaj');
    await this.prikaz('start');
    await this.projed([[1, 5000], [2, 5100], [3, 5200], [4, 5300],
      [2, 9600], [1, 9800], [4, 10100], [3, 10400]]);
  }

  konec() {
    this.proces.stdin.end('konec\n');
  }
}

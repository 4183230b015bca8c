/*
 * Turns sound files into the voice's samples and joins, measures and writes them. Loading runs in
 * a fixed order: decode to interleaved floats, mix to mono, resample, trim the ends, and only then
 * round to 16 bits. The resampler is set up for one channel, and the trimming counts its margin at
 * the voice's rate, so both depend on the steps before them.
 */
#include "zvukhlasu.h"

#include <samplerate.h>
#include <sndfile.h>

#include <algorithm>
#include <cmath>
#include <memory>

namespace vorlenta {

namespace {

// Below this (relative to full scale) a sample at either end counts as silence.
constexpr float PRAH_TICHA = 0.01F;
// What is kept of the silence at each end, ms: the pause between pieces is the phrase's own.
constexpr int OKRAJ_MS = 10;

// Lets unique_ptr close the file on every way out of a function, early error returns included.
struct ZavreniSouboru {
    void operator()(SNDFILE* soubor) const { sf_close(soubor); }
};

std::vector<float> naMono(const std::vector<float>& proklad, int kanaly) {
    if (kanaly == 1) {
        return proklad;
    }
    std::vector<float> mono(proklad.size() / static_cast<std::size_t>(kanaly));
    for (std::size_t i = 0; i < mono.size(); ++i) {
        float soucet = 0;
        for (int k = 0; k < kanaly; ++k) {
            soucet += proklad[i * static_cast<std::size_t>(kanaly) + static_cast<std::size_t>(k)];
        }
        // The average, not the sum, keeps the mix within the range of its channels: 0.5 and 0.1
        // give 0.3, and two full-scale channels do not exceed 1.
        mono[i] = soucet / static_cast<float>(kanaly);
    }
    return mono;
}

std::optional<std::vector<float>> prevzorkuj(const std::vector<float>& vstup, int vzorkovani,
                                             std::string* chyba) {
    if (vzorkovani == VZORKOVANI_HLASU || vstup.empty()) {
        return vstup;
    }
    const double pomer = static_cast<double>(VZORKOVANI_HLASU) / vzorkovani;
    // The room is the expected length rounded up plus 16 spare frames: 1000 frames at 44100 Hz
    // have a ratio of 0.5 and get 516. The surplus is cut off below by the count really produced.
    std::vector<float> vystup(static_cast<std::size_t>(std::ceil(vstup.size() * pomer)) + 16);
    SRC_DATA data{};
    data.data_in = vstup.data();
    data.input_frames = static_cast<long>(vstup.size());
    data.data_out = vystup.data();
    data.output_frames = static_cast<long>(vystup.size());
    data.src_ratio = pomer;
    if (const int kod = src_simple(&data, SRC_SINC_FASTEST, 1); kod != 0) {
        if (chyba) {
            *chyba = src_strerror(kod);
        }
        return std::nullopt;
    }
    vystup.resize(static_cast<std::size_t>(data.output_frames_gen));
    return vystup;
}

// Trims only the two ends; quiet stretches inside the sound stay. A sound with no sample at the
// threshold gives an empty result, which nactiZvuk() reports as silence.
Vzorky bezTichaNaKoncich(const std::vector<float>& zvuk) {
    auto hlasite = [](float v) { return std::fabs(v) >= PRAH_TICHA; };
    const auto zacatek = std::find_if(zvuk.begin(), zvuk.end(), hlasite);
    if (zacatek == zvuk.end()) {
        return {};
    }
    // base() of the reverse iterator points just past the last loud sample, so it serves directly
    // as an exclusive end.
    const auto konec = std::find_if(zvuk.rbegin(), zvuk.rend(), hlasite).base();
    // The margin is 22050 * 10 / 1000 = 220 samples. With loud samples from 500 to 4000 in a sound
    // of 4100, the cut starts at 280 and ends at 4100, since only 99 samples are left behind the
    // last loud one.
    const std::ptrdiff_t okraj = VZORKOVANI_HLASU * OKRAJ_MS / 1000;
    const auto od = zacatek - std::min(okraj, zacatek - zvuk.begin());
    const auto po = konec + std::min(okraj, zvuk.end() - konec);
    Vzorky vzorky;
    vzorky.reserve(static_cast<std::size_t>(po - od));
    std::transform(od, po, std::back_inserter(vzorky), [](float v) {
        // Resampling can overshoot full scale, and without the clamp such a value would not fit
        // into 16 bits.
        return static_cast<std::int16_t>(std::lround(std::clamp(v, -1.0F, 1.0F) * 32767.0F));
    });
    return vzorky;
}

}  // namespace

std::optional<Vzorky> nactiZvuk(const std::string& cesta, std::string* chyba) {
    SF_INFO info{};
    const std::unique_ptr<SNDFILE, ZavreniSouboru> soubor(sf_open(cesta.c_str(), SFM_READ, &info));
    if (!soubor) {
        if (chyba) {
            *chyba = sf_strerror(nullptr);
        }
        return std::nullopt;
    }
    if (info.channels < 1 || info.samplerate < 1 || info.frames < 1) {
        if (chyba) {
            *chyba = "soubor neobsahuje zvuk";
        }
        return std::nullopt;
    }
    std::vector<float> proklad(static_cast<std::size_t>(info.frames) *
                               static_cast<std::size_t>(info.channels));
    const sf_count_t precteno = sf_readf_float(soubor.get(), proklad.data(), info.frames);
    // Fewer frames than the header promised shorten the sound instead of leaving zeros at its end;
    // a negative count is taken as none.
    proklad.resize(static_cast<std::size_t>(std::max<sf_count_t>(precteno, 0)) *
                   static_cast<std::size_t>(info.channels));
    const auto zvuk = prevzorkuj(naMono(proklad, info.channels), info.samplerate, chyba);
    if (!zvuk) {
        return std::nullopt;
    }
    Vzorky vzorky = bezTichaNaKoncich(*zvuk);
    if (vzorky.empty()) {
        if (chyba) {
            *chyba = "soubor obsahuje jen ticho";
        }
        return std::nullopt;
    }
    return vzorky;
}

bool zapisZvuk(const std::string& cesta, const Vzorky& vzorky) {
    SF_INFO info{};
    info.samplerate = VZORKOVANI_HLASU;
    info.channels = 1;
    info.format = SF_FORMAT_WAV | SF_FORMAT_PCM_16;
    const std::unique_ptr<SNDFILE, ZavreniSouboru> soubor(sf_open(cesta.c_str(), SFM_WRITE, &info));
    if (!soubor) {
        return false;
    }
    const auto pocet = static_cast<sf_count_t>(vzorky.size());
    // A partial write counts as failure: true needs every sample accepted.
    return sf_write_short(soubor.get(), vzorky.data(), pocet) == pocet;
}

Vzorky spojCasti(const std::vector<const Vzorky*>& casti, const std::vector<int>& pauzy) {
    Vzorky fraze;
    for (std::size_t i = 0; i < casti.size(); ++i) {
        fraze.insert(fraze.end(), casti[i]->begin(), casti[i]->end());
        // A missing pause counts as 0, and the last piece gets its pause too. For example, 200 ms
        // adds 4410 zero samples.
        const int pauza = i < pauzy.size() ? pauzy[i] : 0;
        fraze.resize(fraze.size() + static_cast<std::size_t>(VZORKOVANI_HLASU * pauza / 1000), 0);
    }
    return fraze;
}

double delkaSekund(const Vzorky& vzorky) {
    return static_cast<double>(vzorky.size()) / VZORKOVANI_HLASU;
}

double efektivniHodnota(const Vzorky& vzorky) {
    if (vzorky.empty()) {
        return 0;
    }
    double soucet = 0;
    for (const std::int16_t v : vzorky) {
        soucet += static_cast<double>(v) * v;
    }
    // Dividing by 32768 brings the result to full scale: samples all at 16384 give 0.5.
    return std::sqrt(soucet / static_cast<double>(vzorky.size())) / 32768.0;
}

}  // namespace vorlenta

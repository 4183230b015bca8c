/*
 * Turns the open evening into one HTML string, reading the stored evening (vecer()) and its state
 * (stav()) and changing neither. The two are joined by position: round r of one is round r of the
 * other, and the heats run in a round are laid over its planned heats in order. Small helpers each
 * return a finished piece of HTML, empty when there is nothing to show, so htmlVecera can simply
 * join them.
 */
#include "htmlvecera.h"

#include <QLocale>

#include "formatrozjizdek.h"
#include "prehledzvecera.h"
#include "prevody.h"
#include "pristirozjizdka.h"
#include "sluzbavecera.h"

namespace vorlenta {

namespace {

// Names, reasons and other free text go through here before they enter the HTML; otherwise a
// less-than sign or ampersand in a name would be read as markup.
QString h(const std::string& text) {
    return QString::fromStdString(text).toHtmlEscaped();
}

// Only a missing time gives the dash; a time of 0 is a value and is formatted as one.
QString cas(const std::optional<std::int32_t>& ms) {
    return ms ? QString::fromStdString(CasNaText(*ms)) : QStringLiteral("–");
}

// The text is returned unescaped, the caller escapes it whole. A round not run on laps and without
// a positive delkaMs has no length to show, so delka stays empty.
QString popisRundy(const Runda& r, std::size_t i) {
    QString delka;
    if (r.typ == TypZavodu::naKola) {
        delka = QStringLiteral("%1 kol").arg(r.kol);
    } else if (r.delkaMs > 0) {
        delka = QString::fromStdString(CasNaMinuty(r.delkaMs));
    }
    return QStringLiteral("Runda %1: %2 %3, %4")
        .arg(i + 1)
        .arg(QString::fromUtf8(nazevTypu(r.typ)), delka, QString::fromUtf8(nazevFormatu(r.format)));
}

// Null means either that the heat has not been run (odjeta is null) or that it has no result on
// this channel. The pointer leads into odjeta and lasts only as long as that does.
const VysledekJezdce* vysledekNaKanalu(const OdjetaRozjizdka* odjeta, int kanal) {
    if (odjeta == nullptr) {
        return nullptr;
    }
    for (const VysledekJezdce& j : odjeta->vysledek.jezdci) {
        if (j.kanal == kanal) {
            return &j;
        }
    }
    return nullptr;
}

// The heats run of a round in running order, as the file keeps them.
std::vector<const OdjetaRozjizdka*> odjeteRundy(const Vecer& v, std::size_t r) {
    // These point into v.odjete, so they must not be kept past a change of the evening.
    std::vector<const OdjetaRozjizdka*> odjete;
    for (const OdjetaRozjizdka& o : v.odjete) {
        if (o.runda == r) {
            odjete.push_back(&o);
        }
    }
    return odjete;
}

// With no racer known yet the place shows where one will come from: nasazeni 3 and postupujici 0
// give "(nasazený 3)", while a positive postupujici replaces that text. A null j leaves the result
// cell empty.
QString radekMista(const SluzbaVecera& s, const MistoRozjizdky& m, const VysledekJezdce* j) {
    QString kdo =
        m.ucastnik ? h(s.jmeno(*m.ucastnik)) : QStringLiteral("(nasazený %1)").arg(m.nasazeni);
    if (!m.ucastnik && m.postupujici > 0) {
        kdo = QStringLiteral("(postupující %1)").arg(m.postupujici);
    }
    QString vysledek;
    if (j != nullptr) {
        // Disqualification is tested first, so a racer who also has a place still shows DSQ.
        vysledek = j->diskvalifikovan ? QStringLiteral("DSQ")
                   : j->poradi        ? QStringLiteral("%1.").arg(*j->poradi)
                                      : QStringLiteral("–");
        vysledek += QStringLiteral(" %1 kol, nejlepší %2").arg(j->kola).arg(cas(j->nejlepsiKolo));
    }
    // Both texts go in by one arg call, so a name containing "%3" is not itself filled with the
    // result.
    return QStringLiteral("<tr><td>%1</td><td>%2</td><td>%3</td></tr>")
        .arg(m.kanal)
        .arg(kdo, vysledek);
}

QString htmlRozjizdek(const SluzbaVecera& s, std::size_t r) {
    const StavRundy& stav = s.stav().rundy[r];
    const auto odjete = odjeteRundy(s.vecer(), r);
    QString html;
    for (std::size_t i = 0; i < stav.plan.rozjizdky.size(); ++i) {
        const RozjizdkaRundy& heat = stav.plan.rozjizdky[i];
        const bool pristi =
            s.stav().pristi && s.stav().pristi->runda == r && s.stav().pristi->rozjizdka == i;
        // With two heats run out of four planned, places 0 and 1 get results and 2 and 3 get null.
        // This holds only while a round's heats are run in the planned order.
        const OdjetaRozjizdka* odjeta = i < odjete.size() ? odjete[i] : nullptr;
        html += QStringLiteral(
                    "<p style=\"%1\"><b>%2</b>%3</p><table cellspacing=\"0\" "
                    "cellpadding=\"2\">")
                    .arg(pristi ? QStringLiteral("background-color:#ffe680") : QString(),
                         h(nazevRozjizdky(heat.finale, i)),
                         pristi ? QStringLiteral(" – příští") : QString());
        for (const MistoRozjizdky& m : heat.mista) {
            html += radekMista(s, m, vysledekNaKanalu(odjeta, m.kanal));
        }
        html += QStringLiteral("</table>");
    }
    // A plan may carry an error beside its heats, so the reason follows whatever heats there are.
    if (!stav.plan.chyba.empty()) {
        html += QStringLiteral("<p style=\"color:#a00000\">%1</p>").arg(h(stav.plan.chyba));
    }
    return html;
}

QString hodnotaPoradi(const Runda& runda, const RadekPoradi& p) {
    return QString::fromStdString(textHodnoty(runda, p));
}

// A round without a ranking yields an empty string, not an empty table.
QString htmlPoradi(const SluzbaVecera& s, std::size_t r) {
    const auto& poradi = s.stav().rundy[r].poradi;
    if (!poradi) {
        return {};
    }
    QString html =
        QStringLiteral("<p><b>Pořadí rundy %1</b></p><table cellpadding=\"2\">").arg(r + 1);
    for (const RadekPoradi& p : *poradi) {
        html += QStringLiteral("<tr><td>%1.</td><td>%2</td><td>%3</td></tr>")
                    .arg(p.poradi)
                    .arg(h(s.jmeno(p.ucastnik)), hodnotaPoradi(s.vecer().rundy[r], p));
    }
    return html + QStringLiteral("</table>");
}

// The table is shown during the evening too; only the heading tells a running result from the
// final one.
QString htmlVysledku(const SluzbaVecera& s) {
    const StavVecera& stav = s.stav();
    QString html = QStringLiteral("<h3>%1</h3>")
                       .arg(stav.hotovo ? QStringLiteral("Výsledek večera")
                                        : QStringLiteral("Výsledek večera (průběžný)"));
    html += QStringLiteral("<table cellpadding=\"2\">");
    for (const RadekVecera& v : stav.vysledek) {
        html += QStringLiteral("<tr><td>%1.</td><td>%2</td><td>%3 b.</td></tr>")
                    .arg(v.poradi)
                    .arg(h(s.jmeno(v.ucastnik)))
                    .arg(v.body);
    }
    return html + QStringLiteral("</table>");
}

QString htmlZrusenych(const SluzbaVecera& s) {
    QString html;
    for (const ZrusenaVeVeceru& z : s.vecer().zrusene) {
        html += QStringLiteral("<li>Runda %1, %2 (závod %3): %4</li>")
                    .arg(z.runda + 1)
                    .arg(h(z.zaznam))
                    .arg(z.cisloZavodu)
                    .arg(h(z.duvod));
    }
    // The heading and list are added only around at least one item.
    return html.isEmpty() ? html
                          : QStringLiteral("<p><b>Zrušené rozjížďky</b></p><ul>%1</ul>").arg(html);
}

}  // namespace

QString htmlVecera(const SluzbaVecera& sluzba) {
    // This must come first: everything below reads an open evening.
    if (!sluzba.otevren()) {
        return QStringLiteral(
            "<p>Žádný večer není otevřen. Otevřete soubor večera, nebo "
            "založte nový z programu jiného večera.</p>");
    }
    const Vecer& v = sluzba.vecer();
    QString html;
    for (std::size_t r = 0; r < v.rundy.size(); ++r) {
        html += QStringLiteral("<h3>%1</h3>").arg(popisRundy(v.rundy[r], r).toHtmlEscaped());
        html += htmlRozjizdek(sluzba, r) + htmlPoradi(sluzba, r);
    }
    return html + htmlZrusenych(sluzba) + htmlVysledku(sluzba);
}

}  // namespace vorlenta

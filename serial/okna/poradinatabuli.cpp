/*
 * Lays the standings it is given over the lower part of the board. ukaz() stores the name and the
 * state and brings the band up; a resize of the board, caught by the event filter, lays the stored
 * pair out again. Both go through umisti(), so text size, row count and content come from the
 * board's current height.
 */
#include "poradinatabuli.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

namespace vorlenta {

namespace {

// The rows are rich text, so a name with < or & would be read as markup if it weren't escaped; the
// heading is plain text and needs none of this.
QString escapuj(const std::string& text) {
    return QString::fromStdString(text).toHtmlEscaped();
}

}  // namespace

PoradiNaTabuli::PoradiNaTabuli(QWidget& tabule) : QFrame(&tabule), tabule_(tabule) {
    setObjectName(QStringLiteral("poradiNaTabuli"));
    setStyleSheet(QStringLiteral(
        "#poradiNaTabuli { background-color: rgba(16, 48, 106, 235); }"
        "QLabel { color: #ffffff; } QPushButton { font-size: 14px; padding: 4px 12px; }"));
    nadpis_ = new QLabel(this);
    nadpis_->setObjectName(QStringLiteral("nadpisPoradi"));
    nadpis_->setTextFormat(Qt::PlainText);
    nadpis_->setWordWrap(true);
    radky_ = new QLabel(this);
    radky_->setObjectName(QStringLiteral("radkyPoradi"));
    radky_->setTextFormat(Qt::RichText);
    radky_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    zavrit_ = new QPushButton(QStringLiteral("Zavřít"), this);
    zavrit_->setObjectName(QStringLiteral("zavritPoradi"));
    zavrit_->setFocusPolicy(Qt::NoFocus);  // the board keeps the keys
    connect(zavrit_, &QPushButton::clicked, this, &QWidget::hide);
    auto* horni = new QHBoxLayout;
    horni->addWidget(nadpis_, 1);
    horni->addWidget(zavrit_, 0, Qt::AlignTop);
    auto* svisle = new QVBoxLayout(this);
    svisle->addLayout(horni);
    svisle->addWidget(radky_, 1);
    tabule_.installEventFilter(this);
    hide();
}

void PoradiNaTabuli::ukaz(const QString& nazev, const StavSerialu& stav) {
    nazev_ = nazev;
    stav_ = stav;
    umisti();
    show();
    raise();
}

// isHidden() is false from show() on, even while the board itself isn't visible, so the band is
// kept in place then too. The event goes on to the board.
bool PoradiNaTabuli::eventFilter(QObject* objekt, QEvent* udalost) {
    if (objekt == &tabule_ && udalost->type() == QEvent::Resize && !isHidden()) {
        umisti();
    }
    return QFrame::eventFilter(objekt, udalost);
}

// The band over the lower three fifths of the board, its text sized to the board, the rows as
// many as fit.
void PoradiNaTabuli::umisti() {
    const int vyska = tabule_.height() * 3 / 5;
    setGeometry(0, tabule_.height() - vyska, tabule_.width(), vyska);
    const int pismo = std::max(14, vyska / 14);
    // Three text heights are kept off the rows, and a row takes one and a half. A board 1000 high
    // gives a band of 600, text of 42 and (600 - 126) / 63 = 7 rows; a very low one still gets one
    // row.
    const int radku = std::max(1, (vyska - 3 * pismo) / (pismo * 3 / 2));
    QFont f = font();
    f.setPixelSize(pismo);
    f.setBold(true);
    nadpis_->setFont(f);
    nadpis_->setText(
        QStringLiteral("Pořadí seriálu %1 po %2. kole").arg(nazev_).arg(stav_.kola.size()));
    f.setBold(false);
    radky_->setFont(f);
    QString html = QStringLiteral("<table width=\"100%\" cellspacing=\"0\" cellpadding=\"2\">");
    int n = 0;
    for (const RadekSerialu& r : stav_.poradi) {
        if (n++ == radku) {
            break;
        }
        // A racer missing from the map is shown by id.
        const auto j = stav_.jezdci.find(r.jezdec);
        const QString jmeno =
            j != stav_.jezdci.end() ? escapuj(j->second.jmeno) : QString::number(r.jezdec);
        html +=
            QStringLiteral(
                "<tr><td width=\"10%\" align=\"right\">%1</td><td>&nbsp;%2</td>"
                "<td width=\"15%\" align=\"right\"><b>%3</b></td></tr>")
                .arg(r.poradi ? QString::number(*r.poradi) + QLatin1Char('.') : QStringLiteral("–"),
                     jmeno, QString::number(r.celkem));
    }
    if (stav_.poradi.empty()) {
        html += QStringLiteral("<tr><td>Seriál zatím nemá žádný výsledek.</td></tr>");
    }
    radky_->setText(html + QStringLiteral("</table>"));
}

}  // namespace vorlenta

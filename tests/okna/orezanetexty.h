#pragma once

// Finds controls whose text is cut: the text's width in the control's own font against the
// room the style gives the text inside the control's rectangle.

#include <QAbstractButton>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionGroupBox>
#include <QWidget>

// One cut text: the control, its text, the pixels the text needs and those it has.
struct OrezanyText {
    QString prvek;
    QString text;
    int potrebuje = 0;
    int ma = 0;

    QString popis() const {
        return QStringLiteral("%1 \"%2\": %3 px needed, %4 px there")
            .arg(prvek, text)
            .arg(potrebuje)
            .arg(ma);
    }
};

namespace orezanetexty {

inline int sirkaTextu(const QWidget& prvek, const QString& text, int priznaky) {
    return prvek.fontMetrics().size(priznaky, text).width();
}

// The room for the text of a check box or radio button, after its indicator and spacing.
inline int mistoTlacitka(const QAbstractButton& tlacitko, QStyle::SubElement obsah) {
    QStyleOptionButton volby;
    volby.initFrom(&tlacitko);
    volby.text = tlacitko.text();
    volby.rect = tlacitko.rect();
    return tlacitko.style()->subElementRect(obsah, &volby, &tlacitko).width();
}

// A push button draws its text inside the contents rectangle, within the button's margin.
inline int mistoPushTlacitka(const QPushButton& tlacitko) {
    QStyleOptionButton volby;
    volby.initFrom(&tlacitko);
    volby.text = tlacitko.text();
    volby.rect = tlacitko.rect();
    volby.features =
        tlacitko.isDefault() ? QStyleOptionButton::DefaultButton : QStyleOptionButton::None;
    const QRect obsah =
        tlacitko.style()->subElementRect(QStyle::SE_PushButtonContents, &volby, &tlacitko);
    const int okraj = tlacitko.style()->pixelMetric(QStyle::PM_ButtonMargin, &volby, &tlacitko);
    return obsah.width() - okraj;
}

// The title of a group box begins at its label rectangle and must end inside the frame.
inline int mistoSkupiny(const QGroupBox& skupina) {
    QStyleOptionGroupBox volby;
    volby.initFrom(&skupina);
    volby.text = skupina.title();
    volby.rect = skupina.rect();
    volby.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
    volby.textAlignment = skupina.alignment();
    const QRect popisek = skupina.style()->subControlRect(QStyle::CC_GroupBox, &volby,
                                                          QStyle::SC_GroupBoxLabel, &skupina);
    return skupina.width() - 2 * popisek.left();
}

inline void pridej(QList<OrezanyText>& orezane, const QWidget& prvek, const QString& text,
                   int potrebuje, int ma) {
    if (!text.isEmpty() && potrebuje > ma) {
        orezane.append({prvek.objectName(), text, potrebuje, ma});
    }
}

// A label that wraps must fit in its height; one that does not, in its width.
inline void zkontrolujPopisek(QList<OrezanyText>& orezane, const QLabel& popisek) {
    const QRect misto = popisek.contentsRect().adjusted(popisek.margin(), popisek.margin(),
                                                        -popisek.margin(), -popisek.margin());
    if (popisek.wordWrap()) {
        const QRect zalomeny = popisek.fontMetrics().boundingRect(
            misto, Qt::TextWordWrap | static_cast<int>(popisek.alignment()), popisek.text());
        pridej(orezane, popisek, popisek.text(), zalomeny.height(), misto.height());
        pridej(orezane, popisek, popisek.text(), zalomeny.width(), misto.width());
        return;
    }
    pridej(orezane, popisek, popisek.text(), sirkaTextu(popisek, popisek.text(), 0), misto.width());
}

// A menu bar's items must all be in view.
inline void zkontrolujListu(QList<OrezanyText>& orezane, const QMenuBar& lista) {
    for (QAction* akce : lista.actions()) {
        const QRect polozka = lista.actionGeometry(akce);
        const int potrebuje = sirkaTextu(lista, akce->text(), Qt::TextShowMnemonic);
        pridej(orezane, lista, akce->text(), polozka.right() + 1, lista.width());
        pridej(orezane, lista, akce->text(), potrebuje, polozka.width());
    }
}

}  // namespace orezanetexty

// Every label, check box, radio button, push button and group box under the window (and the
// menu bar's items) whose text is cut, or which reaches beyond its parent's edge.
inline QList<OrezanyText> orezaneTexty(const QWidget& okno) {
    using namespace orezanetexty;
    QList<OrezanyText> orezane;
    for (const QWidget* prvek : okno.findChildren<QWidget*>()) {
        const QWidget* rodic = prvek->parentWidget();
        if (prvek->isWindow() || prvek->isHidden() || rodic == nullptr) {
            continue;
        }
        QString text;
        if (const auto* popisek = qobject_cast<const QLabel*>(prvek)) {
            zkontrolujPopisek(orezane, *popisek);
            text = popisek->text();
        } else if (const auto* box = qobject_cast<const QCheckBox*>(prvek)) {
            text = box->text();
            pridej(orezane, *box, text, sirkaTextu(*box, text, Qt::TextShowMnemonic),
                   mistoTlacitka(*box, QStyle::SE_CheckBoxContents));
        } else if (const auto* radio = qobject_cast<const QRadioButton*>(prvek)) {
            text = radio->text();
            pridej(orezane, *radio, text, sirkaTextu(*radio, text, Qt::TextShowMnemonic),
                   mistoTlacitka(*radio, QStyle::SE_RadioButtonContents));
        } else if (const auto* tlacitko = qobject_cast<const QPushButton*>(prvek)) {
            text = tlacitko->text();
            pridej(orezane, *tlacitko, text, sirkaTextu(*tlacitko, text, Qt::TextShowMnemonic),
                   mistoPushTlacitka(*tlacitko));
        } else if (const auto* skupina = qobject_cast<const QGroupBox*>(prvek)) {
            text = skupina->title();
            pridej(orezane, *skupina, text, sirkaTextu(*skupina, text, Qt::TextShowMnemonic),
                   mistoSkupiny(*skupina));
        } else if (const auto* lista = qobject_cast<const QMenuBar*>(prvek)) {
            zkontrolujListu(orezane, *lista);
            continue;
        } else {
            continue;
        }
        // A control that reaches beyond its parent is cut by the parent's edge.
        if (!rodic->rect().contains(prvek->geometry())) {
            orezane.append(
                {prvek->objectName(), text, prvek->geometry().right() + 1, rodic->width()});
        }
    }
    return orezane;
}

#include "plattform/Druckziel.h"

#include <QFontMetricsF>
#include <QGuiApplication>
#include <QPrinter>

bool Aufzeichnung::beginne() {
    ++begonnen;
    return true;
}

void Aufzeichnung::schrift(bool fett, int punkt, bool festeBreite) {
    fett_ = fett;
    punkt_ = punkt;
    festeBreite_ = festeBreite;
}

void Aufzeichnung::zeile(const QString& text, int spalte) {
    zeilen.append({text, punkt_, fett_, festeBreite_, spalte});
}

bool Aufzeichnung::beende() {
    ++beendet;
    return true;
}

DruckerZiel::DruckerZiel(QPrinter& drucker) : drucker_(drucker) {}

DruckerZiel::~DruckerZiel() {
    // Ein abgebrochener Ausdruck darf keinen offenen Druckauftrag hinterlassen.
    if (maler_.isActive()) maler_.end();
}

bool DruckerZiel::beginne() {
    if (maler_.isActive()) return true;
    drucker_.setDocName(QStringLiteral("Velmor-Ausdruck"));
    if (!maler_.begin(&drucker_)) return false;
    y_ = 0;
    seiten_ = 1;
    ok_ = true;
    schrift(true, 10, false);
    return true;
}

void DruckerZiel::schrift(bool fett, int punkt, bool festeBreite) {
    QFont f = festeBreite ? QFont(QStringLiteral("Courier New")) : QGuiApplication::font();
    if (festeBreite) {
        f.setStyleHint(QFont::TypeWriter);
        f.setFixedPitch(true);
    }
    f.setPointSize(punkt);
    f.setBold(fett);
    maler_.setFont(f);
}

void DruckerZiel::zeile(const QString& text, int spalte) {
    if (!maler_.isActive()) return;
    const QFontMetricsF fm(maler_.font(), maler_.device());
    const qreal x = qMax(0, spalte - 1) * fm.averageCharWidth();
    const qreal breite = drucker_.width() - x;
    QString rest = text;
    // Umbruch an der letzten Lücke, die noch passt; ohne Lücke mitten im Wort.
    while (fm.horizontalAdvance(rest) > breite && rest.size() > 1) {
        qsizetype n = 1, bis = rest.size() - 1;  // längster Anfang, der passt
        while (n < bis) {
            const qsizetype mitte = (n + bis + 1) / 2;
            if (fm.horizontalAdvance(rest.left(mitte)) <= breite)
                n = mitte;
            else
                bis = mitte - 1;
        }
        const qsizetype luecke = rest.left(n + 1).lastIndexOf(QLatin1Char(' '));
        if (luecke > 0 && !rest.left(luecke).trimmed().isEmpty()) n = luecke;
        neueZeile(rest.left(n), x);
        rest = rest.mid(n);
        while (rest.startsWith(QLatin1Char(' '))) rest.remove(0, 1);
        if (rest.isEmpty()) return;
    }
    neueZeile(rest, x);
}

void DruckerZiel::neueZeile(const QString& text, qreal x) {
    const QFontMetricsF fm(maler_.font(), maler_.device());
    if (y_ > 0 && y_ + fm.height() > drucker_.height()) {
        if (!drucker_.newPage()) ok_ = false;
        ++seiten_;
        y_ = 0;
    }
    maler_.drawText(QPointF(x, y_ + fm.ascent()), text);
    y_ += fm.lineSpacing();
}

bool DruckerZiel::beende() {
    if (!maler_.isActive()) return false;
    const bool ende = maler_.end();
    return ok_ && ende && drucker_.printerState() != QPrinter::Error;
}

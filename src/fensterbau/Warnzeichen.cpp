/*
 * Decides which list rows and which sheet get a warning, and draws that warning. Each `markiere`
 * overload asks `Vorsicht::instanz()` for a tip text and sets or clears the icon and tooltip of
 * the affected rows. The `begleite` functions mark once and then re-mark on every
 * `Vorsicht::geaendert`; for a list they also re-mark on each `rowsInserted`. A widget property
 * records whether a widget was marked while a choice was active, so a widget with no ticks is
 * skipped, while one that was marked is cleared exactly once. `Warnknopf` holds the reasons for
 * the shown entry, shows itself only when there are reasons, and shortens their text to fit its
 * width.
 */
#include "fensterbau/Warnzeichen.h"

#include <QComboBox>
#include <QIcon>
#include <QListWidget>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

#include "plattform/Meldung.h"

namespace {

// Combo rows at index 60 or higher get no tip and are cleared. For example, in a 70-row combo,
// rows 60 to 69 never show a sign.
constexpr int hoechsteNummer = 60;  // Pflanzen 1..60, Nahrungsmittel 1..44
// Dynamic property name. It is true once a widget has been marked while some choice was active; an
// unticked choice then clears the widget one more time and resets the property to false.
constexpr const char* markiertKennung = "vorsichtMarkiert";

// An empty tip clears only what is actually set, so an unmarked row is left as it is.
void zeileSetzen(QListWidgetItem* z, const QString& tipp) {
    if (tipp.isEmpty()) {
        if (!z->icon().isNull()) z->setIcon(QIcon());
        if (z->data(Qt::ToolTipRole).isValid()) z->setData(Qt::ToolTipRole, QVariant());
    } else {
        z->setIcon(Warnzeichen::zeichen());
        z->setToolTip(tipp);
    }
}

// Ein gelbes Dreieck mit Ausrufezeichen, gezeichnet statt aus dem Stil: es sieht überall gleich
// aus.
QPixmap dreieck(int seite) {
    // The pixmap starts transparent, so only the triangle and the mark cover the row background.
    QPixmap p(seite, seite);
    p.fill(Qt::transparent);
    QPainter m(&p);
    m.setRenderHint(QPainter::Antialiasing);
    const qreal s = seite;
    QPainterPath pfad;
    pfad.moveTo(s / 2, s * 0.06);
    pfad.lineTo(s * 0.97, s * 0.92);
    pfad.lineTo(s * 0.03, s * 0.92);
    pfad.closeSubpath();
    // The outline pen scales with the side: 16 px gives about 1.1 px, 32 px gives about 2.3 px.
    m.setPen(QPen(QColor(0x40, 0x30, 0x00), s / 14, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    m.setBrush(QColor(0xFF, 0xCC, 0x00));
    m.drawPath(pfad);
    // With `RoundCap`, the single `drawPoint` becomes a round dot of width s/8, for example 2 px
    // at side 16.
    m.setPen(QPen(Qt::black, s / 8, Qt::SolidLine, Qt::RoundCap));
    m.drawLine(QPointF(s / 2, s * 0.36), QPointF(s / 2, s * 0.62));
    m.drawPoint(QPointF(s / 2, s * 0.78));
    return p;
}

}  // namespace

namespace Warnzeichen {

// Row i maps to entry i + 1, because the combo holds the names in list order.
void markiere(QComboBox* feld, Liste liste) {
    const Vorsicht& v = Vorsicht::instanz();
    // Ohne Wahl bleibt ein nie markiertes Feld unberührt.
    if (!v.irgendeine() && !feld->property(markiertKennung).toBool()) return;
    // Each row is rewritten every time. A row whose tip has become empty loses its icon and
    // tooltip.
    for (int i = 0; i < feld->count(); ++i) {
        const QString t = i < hoechsteNummer ? v.tipp(liste, i + 1) : QString();
        const bool warnen = !t.isEmpty();
        feld->setItemIcon(i, warnen ? zeichen() : QIcon());
        feld->setItemData(i, warnen ? QVariant(t) : QVariant(), Qt::ToolTipRole);
    }
    // Stores false when nothing is ticked, so the next call without a choice returns at once.
    feld->setProperty(markiertKennung, v.irgendeine());
}

// The entry number comes from the row text through `Vorsicht::nummerVon`, so filtered or reordered
// lists still map correctly.
void markiere(QListWidget* namen, Liste liste) {
    const Vorsicht& v = Vorsicht::instanz();
    if (!v.irgendeine() && !namen->property(markiertKennung).toBool()) return;
    for (int i = 0; i < namen->count(); ++i) {
        QListWidgetItem* z = namen->item(i);
        markiere(z, liste, Vorsicht::nummerVon(liste, z->text()));
    }
    namen->setProperty(markiertKennung, v.irgendeine());
}

// Works for a single row that is not inside a `markiere` pass, for example one just inserted.
void markiere(QListWidgetItem* zeile, Liste liste, int nummer) {
    zeileSetzen(zeile, Vorsicht::instanz().tipp(liste, nummer));
}

void begleite(QComboBox* feld, Liste liste) {
    markiere(feld, liste);
    // `feld` is the context object, so the connection ends when the combo is destroyed.
    QObject::connect(&Vorsicht::instanz(), &Vorsicht::geaendert, feld,
                     [feld, liste] { markiere(feld, liste); });
}

void begleite(QListWidget* namen, Liste liste) {
    markiere(namen, liste);
    QObject::connect(&Vorsicht::instanz(), &Vorsicht::geaendert, namen,
                     [namen, liste] { markiere(namen, liste); });
    // Neu eingefügte Zeilen haben noch kein Zeichen; ohne Wahl brauchen sie keins.
    QObject::connect(namen->model(), &QAbstractItemModel::rowsInserted, namen,
                     [namen, liste](const QModelIndex&, int erste, int letzte) {
                         // Without a choice, new rows need nothing, and the property stays as it
                         // was.
                         if (!Vorsicht::instanz().irgendeine()) return;
                         for (int i = erste; i <= letzte; ++i) {
                             QListWidgetItem* z = namen->item(i);
                             markiere(z, liste, Vorsicht::nummerVon(liste, z->text()));
                         }
                         // After this, clearing the choice later also removes these signs.
                         namen->setProperty(markiertKennung, true);
                     });
}

const QIcon& zeichen() {
    // Built on first use and then shared. Three sizes let Qt pick the closest one for each icon
    // size.
    static const QIcon z = [] {
        QIcon i;
        for (int seite : {16, 24, 32}) i.addPixmap(dreieck(seite));
        return i;
    }();
    return z;
}

}  // namespace Warnzeichen

// ---------------------------------------------------------------------------------------------

Warnknopf::Warnknopf(QWidget* eltern, const QRect& ort, Liste liste)
    : QPushButton(eltern), liste_(liste) {
    setObjectName(QStringLiteral("Warnung"));
    setGeometry(ort);
    // The same drawn triangle as in the lists, at 16 px.
    setIcon(Warnzeichen::zeichen());
    setIconSize(QSize(16, 16));
    // Kräftig gelb mit rotem Rand: es soll auffallen, ohne ein Bedienelement zu verdecken.
    setStyleSheet(
        QStringLiteral("QPushButton { background-color: #FFF080; color: #800000;"
                       " border: 2px solid #C00000; font-weight: bold;"
                       " text-align: left; padding: 0px 4px; }"
                       "QPushButton:focus { border-color: palette(highlight); }"));
    // The button stays hidden until `zeige` finds reasons.
    setVisible(false);
    // Re-reads the reasons for the current entry after any change of the choice.
    connect(&Vorsicht::instanz(), &Vorsicht::geaendert, this, [this] { auffrischen(); });
    connect(this, &QPushButton::clicked, this, [this] { melden(); });
}

void Warnknopf::zeige(int nummer) {
    // The number is kept so that later changes of the choice refresh the same entry.
    nummer_ = nummer;
    auffrischen();
}

void Warnknopf::auffrischen() {
    gruende_ = Vorsicht::instanz().gruende(liste_, nummer_);
    // The tooltip holds the full reasons, one per line. The button text shows only a shortened
    // form.
    setToolTip(gruende_.join(QLatin1Char('\n')));
    beschriften();
    // An entry with no reasons hides the button again.
    setVisible(!gruende_.isEmpty());
}

void Warnknopf::resizeEvent(QResizeEvent* e) {
    QPushButton::resizeEvent(e);
    // The available width changed, so the elided text must be recomputed.
    beschriften();
}

// Die Gründe ohne den Namen vorn, so weit sie passen; ganz stehen sie im Hinweis.
void Warnknopf::beschriften() {
    QStringList kurz;
    for (const QString& g : gruende_) {
        // Only the text before the first ": " is dropped. For example, "Name: darf nicht …"
        // becomes "Darf nicht …".
        const int doppelpunkt = g.indexOf(QStringLiteral(": "));
        QString satz = doppelpunkt >= 0 ? g.mid(doppelpunkt + 2) : g;
        // Ohne den Namen beginnt der Satz klein; hinter dem Punkt des vorigen groß schreiben.
        if (!satz.isEmpty()) satz[0] = satz.at(0).toUpper();
        kurz += satz;
    }
    // Mehrere Gründe: ihre Zahl vorn, damit keiner hinter den Auslassungspunkten verloren geht.
    const QString vorn = kurz.size() > 1 ? QStringLiteral("Vorsicht (%1): ").arg(kurz.size())
                                         : QStringLiteral("Vorsicht: ");
    const QString text = vorn + kurz.join(QLatin1Char(' '));
    // Width left after the icon and about 20 px of padding and border. For example, a 300 px
    // button with a 16 px icon leaves 264 px. `qMax` keeps this from going negative.
    const int platz = width() - iconSize().width() - 20;
    // '&' is doubled so that QPushButton shows it as text instead of taking it as a shortcut
    // marker.
    setText(fontMetrics()
                .elidedText(text, Qt::ElideRight, qMax(platz, 0))
                .replace(QLatin1Char('&'), QStringLiteral("&&")));
}

void Warnknopf::melden() {
    // With no reasons there is nothing to report, for example after a click while the button is
    // hidden.
    if (gruende_.isEmpty()) return;
    // Der Abschnitt mit den Sicherheitshinweisen heißt auf Pflanzen- und Nahrungsblättern anders.
    const QString abschnitt = liste_ == Liste::Nahrung ? QStringLiteral("„Zu beachten“")
                                                       : QStringLiteral("„Nebenwirkungen“");
    // The message lists every reason in full and names the section on the sheet to consult.
    Meldung::zeige(window(), Meldung::Art::Hinweis,
                   QStringLiteral("Persönliche Vorsicht:\n\n") + gruende_.join(QLatin1Char('\n')) +
                       QStringLiteral("\n\nOb es für Sie taugt, entscheiden der Abschnitt %1 "
                                      "auf dem Blatt und Ihr Arzt oder Apotheker.")
                           .arg(abschnitt),
                   QMessageBox::Ok, QMessageBox::NoButton, QMessageBox::Warning);
}

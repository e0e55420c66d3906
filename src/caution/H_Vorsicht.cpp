#include "caution/H_Vorsicht.h"

#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>

#include "fensterbau/Fenster.h"
#include "fensterbau/Warnzeichen.h"

namespace {

constexpr int links = 240;
constexpr int breite = 6720;
constexpr int feldOben = 1080;
constexpr int feldHoehe = 300;

QLabel* text(QWidget* eltern, const char* name, const QString& t, const QRect& ort, bool fett) {
    auto* l = new QLabel(t, eltern);
    l->setObjectName(QLatin1String(name));
    l->setGeometry(ort);
    l->setWordWrap(true);
    l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    l->setFont(Fenster::schrift(8.25, fett));
    return l;
}

}  // namespace

H_Vorsicht::H_Vorsicht(QWidget* eltern) : QWidget(eltern) {
    Fenster::aufbauen(this, {"H_Vorsicht", QStringLiteral("Persönliche Vorsicht"), 7200, 6600,
                             Fenster::grau, 60});

    Label1 = text(this, "Label1",
                  QStringLiteral("Kreuzen Sie an, was für Sie gilt. Pflanzen und Nahrungsmittel, "
                                 "die dann Vorsicht brauchen, tragen in allen Listen ein "
                                 "Warnzeichen; ihr Blatt nennt den Grund. Ihre Wahl gilt sofort "
                                 "und bleibt für den nächsten Start gespeichert."),
                  Fenster::rechteck(links, 150, breite, 780), false);

    Fenster::rahmen(this, "Frame1",
                    Fenster::rechteck(links, feldOben - 120, breite, LagenAnzahl * feldHoehe + 240),
                    QColor(0xFF, 0xFF, 0xC0));
    Vorsicht& v = Vorsicht::instanz();
    for (int i = 0; i < LagenAnzahl; ++i) {
        const Lage lage = Lage(i);
        auto* f = new QCheckBox(Vorsicht::aufschrift(lage), this);
        f->setObjectName(QLatin1String(LagenKennung[i]));
        f->setGeometry(
            Fenster::rechteck(links + 180, feldOben + i * feldHoehe, breite - 360, feldHoehe));
        f->setFont(Fenster::schrift(9.75));
        f->setChecked(v.an(lage));
        connect(f, &QCheckBox::toggled, this, [this, lage](bool an) { Ankreuzen(lage, an); });
        Felder[i] = f;
    }

    Label2 = text(this, "Label2",
                  QStringLiteral("Fehlt das Warnzeichen, ist ein Eintrag darum noch nicht "
                                 "unbedenklich. Ob er für Sie taugt, entscheiden der Abschnitt "
                                 "„Nebenwirkungen“ oder „Zu beachten“ auf seinem Blatt und Ihr "
                                 "Arzt oder Apotheker."),
                  Fenster::rechteck(links, 4950, breite, 630), true);

    // Beschädigte Datei oder misslungenes Speichern: ein Satz in Dunkelrot.
    Label3 = text(this, "Label3", QString(), Fenster::rechteck(links, 5640, 4680, 840), false);
    Fenster::faerbe(Label3, QColor(0x80, 0x00, 0x00), {QPalette::WindowText});
    // Sonst ein Grund, warum sich die Wahl nicht speichern lässt (etwa ein Ordner an ihrer Stelle).
    const QString hinweis = v.hinweisNehmen();
    Hinweisen(hinweis.isEmpty() ? v.fehler() : hinweis);

    Command1 = Fenster::knopf(this, "Command1", QStringLiteral("&Schließen"),
                              QStringLiteral("Das Fenster schließen"),
                              Fenster::rechteck(links + breite - 1815, 6015, 1815, 405));
    connect(Command1, &QPushButton::clicked, this, &QWidget::close);

    connect(&v, &Vorsicht::geaendert, this, [this] { Abgleichen(); });
}

void H_Vorsicht::Ankreuzen(Lage lage, bool an) {
    Vorsicht& v = Vorsicht::instanz();
    v.setze(lage, an);
    Hinweisen(v.fehler());
}

// Die Felder folgen der Wahl, auch wenn sie anderswo geändert wurde.
void H_Vorsicht::Abgleichen() {
    const Vorsicht& v = Vorsicht::instanz();
    for (int i = 0; i < LagenAnzahl; ++i) {
        const QSignalBlocker still(Felder[i]);
        Felder[i]->setChecked(v.an(Lage(i)));
    }
}

void H_Vorsicht::Hinweisen(const QString& text) {
    Label3->setText(text);
    Label3->setVisible(!text.isEmpty());
}

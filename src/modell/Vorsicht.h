#pragma once
// Persönliche Vorsicht: welche Lagen (Schwangerschaft, Pille …) der Leser angekreuzt hat, und
// was daraus für Pflanzen und Nahrungsmittel folgt. Die Wahl liegt in AppPfad + "Vorsicht.txt"
// und wird erst beim ersten Gebrauch gelesen, nie beim Start. Zeichen und Warnknopf malt der
// Fensterbaukasten (fensterbau/Warnzeichen.h).
//
// Zwei laufende Velmor teilen die Datei: jedes ändert sie nur unter ihrer Sperre und legt dabei
// seine eigenen Änderungen auf das, was die Datei inzwischen sagt; so geht kein Kreuz verloren.
#include <QByteArray>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include "content/Zusatzdaten.h"

class Vorsicht : public QObject {
    Q_OBJECT
  public:
    // Die eine Instanz; liest die Datei beim ersten Aufruf.
    static Vorsicht& instanz();
    // Für Tests: vergisst Wahl und Hinweis; die Datei wird beim nächsten Gebrauch neu gelesen.
    static void zuruecksetzen();

    // Dateiname der Wahl.
    static QString datei();
    // Die erste Zeile der Datei, sie nennt das Format.
    static const char* kopfzeile();

    bool an(Lage lage) const { return maske_ & bit(lage); }
    bool irgendeine() const { return maske_ != 0; }
    quint16 maske() const { return maske_; }
    // Ändert die Wahl, speichert sie sofort und meldet es allen Fenstern.
    void setze(Lage lage, bool an);

    // Liest die Datei neu. Was sich daraus lesen lässt, gilt; ist sie beschädigt, nennt
    // Hinweis() die Mängel und was nun angekreuzt ist, und vor dem nächsten Speichern wird sie
    // als "Vorsicht.txt.defekt" aufbewahrt.
    void laden();
    // Schreibt die Wahl atomar, zusammengeführt mit fremden Änderungen der Datei; misslingt
    // es, nennt Fehler() den Grund.
    bool speichern();
    // Satz für den Benutzer nach einer beschädigten Datei, sonst leer.
    const QString& hinweis() const { return hinweis_; }
    // Gibt den Hinweis einmal heraus und vergisst ihn.
    QString hinweisNehmen();
    const QString& fehler() const { return fehler_; }

    // Die Lagen, die gerade angekreuzt sind, mit ihren Aufschriften.
    QStringList angekreuzt() const;
    // Aufschrift des Ankreuzfelds einer Lage.
    static QString aufschrift(Lage lage);

    // Die Gründe zum Eintrag nummer (1-basiert) der Liste unter den angekreuzten Lagen, jeder
    // Satz einmal; leer, wenn nichts zutrifft.
    QStringList gruende(Liste liste, int nummer) const;
    // Die Gründe als Hinweistext, einer je Zeile.
    QString tipp(Liste liste, int nummer) const;
    // Die Nummer eines Eintrags aus seinem Namen (0: unbekannt).
    static int nummerVon(Liste liste, const QString& name);

  signals:
    void geaendert();

  private:
    Vorsicht() = default;
    static quint16 bit(Lage lage) { return quint16(1u << int(lage)); }
    void tippsBerechnen();
    // Übernimmt eine gelesene Wahl als neuen gemeinsamen Stand.
    void stand(quint16 maske, const QByteArray& pruefsumme);

    quint16 maske_ = 0;
    // Was die Datei zuletzt sagte (Wahl und Prüfsumme): daran erkennt speichern() fremde
    // Änderungen und was hier seitdem geändert wurde.
    quint16 basis_ = 0;
    QByteArray summe_;
    bool bekannt_ = false;  // die Datei wurde gelesen (oder fehlte)
    bool zuBewahren_ = false;
    QString hinweis_;
    QString fehler_;
};

#pragma once
// Der Speicher der eigenen Einträge und die Datei "Eigene.Dat" (Windows-1252, CR LF).
// Er gehört dem Fenster H_Eigene: leer angelegt, beim Laden gefüllt, nur bei
// "&Schließen" zurückgeschrieben. Er zeigt selbst keine Meldung; das Fenster zeigt
// LadeHinweis(), Hinweis() und Fehler().
//
// Texte stehen im Speicher so, wie die Datei sie hat, mit CR LF als Zeilenumbruch; so bleibt
// eine gelesene Datei beim Zurückschreiben Byte für Byte gleich. QTextEdit arbeitet mit LF:
// das Fenster zeigt Texte über AnzeigeText() und gibt Eingaben über DateiText() zurück.
//
// Zwei Velmor im selben Programmordner: wer die eigenen Einträge zuerst lädt, hält die Sperre
// "Eigene.Dat.lock" bis zum Ende des Speichers; jeder andere Speicher ist dann nur zum Lesen
// da (NurLesen()). Die Sperre eines beendeten Programms wird übernommen.
#include <QByteArray>
#include <QString>
#include <array>
#include <memory>

#include "plattform/Nutzerdatei.h"

class EigeneDatenbank {
  public:
    static constexpr int Kapazitaet = 100;

    // Ob Dateinamen nach den Regeln von Windows verglichen werden (Groß- und Kleinschreibung
    // gleich, Punkte und Leerzeichen am Ende bedeutungslos).
#ifdef Q_OS_WIN
    static constexpr bool WindowsRegeln = true;
#else
    static constexpr bool WindowsRegeln = false;
#endif

    EigeneDatenbank();
    ~EigeneDatenbank();
    EigeneDatenbank(const EigeneDatenbank&) = delete;
    EigeneDatenbank& operator=(const EigeneDatenbank&) = delete;

    qint16 Anzahl = 0;
    // Positionen 1..Kapazitaet; Position 0 bleibt ungenutzt.
    std::array<QString, Kapazitaet + 1> Titel, Texte, Bilder;

    // Wahr, wenn der Pfad eine gewöhnliche, nicht versteckte Datei ist.
    static bool DateiVorhanden(const QString& pfad);

    // Datendatei AppPfad + "Eigene.Dat", Bildordner EigenePfad.
    static QString Datei();

    // Leert den Speicher und liest die Datendatei. Vorher holt er die Sperre; hält sie ein
    // anderes Velmor, liest er nur (NurLesen()). Mit der Sperre räumt er zuerst Reste eines
    // abgebrochenen Speicherns fort. Eine beschädigte Datei wird so weit gelesen, wie sie heil
    // ist, und vor dem nächsten Speichern als Kopie "Eigene.Dat.defekt" daneben bewahrt (ist
    // der Name mit einer älteren Kopie belegt, "Eigene.Dat.defekt2" usw.); LadeHinweis() sagt
    // dann, was nicht stimmte.
    void Laden();
    const QString& LadeHinweis() const {
        return ladeHinweis_;
    }

    // Ein anderes Velmor hat die eigenen Einträge offen: dieser Speicher ändert die Datei nie.
    bool NurLesen() const {
        return nurLesen_;
    }
    // Der Satz für den Benutzer, wenn NurLesen() gilt.
    const QString& SperrHinweis() const {
        return sperrHinweis_;
    }

    // Schreibt den ganzen Speicher atomar. Hat ein anderes Programm die Datei seit dem Laden
    // geändert, bleibt sie unangetastet: die Einträge gehen dann in eine neue Datei
    // "Eigene.Dat.konflikt" (oder "…konflikt2" usw.) daneben, und Hinweis() sagt das.
    // Bei einem Fehler bleibt die alte Datei unverändert; Fehler() nennt Datei und Grund.
    bool Speichern();
    const QString& Fehler() const {
        return fehler_;
    }
    const QString& Hinweis() const {
        return hinweis_;
    }

    void Anhaengen(const QString& titel, const QString& text, const QString& bild);
    void Ersetzen(int k, const QString& titel, const QString& text);
    void Entfernen(int k);
    // Löscht die Bilder aller Einträge im eigenen Ordner (nie "dummy.jpg", nie etwas
    // außerhalb) und leert den Speicher. Bilder, die sich nicht löschen ließen, nennt Fehler().
    void AllesLoeschen();

    // Kopiert das gewählte Bild in den eigenen Ordner und gibt seinen Namen dort zurück: was
    // nach dem letzten "\" oder "/" steht, höchstens 255 Zeichen; Zeichen, die die Datei nicht
    // aufnehmen kann, und ":" werden zu "_". "dummy.jpg" wird nie kopiert oder ersetzt, die
    // Datei selbst aus dem eigenen Ordner nicht auf sich. Ohne Ordner gilt der aktuelle Ordner.
    // Ist der Name im eigenen Ordner eine Verknüpfung, wird sie selbst ersetzt, nie ihr Ziel.
    // Misslingt das Kopieren, ist das Ergebnis leer und Fehler() nennt den Grund; eine
    // vorhandene Datei gleichen Namens bleibt dann erhalten.
    QString BildUebernehmen(const QString& gewaehlt);

    // Ein Bildname ist nur sicher, wenn er eine Datei direkt im eigenen Ordner meint
    // (kein Trenner, kein Laufwerk, kein ".."; unter Windows auch kein Gerätename wie "NUL").
    static bool SichererBildname(const QString& name, bool windows = WindowsRegeln);

    // Meinen beide Namen im selben Ordner dieselbe Datei? Unter Windows ohne Rücksicht auf
    // Groß- und Kleinschreibung und auf Punkte und Leerzeichen am Ende.
    static bool GleicherBildname(const QString& a, const QString& b, bool windows = WindowsRegeln);

    // CR LF -> LF für die Anzeige; jeder Umbruch (LF, CR, CR LF) -> CR LF für die Datei.
    static QString AnzeigeText(const QString& text);
    static QString DateiText(const QString& text);

    // Die Zeichen eines Werts, die die Datei nicht aufnehmen kann (außerhalb von
    // Windows-1252, Steuerzeichen außer Tabulator/CR/LF, gerades Anführungszeichen); leer,
    // wenn alles passt. Der Editor weist solche Eingaben zurück.
    static QString NichtSpeicherbar(const QString& wert);

  private:
    void sperren();
    bool bewahren();

    QString ladeHinweis_;
    QString sperrHinweis_;
    QString fehler_;
    QString hinweis_;
    std::unique_ptr<Nutzerdatei::Sperre> sperre_;
    bool nurLesen_ = false;
    // Was beim Laden in der Datei stand: so erkennt Speichern fremde Änderungen.
    Nutzerdatei::Stand stand_;
    // Eine beschädigte oder unlesbare Datei wird vor dem Überschreiben unter diesem Namen
    // kopiert; gelingt das nicht, unterbleibt das Speichern.
    bool zuBewahren_ = false;
    bool unlesbar_ = false;
    QString kopie_;
};

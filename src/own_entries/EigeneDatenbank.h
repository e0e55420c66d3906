#pragma once
// Der Speicher der eigenen Einträge und die Datei "Eigene.Dat" (Windows-1252, CR LF).
// Er gehört dem Fenster H_Eigene: leer angelegt, beim Laden gefüllt, nur bei
// "&Schließen" zurückgeschrieben. Er zeigt selbst keine Meldung; das Fenster zeigt
// LadeHinweis() und Fehler() als "Velmor-Fehlermeldung".
//
// Texte stehen im Speicher so, wie die Datei sie hat, mit CR LF als Zeilenumbruch; so bleibt
// eine gelesene Datei beim Zurückschreiben Byte für Byte gleich. QTextEdit arbeitet mit LF:
// das Fenster zeigt Texte über AnzeigeText() und gibt Eingaben über DateiText() zurück.
#include <QString>
#include <array>

class EigeneDatenbank {
  public:
    static constexpr int Kapazitaet = 100;

    qint16 Anzahl = 0;
    // Positionen 1..Kapazitaet; Position 0 bleibt ungenutzt.
    std::array<QString, Kapazitaet + 1> Titel, Texte, Bilder;

    // Wahr, wenn der Pfad eine gewöhnliche, nicht versteckte Datei ist.
    static bool DateiVorhanden(const QString& pfad);

    // Datendatei AppPfad + "Eigene.Dat", Bildordner EigenePfad.
    static QString Datei();

    // Leert den Speicher und liest die Datendatei. Eine beschädigte Datei wird so weit
    // gelesen, wie sie heil ist, und vor dem nächsten Speichern als Kopie
    // "Eigene.Dat.defekt" daneben bewahrt (ist der Name mit einer älteren Kopie belegt,
    // "Eigene.Dat.defekt2" usw.); LadeHinweis() sagt dann, was nicht stimmte.
    void Laden();
    const QString& LadeHinweis() const { return ladeHinweis_; }

    // Schreibt den ganzen Speicher atomar. Bei einem Fehler bleibt die alte Datei
    // unverändert; Fehler() nennt Datei und Grund.
    bool Speichern();
    const QString& Fehler() const { return fehler_; }

    void Anhaengen(const QString& titel, const QString& text, const QString& bild);
    void Ersetzen(int k, const QString& titel, const QString& text);
    void Entfernen(int k);
    // Löscht die Bilder aller Einträge im eigenen Ordner (nie "dummy.jpg", nie etwas
    // außerhalb) und leert den Speicher. Bilder, die sich nicht löschen ließen, nennt Fehler().
    void AllesLoeschen();

    // Kopiert das gewählte Bild in den eigenen Ordner und gibt seinen Namen dort zurück: was
    // nach dem letzten "\" oder "/" steht, höchstens 255 Zeichen; Zeichen, die die Datei nicht
    // aufnehmen kann, und ":" werden zu "_". "dummy.jpg" wird nie kopiert, die Datei selbst
    // aus dem eigenen Ordner nicht auf sich. Ohne Ordner gilt der aktuelle Ordner.
    // Misslingt das Kopieren, ist das Ergebnis leer und Fehler() nennt den Grund; eine
    // vorhandene Datei gleichen Namens bleibt dann erhalten.
    QString BildUebernehmen(const QString& gewaehlt);

    // Ein Bildname ist nur sicher, wenn er eine Datei direkt im eigenen Ordner meint
    // (kein Trenner, kein Laufwerk, kein "..").
    static bool SichererBildname(const QString& name);

    // CR LF -> LF für die Anzeige; jeder Umbruch (LF, CR, CR LF) -> CR LF für die Datei.
    static QString AnzeigeText(const QString& text);
    static QString DateiText(const QString& text);

    // Die Zeichen eines Werts, die die Datei nicht aufnehmen kann (außerhalb von
    // Windows-1252, Steuerzeichen außer Tabulator/CR/LF, gerades Anführungszeichen); leer,
    // wenn alles passt. Der Editor weist solche Eingaben zurück.
    static QString NichtSpeicherbar(const QString& wert);

  private:
    bool bewahren();

    QString ladeHinweis_;
    QString fehler_;
    // Eine beschädigte oder unlesbare Datei wird vor dem Überschreiben unter diesem Namen
    // kopiert; gelingt das nicht, unterbleibt das Speichern.
    bool zuBewahren_ = false;
    QString kopie_;
};

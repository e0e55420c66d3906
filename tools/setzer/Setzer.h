#pragma once
// Der Textsetzer: liest inhalt/, setzt jede Zelle nach der Regel ihrer Tabelle und
// schreibt die vierzehn Lader.
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVector>
#include <array>
#include <functional>

#include "Quelle.h"
#include "Satz.h"
#include "Stammdaten.h"

// Eine Tabelle im Entstehen: jede Zelle wird genau einmal gesetzt.
struct Satztabelle {
    enum Leer { LeerString, Leerzeichen };
    QString name;
    int groesse = 0;
    Leer leer = LeerString;
    int breite = 0;     // Breite W für die Leerzeichen-Regel
    QString einheit;    // wofür die Warnung zählt ("Pflanzenblätter", …)
    int einheiten = 1;  // so viele Quellen erwartet die Tabelle
    int vorhanden = 0;  // so viele davon kamen aus Quellen
    QVector<QString> zellen;
    QVector<int> gesetzt;
};

// Ein C++-Literal u"…" für text (nur ASCII, alles andere als \u-Folge).
QString u16Literal(const QString& text);

// Belegstufen in Worten: zerlegt einen Absatz in Sätze (im Zweifel bleiben zwei zusammen) und
// nennt je Stufe (gezählt wie BelegstufenKennung) das erste Kennwort, das im Satz steht, "" wenn
// keines.
QStringList saetze(const QString& absatz);
std::array<QString, 4> kennwoerterImSatz(const QString& satz);

class Setzer {
  public:
    // inhaltDir: der Ordner inhalt/; Meldungen nennen Pfade ab seinem Elternordner.
    Setzer(const QString& inhaltDir, const Trenner* trenner);

    // Alles setzen; false, wenn es Fehler gab.
    bool setzeAlles();
    // Nur die Namenslisten (Grundlage aller anderen Quellen).
    bool setzeListen();

    // Einzelne Quellarten (für Prüfungen auch mit Dateien außerhalb von inhalt/).
    void pflanze(const QString& pfad);
    void nahrung(const QString& pfad);
    void seele(const QString& pfad);
    void droge(const QString& pfad);
    void gewuerz(const QString& pfad);
    void heilwirkung(const QString& pfad);
    void hinweise(const QString& pfad);
    void einfrieren(const QString& pfad);
    void jahresKalender(const QString& pfad);
    void monatsKalender(const QString& pfad);
    void krankheiten(const QString& pfad);
    void beschwerden(const QString& pfad);
    void pflanzenNamen(const QString& pfad);
    void nahrungsNamen(const QString& pfad);
    void weitereNahrung(const QString& pfad);
    void bereiche(const QString& pfad);
    // Persönliche Vorsicht und Suchwörter (brauchen die Namenslisten).
    void vorsicht(const QString& pfad);
    void suchwoerter(const QString& pfad);

    // Füllt ungesetzte Zellen nach der Leerregel und erzeugt je Tabelle mit fehlenden
    // Quellen genau eine Warnung.
    void abschliessen();

    // Schreibt die vierzehn Lader und Zusatzdaten.cpp nach dir (nur geänderte Dateien werden
    // neu geschrieben).
    bool schreibeLader(const QString& dir);

    const QStringList& fehler() const { return fehler_; }
    const QStringList& warnungen() const { return warnungen_; }
    const Satztabelle& tabelle(const QString& name) const { return tabellen_[index_.value(name)]; }
    const QList<Satztabelle>& tabellen() const { return tabellen_; }

    // Gelesene Vorsicht (nach Liste, Nummer, Lage geordnet) und Suchwörter; Liste und Lage als
    // Zahl in der Reihenfolge von content/Zusatzdaten.h.
    struct VorsichtZeile {
        int liste;
        int nummer;
        int lage;
        QString grund;
    };
    struct SuchZeile {
        QString wort;
        int liste;
        int nummer;
    };
    const QList<VorsichtZeile>& vorsichtZeilen() const { return vorsicht_; }
    const QList<SuchZeile>& suchZeilen() const { return suchwoerter_; }

    // Die Belegstufe eines Verweises: Pflanze nummer unter Krankheit wofuer (liste 0) oder
    // Nahrungsmittel nummer unter Beschwerde wofuer (liste 1); stufe zählt wie
    // BelegstufenKennung, grund nur bei abgeraten. Ort und Zeile nennen die Listenzeile.
    struct StufenVerweis {
        int liste;
        int wofuer;
        int nummer;
        int stufe;
        QString grund;
        QString ort;
        int zeile;
    };
    const QList<StufenVerweis>& stufenVerweise() const { return verweise_; }
    // Prüft jeden Verweis am Quelltext seines Blatts: das Blatt muss die Stufe in Worten nennen.
    // Nach den Listen und Blättern aufrufen; ein fehlendes Blatt wird übergangen.
    void stufenPruefen();
    // Der Inhalt von Zusatzdaten.cpp.
    QString zusatzQuelle() const;

  private:
    Satztabelle& t(const QString& name) { return tabellen_[index_.value(name)]; }
    void anlegen(const QString& name, int groesse, Satztabelle::Leer leer, int breite,
                 const QString& einheit, int einheiten);
    // Setzt Zelle i; prüft Zeichen und meldet den Ort der Quelle.
    void setze(const QString& tabelle, int i, const QString& text, const Quelle& q, int zeile);
    // Belegt einen Datensatz (Zellen erste..erste+n-1) aus Quellen; doppelt ist ein Fehler.
    void belege(const QString& tabelle, int erste, int n, const Quelle& q, int zeile);
    Quelle lies(const QString& pfad, bool mitKopf = true) const;
    QString ort(const QString& pfad) const;
    // Führt f aus und sammelt einen Abbruch als Fehlermeldung.
    void sicher(const std::function<void()>& f);
    // Die freien Zeilen eines Kopffelds (je Quellzeile eine neue Zeile, zu lange umbrochen).
    QList<Satzzeile> feldZeilen(const Quelle& q, const QString& feld, int breite, int minZ,
                                int maxZ) const;
    // Eine Namensliste: eine Zeile je Name, optional "Name: A, B, C".
    // Ein Verweis kann seine Belegstufe in Klammern tragen ("Thymian (Monographie)"); eingerückte
    // Zeilen darunter gehören zum Eintrag.
    struct Listeneintrag {
        QString name;
        QStringList verweise;
        QStringList stufen;  // je Verweis das Wort in Klammern, "" ohne
        bool mitVerweisen = false;
        int zeile = 0;
        QList<QuellZeile> unter;
    };
    QList<Listeneintrag> liesListe(const Quelle& q, int anzahl, int maxLaenge) const;
    QString codeString(const Quelle& q, const Listeneintrag& e, const QStringList& ziele,
                       const QString& wovon) const;
    // Belegstufen, Stichwörter und Gründe eines Eintrags der Krankheits- (liste 0) oder
    // Beschwerdenliste (liste 1).
    void stufenLesen(const Quelle& q, const Listeneintrag& e, int liste, int wofuer,
                     const QStringList& ziele);
    // Leer, wenn das Blatt die Stufe des Verweises nennt, sonst der Grund.
    QString stufenBeleg(const StufenVerweis& v) const;
    void hinweisTafel(const QString& pfad, const QString& tabelle, int zellen,
                      const QList<Stamm::Kopfzelle>& koepfe, const QList<int>& leer);
    void namensListe(const QString& pfad, const QString& tabelle, int anzahl, int laenge,
                     QStringList& namen);
    void pruefeGeruest(const Quelle& q, const QList<Satzzeile>& zeilen, int erste,
                       const QList<Stamm::Kopfzelle>& koepfe, const QList<int>& leer,
                       int gesamt) const;

    // Ein Name einer der Listen (Bitmaske: 1 Pflanze, 2 Nahrung, 4 Krankheit, 8 Beschwerde),
    // wahlweise mit Vorsatz "Pflanze:" usw.; je Liste, in der er steht, ein Ziel.
    struct Zielname {
        int liste;
        int nummer;
        QString name;
    };
    QList<Zielname> ziele(const Quelle& q, int zeile, const QString& roh, int listen) const;

    bool schreibeWennNeu(const QString& pfad, const QString& text);

    QString inhaltDir_;
    QString basis_;
    const Trenner* trenner_;
    QList<Satztabelle> tabellen_;
    QHash<QString, int> index_;
    QStringList fehler_;
    QStringList warnungen_;
    QStringList pflanzen_, nahrungen_, bereichsNamen_;
    QList<QPair<int, int>> seeleBereiche_, sprichwortBereiche_;
    QHash<QString, QString> belegt_;
    QList<VorsichtZeile> vorsicht_;
    QList<SuchZeile> suchwoerter_;  // "Tabelle/erste" -> Ort der ersten Quelle
    QList<StufenVerweis> verweise_;
    // Woran man erkennt, dass ein Satz oder Abschnitt von der Krankheit bzw. Beschwerde handelt.
    QHash<int, QStringList> krankheitsWorte_, beschwerdenWorte_;
    // Die Beschreibung jedes gelesenen Blatts als Quelltext (Absätze ungetrennt).
    struct Blattquelle {
        QString ort;
        QList<Element> elemente;
    };
    QHash<int, Blattquelle> pflanzenQuellen_, nahrungsQuellen_;
};

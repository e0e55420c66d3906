#pragma once
// Der Suchindex: Wörter aller Blätter in einer Normalform, damit "Kamill", "kamille",
// "Magenuebersaeuerung" und ein Tippfehler dasselbe Blatt finden. Nur QtCore, damit Tests und
// Messungen ihn ohne Fenster prüfen.
#include <QList>
#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Suche {

// Was ein Treffer ist; die Reihenfolge ordnet gleich gute Treffer.
enum class Art : quint8 {
    Pflanze,
    Nahrung,
    Krankheit,
    Beschwerde,
    Weitere,
    Koerperbereich,
    Drogengruppe,
    Gewuerz,
    Gewuerzwirkung,
    Hinweis,
    Jahreskalender,
    Monatskalender,
    Eintrag,
};
// Die Bezeichnung vor dem Namen in der Trefferliste ("Pflanze", "Körperbereich" …).
QString Bezeichnung(Art art);

// Wie viel ein Treffer in einer Zeile wiegt: im Namen mehr als im Kopf des Blatts (Volksnamen,
// lateinischer Name, Inhaltsstoffe), dort mehr als im Text.
enum class Klasse : quint8 { Name, Kopf, Text };

// Eine Zeile einer Sache, wie das Fenster sie zeigt.
struct Zeile {
    QString text;
    Klasse klasse = Klasse::Text;
    qint16 reihe = -1;  // Zeile der Liste im Zielfenster (ab 0), -1: keine
    qint16 zusatz = 0;  // etwa die Stelle eines Sprichworts am Schieberegler
};

// Ein Blatt, ein Listeneintrag oder ein eigener Eintrag: das, was ein Treffer öffnet.
struct Sache {
    Art art = Art::Pflanze;
    qint16 nummer = 0;  // in ihrer Liste, ab 1
    QString name;
    std::vector<Zeile> zeilen;  // die Namenszeile eingeschlossen
    int vorschau = -1;          // Zeile, die ohne Treffer im Text gezeigt wird
};

// Ein gefundener Eintrag, fertig für eine Zeile der Trefferliste.
struct Fund {
    Art art = Art::Pflanze;
    qint16 nummer = 0;
    QString name;
    QString zeile;                            // die beste Zeile, Leerraum zusammengezogen
    QList<std::pair<int, int>> nameMarken;    // Anfang und Länge im Namen
    QList<std::pair<int, int>> zeilenMarken;  // Anfang und Länge in der Zeile
    qint16 reihe = -1;
    qint16 zusatz = 0;
    // Rangfolge: erst ohne Tippfehler und unzerlegt, dann nach Klasse, dann nach Zahl der
    // Wörter in dieser Klasse, dann der ganz getroffene Name ("Gicht" vor "Rheuma & Gicht"),
    // dann das ganze Wort vor dem bloßen Anfang ("Mai" vor "Mais"), dann nach Zahl der
    // Vorkommen.
    bool tippfehler = false;
    bool zerlegt = false;  // gefunden erst als Zusammensetzung ("Kamillentee")
    Klasse klasse = Klasse::Text;
    int woerterInKlasse = 0;
    bool ganzerName = false;
    // je Wort 0: genau, 1: mit anderer Endung ("Wunden", "wund"), 2: Wortanfang, 3: Anfang
    // ohne Endung ("Trauer" in "Traube") oder Ende einer Zusammensetzung ("Kalender")
    int abweichung = 0;
    int vorkommen = 0;
};
// Ordnet Funde nach ihrem Rang (stabil, bei Gleichstand nach Art und Nummer).
bool Vorher(const Fund& a, const Fund& b);

// Ein Alltagswort ("hoher Blutdruck") und die Sachen, zu denen es führt.
struct Alltagswort {
    QString wort;
    Art art;
    qint16 nummer;
};

// Normalform eines Wortes: klein, ä -> ae, ö -> oe, ü -> ue, ß -> ss, andere Akzente fort.
QString Normalform(QStringView wort);
// Die Wörter eines Textes in Normalform mit Anfang und Länge im Text.
struct Wort {
    QString form;
    int anfang;
    int laenge;
};
std::vector<Wort> Woerter(QStringView text);

class Suchindex {
  public:
    // Längere "Wörter" (eingefügte Zeichenketten, Prüfsummen) zählen nur mit ihrem Anfang: so
    // bleibt jede Anfrage linear in ihrer Länge.
    static constexpr int MaxWort = 64;

    void hinzufuegen(Sache sache);
    void alltagswoerter(const QList<Alltagswort>& woerter);
    // Nach dem letzten hinzufuegen(): ordnet den Wortschatz nach Länge für die Suche.
    void abschliessen();

    // Alle Sachen, in denen jedes Wort der Anfrage vorkommt, nach Rang geordnet.
    QList<Fund> suche(const QString& anfrage, int hoechstens = 300) const;

    const std::vector<Sache>& sachen() const { return sachen_; }
    int wortschatz() const { return int(woerter_.size()); }

  private:
    struct Vorkommen {
        int sache;
        int zeile;
        int anfang;
        int laenge;
    };
    // Wortschatz: Normalform -> Nummer; je Nummer die Vorkommen.
    // Eine schlichte Streuung über die Zeichen: Qts eigene ist für zehntausende kurze
    // Wörter beim Aufbau spürbar langsamer.
    struct Streuung {
        using is_transparent = void;
        size_t operator()(QStringView s) const noexcept;
        size_t operator()(const QString& s) const noexcept { return (*this)(QStringView(s)); }
    };
    struct Gleich {
        using is_transparent = void;
        bool operator()(QStringView a, QStringView b) const noexcept { return a == b; }
    };
    std::unordered_map<QString, int, Streuung, Gleich> nummern_;
    std::vector<QString> woerter_;
    std::vector<std::vector<Vorkommen>> vorkommen_;
    // Wortnummern je Länge, einmal nach dem Wort und einmal nach dem rückwärts gelesenen Wort
    // geordnet: Anfang, Ende und Tippfehler finden so ihre Kandidaten durch Halbieren.
    std::vector<std::vector<int>> nachLaenge_;
    std::vector<std::vector<int>> rueckwaerts_;
    std::vector<Sache> sachen_;

    struct Alltag {
        QStringList formen;  // die Wörter in Normalform
        QString wort;        // wie geschrieben
        std::vector<int> ziele;
    };
    std::vector<Alltag> alltag_;

    void merke(const QString& form, const Vorkommen& v);
    // Ob ein Wort der Anfrage irgendwo passt; sonst seine zwei bekannten Teile, falls es sie gibt.
    bool findet(const QString& wort) const;
    QStringList zerlegen(const QString& wort) const;
    friend struct Anfrage;
};

}  // namespace Suche

#pragma once
// Der eine Weg, eine Datei des Benutzers zu lesen und zu schreiben ("Eigene.Dat",
// "Vorsicht.txt", die Bilder im Ordner "Eigene" und jede spätere). Für alle gilt dasselbe:
// - gelesen werden nur gewöhnliche Dateien, ohne zu warten (keine Pipe, kein Gerät, kein Ordner);
// - geschrieben wird nie durch eine Verknüpfung und nie außerhalb des Datenordners: eine
//   Verknüpfung an der Stelle wird selbst ersetzt, ihr Ziel bleibt unberührt;
// - geschrieben wird atomar: erst eine neue Datei daneben, dann umbenannt; die alte Fassung ist
//   danach alt oder neu, nie halb;
// - eine Sperre hält zwei laufende Velmor auseinander, eine Prüfsumme erkennt fremde Änderungen;
// - was nicht lesbar war, wird vor dem Überschreiben als ".defekt" daneben bewahrt;
// - Reste eines abgebrochenen Schreibens räumt auf, wer die Sperre hält.
#include <QByteArray>
#include <QCryptographicHash>
#include <QString>
#include <memory>

class QFile;
class QIODevice;
class QLockFile;

namespace Nutzerdatei {

// Der Ordner mit den Dateien des Benutzers (AppPfad, ohne ihn der aktuelle Ordner), mit "/" am
// Ende.
QString ordner();

// Öffnet eine gewöhnliche Datei zum Lesen. Ohne Erfolg leer; grund sagt dann warum.
std::unique_ptr<QFile> oeffnen(const QString& pfad, QString* grund = nullptr);

// Eine ganze kleine Datei.
struct Inhalt {
    enum class Art { Fehlt, Gelesen, ZuGross, Unlesbar };
    Art art = Art::Fehlt;
    QByteArray daten;     // bei ZuGross die ersten hoechstens Bytes
    QString grund;        // bei Unlesbar: ein deutscher Satz
    bool ordner = false;  // an der Stelle steht ein Ordner
};
Inhalt lesen(const QString& pfad, qint64 hoechstens);

// Darf Velmor hierhin schreiben? Nur direkt in den Datenordner oder in einen Ordner darin, der
// selbst dort liegt (auch nach dem Auflösen von Verknüpfungen).
bool imDatenordner(const QString& pfad);

// Schreibt atomar (siehe oben). Misslingt es, bleibt eine vorhandene Fassung unverändert und
// grund nennt den Anlass in Worten des Benutzers. *warVerknuepfung sagt, ob an der Stelle eine
// Verknüpfung stand, die nun durch die Datei ersetzt ist.
bool schreiben(const QString& pfad, const QByteArray& daten, QString& grund,
               bool* warVerknuepfung = nullptr);
// Dasselbe mit dem Inhalt eines offenen Geräts, stückweise kopiert.
bool schreiben(const QString& pfad, QIODevice& quelle, QString& grund,
               bool* warVerknuepfung = nullptr);

// Prüfsumme, an der fremde Änderungen erkannt werden (auch stückweise gebildet).
inline constexpr auto SummenArt = QCryptographicHash::Sha1;
QByteArray summe(const QByteArray& daten);
// Stand einer Datei: vorhanden, und wenn ja ihre Prüfsumme (leer: ließ sich nicht lesen).
struct Stand {
    bool bekannt = false;  // falsch, wenn die Datei sich nicht lesen ließ
    bool vorhanden = false;
    QByteArray pruefsumme;
    friend bool operator==(const Stand&, const Stand&) = default;
};
Stand stand(const QString& pfad);

// Ein freier Name neben der Datei: "<pfad>.<endung>", ist der mit anderem Inhalt belegt,
// "<pfad>.<endung>2" usw. Eine Kopie mit derselben Prüfsumme wird wiederverwendet (schonDa).
QString kopieFinden(const QString& pfad, const QString& endung, const QByteArray& pruefsumme,
                    bool& schonDa);
// Bewahrt die Datei unverändert unter dem Namen kopie auf.
bool bewahren(const QString& pfad, const QString& kopie, QString& grund);

// Entfernt Reste abgebrochener Schreibvorgänge neben pfad. Nur aufrufen, wer die Sperre hält.
void resteEntfernen(const QString& pfad);

// Die Sperre "<pfad>.lock": gilt, solange ihr Programm läuft, nie nach Zeit.
class Sperre {
  public:
    explicit Sperre(const QString& pfad);
    ~Sperre();
    Sperre(const Sperre&) = delete;
    Sperre& operator=(const Sperre&) = delete;

    // Versucht höchstens warten Millisekunden; wahr, wenn dieses Programm sie hält.
    bool holen(int warten = 0);
    bool gehalten() const;
    // Hält ein anderes Programm sie? (falsch auch, wenn sie sich gar nicht anlegen ließ)
    bool fremd() const { return fremd_; }
    // Der Rechner des anderen Programms, wenn es nicht dieser ist; sonst leer.
    QString fremderRechner() const;
    void freigeben();

  private:
    std::unique_ptr<QLockFile> datei_;
    bool fremd_ = false;
};

}  // namespace Nutzerdatei

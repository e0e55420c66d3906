// Schreibt jede geladene Tabelle als DIR/<Tabelle>.txt, eine Zelle je Zeile, UTF-8.
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTextStream>

#include "content/Lader.h"
#include "content/Tabellen.h"

namespace {

// Builds the whole file in memory from cells 1 through N of t, each UTF-8 encoded and ended by a
// newline, and returns true only if write() reports every byte as written.
template <int N>
bool schreibe(const QDir& dir, const char* name, const Tabelle<N>& t) {
    QFile datei(dir.filePath(QString::fromLatin1(name) + QStringLiteral(".txt")));
    if (!datei.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
    QByteArray inhalt;
    for (int i = 1; i <= N; ++i) {
        inhalt += t(i).toUtf8();
        inhalt += '\n';
    }
    return datei.write(inhalt) == inhalt.size();
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QTextStream err(stderr);
    if (app.arguments().size() != 2) {
        err << "Aufruf: velmor_tabellen ORDNER\n";
        return 2;
    }
    const QDir dir(app.arguments().at(1));
    // mkpath also succeeds when the folder already exists, so a folder from an earlier run is
    // reused and its .txt files are truncated on open.
    if (!QDir().mkpath(dir.absolutePath())) {
        err << dir.absolutePath() << ": Ordner lässt sich nicht anlegen\n";
        return 1;
    }
    AlleLaden();
    bool ok = true;
// schreibe is evaluated before && ok, so every table is still written after an earlier failure; #t
// turns the variable's spelling into the file name, e.g. SeeleText.txt.
#define TABELLE(t) ok = schreibe(dir, #t, t) && ok
    TABELLE(SeeleText);
    TABELLE(SeeleIndex);
    TABELLE(Sprichwoerter);
    TABELLE(KrankheitsNamen);
    TABELLE(KrankheitsPflanzen);
    TABELLE(NahrungsNamen);
    TABELLE(BeschwerdenNamen);
    TABELLE(BeschwerdenNahrung);
    TABELLE(PflanzenNamen);
    TABELLE(SprichwortBereich);
    TABELLE(WeitereNahrungText);
    TABELLE(WeitereNahrungNamen);
    TABELLE(MonatsKalender);
    TABELLE(PflanzenText);
    TABELLE(DrogenText);
    TABELLE(EinfrierText);
    TABELLE(HinweisText);
    TABELLE(JahresKalender);
    TABELLE(GewuerzText);
    TABELLE(NahrungsText);
#undef TABELLE
    if (!ok) {
        err << dir.absolutePath() << ": nicht alle Tabellen ließen sich schreiben\n";
        return 1;
    }
    // The count is fixed text and matches the twenty TABELLE lines above; adding a table needs
    // both changed.
    QTextStream(stdout) << "20 Tabellen nach " << dir.absolutePath() << " geschrieben\n";
    return 0;
}

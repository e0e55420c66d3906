// velmor_setzer: setzt inhalt/ zu den vierzehn Ladern.
//   velmor_setzer --inhalt DIR --aus DIR [--trennmuster DATEI] [--stempel DATEI]
//                 [--tabellen DIR]
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTextStream>

#include "Setzer.h"

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QString inhalt, aus, muster = QStringLiteral(VELMOR_TRENNMUSTER), stempel, tabellen;
    const QStringList args = app.arguments();
    for (qsizetype i = 1; i + 1 < args.size(); i += 2) {
        if (args[i] == u"--inhalt")
            inhalt = args[i + 1];
        else if (args[i] == u"--aus")
            aus = args[i + 1];
        else if (args[i] == u"--trennmuster")
            muster = args[i + 1];
        else if (args[i] == u"--stempel")
            stempel = args[i + 1];
        else if (args[i] == u"--tabellen")
            tabellen = args[i + 1];
    }
    QTextStream err(stderr), out(stdout);
    if (inhalt.isEmpty() || aus.isEmpty()) {
        err << "Aufruf: velmor_setzer --inhalt DIR --aus DIR [--trennmuster DATEI] [--stempel "
               "DATEI] [--tabellen DIR]\n";
        return 2;
    }
    Trenner trenner(muster);
    if (!trenner.bereit()) {
        err << muster << ": Trennmuster nicht lesbar\n";
        return 1;
    }
    QString fehler;
    if (!trenner.ausnahmenLaden(inhalt + QStringLiteral("/trennungen.txt"), &fehler)) {
        err << fehler << '\n';
        return 1;
    }
    Setzer setzer(inhalt, &trenner);
    const bool ok = setzer.setzeAlles();
    for (const auto& w : setzer.warnungen()) out << w << '\n';
    out.flush();
    for (const auto& f : setzer.fehler()) err << f << '\n';
    if (!ok) return 1;
    if (!setzer.schreibeLader(aus)) {
        for (const auto& f : setzer.fehler()) err << f << '\n';
        return 1;
    }
    // Zum Lesen beim Schreiben der Inhalte: jede Tabelle als Textdatei, eine Zelle je Zeile,
    // ohne dass das ganze Programm gebaut werden muss.
    if (!tabellen.isEmpty()) {
        QDir().mkpath(tabellen);
        for (const auto& t : setzer.tabellen()) {
            QFile f(tabellen + u'/' + t.name + QStringLiteral(".txt"));
            if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) return 1;
            for (const auto& z : t.zellen) f.write((z + u'\n').toUtf8());
        }
    }
    if (!stempel.isEmpty()) {
        QFile s(stempel);
        if (!s.open(QIODevice::WriteOnly)) return 1;
    }
    return 0;
}

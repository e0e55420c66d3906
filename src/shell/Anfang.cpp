#include "shell/Anfang.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include "content/Lader.h"
#include "content/Werte.h"
#include "shell/Haupt.h"

namespace Anfang {

void DeutschEinrichten() {
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    auto* app = QCoreApplication::instance();
    if (!app) return;
    // Zuerst die Übersetzung neben dem Programm, sonst die des Systems.
    auto* uebersetzer = new QTranslator(app);
    const QString eigene = QCoreApplication::applicationDirPath() + QStringLiteral("/translations");
    if (uebersetzer->load(QStringLiteral("qtbase_de"), eigene) ||
        uebersetzer->load(QStringLiteral("qtbase_de"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(uebersetzer);
    else
        delete uebersetzer;
}

std::unique_ptr<Haupt> Starten(bool vorspann, const std::function<void()>& laden) {
    auto haupt = std::make_unique<Haupt>(vorspann);
    haupt->show();
    // Die Lader laufen ohne Ereignisverarbeitung: das Fenster ist sichtbar,
    // reagiert aber erst, wenn alle Tabellen und Pfade stehen.
    if (laden)
        laden();
    else
        AlleLaden();
    AppPfad = QCoreApplication::applicationDirPath() + QLatin1Char('/');
    EigenePfad = AppPfad + QStringLiteral("Eigene/");
    return haupt;
}

int Main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Velmor"));
    DeutschEinrichten();
    const std::unique_ptr<Haupt> haupt = Starten();
    return QApplication::exec();
}

}  // namespace Anfang

#include "plattform/Drucker.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QStandardPaths>

#include "plattform/Meldung.h"
#include "plattform/Testmodus.h"

namespace Drucker {

Testdoppel& test() {
    static Testdoppel t;
    return t;
}

QPrinter& aktueller() {
    static QPrinter drucker(QPrinter::HighResolution);
    return drucker;
}

bool bereit(const QPrinter& drucker) {
    // Ohne Drucker im System stellt Qt auf PDF ohne Dateinamen um; das ist kein Ziel.
    if (drucker.outputFormat() == QPrinter::PdfFormat) return !drucker.outputFileName().isEmpty();
    return drucker.isValid() && !QPrinterInfo::availablePrinters().isEmpty();
}

void Druckereinrichtung(QWidget* eltern) {
    if (Testmodus::an()) {
        ++test().einrichtungen;
        return;
    }
    if (QPrinterInfo::availablePrinters().isEmpty()) {
        Meldung::zeige(eltern, Meldung::Art::Hinweis,
                       QStringLiteral("Auf diesem Computer ist kein Drucker eingerichtet.\n\n"
                                      "Richten Sie einen Drucker in den Einstellungen Ihres "
                                      "Systems ein. Bis dahin bietet Velmor beim Drucken an, "
                                      "den Ausdruck als PDF-Datei zu speichern."));
        return;
    }
    QPrintDialog dialog(&aktueller(), eltern);
    dialog.setWindowTitle(QStringLiteral("Druckereinrichtung"));
    // Gedruckt wird immer der ganze Text; eine Seitenauswahl hätte keine Wirkung.
    dialog.setOptions(QAbstractPrintDialog::PrintToFile | QAbstractPrintDialog::PrintShowPageSize |
                      QAbstractPrintDialog::PrintCollateCopies);
    dialog.exec();
}

QString pdfDateiErfragen(QWidget* eltern) {
    QString datei;
    if (Testmodus::an()) {
        ++test().pdfAbfragen;
        if (test().pdfDateien.isEmpty())
            Testmodus::fehlendeAntwort(QStringLiteral("den PDF-Dateidialog"));
        else
            datei = test().pdfDateien.takeFirst();
    } else {
        QString ordner = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        if (ordner.isEmpty()) ordner = QDir::homePath();
        QFileDialog dialog(eltern, QStringLiteral("Ausdruck als PDF-Datei speichern"),
                           QDir(ordner).filePath(QStringLiteral("Velmor-Ausdruck.pdf")),
                           QStringLiteral("PDF-Dateien (*.pdf)"));
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setFileMode(QFileDialog::AnyFile);
        dialog.setDefaultSuffix(QStringLiteral("pdf"));
        if (dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty())
            datei = dialog.selectedFiles().constFirst();
    }
    if (!datei.isEmpty() && QFileInfo(datei).suffix().isEmpty()) datei += QStringLiteral(".pdf");
    return datei;
}

}  // namespace Drucker

#include "printing/Druck.h"

#include <QDate>
#include <QGuiApplication>
#include <QMimeData>
#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>

#include "plattform/Drucker.h"
#include "plattform/Meldung.h"
#include "plattform/Testmodus.h"
#include "plattform/Zwischenablage.h"

namespace {

// Eingaben aus Textfeldern können Zeilenwechsel und Tabulatoren enthalten.
QStringList Druckzeilen(const QStringList& zeilen) {
    QStringList aus;
    for (QString z : zeilen) {
        z.remove(QLatin1Char('\r'));
        z.replace(QLatin1Char('\t'), QStringLiteral("    "));
        aus += z.split(QLatin1Char('\n'));
    }
    return aus;
}

QStringList Zeilen(const QString& text) {
    QString t = text;
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return t.split(QLatin1Char('\n'));
}

bool AlsPdfSpeichern(const QStringList& zeilen, QWidget* eltern) {
    const auto antwort = Meldung::zeige(eltern, Meldung::Art::Hinweis,
                                        QStringLiteral("Es ist kein Drucker eingerichtet.\n\n"
                                                       "Möchten Sie den Ausdruck als PDF-Datei "
                                                       "speichern?"),
                                        QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes);
    if (antwort != QMessageBox::Yes) return false;
    const QString datei = Drucker::pdfDateiErfragen(eltern);
    if (datei.isEmpty()) return false;

    QPrinter pdf(QPrinter::HighResolution);
    pdf.setOutputFormat(QPrinter::PdfFormat);
    pdf.setOutputFileName(datei);
    pdf.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                  QMarginsF(20, 20, 20, 20), QPageLayout::Millimeter));
    DruckerZiel ziel(pdf);
    if (TextDrucken(ziel, zeilen)) return true;
    Meldung::zeige(eltern, Meldung::Art::Fehler,
                   QStringLiteral("Die PDF-Datei „%1“ konnte nicht geschrieben werden.\n\n"
                                  "Bitte wählen Sie einen anderen Ordner oder Dateinamen.")
                       .arg(datei));
    return false;
}

}  // namespace

void DruckKopf(Druckziel& ziel) {
    const QString blank = QStringLiteral(" ");
    ziel.schrift(true, 10, false);
    ziel.zeile(blank);
    ziel.zeile(QStringLiteral("Auszug aus dem Programm VELMOR - nutze die Heilkraft der Natur"));
    ziel.zeile(QString(10, QLatin1Char(' ')) +
               QStringLiteral("Herausgeber: Velmor-Redaktion, www.velmor.example"));
    ziel.zeile(blank);
    ziel.schrift(true, 8, false);
    ziel.zeile(QStringLiteral("Ausdruck vom %1 – kein Ersatz für ärztlichen Rat")
                   .arg(QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy"))),
               15);
    ziel.schrift(true, 10, false);
    ziel.zeile(QString(63, QLatin1Char('-')));
    ziel.zeile(blank);
}

bool TextDrucken(Druckziel& ziel, const QStringList& zeilen) {
    if (!ziel.beginne()) return false;
    DruckKopf(ziel);
    ziel.schrift(false, 10, true);
    for (const QString& z : Druckzeilen(zeilen)) ziel.zeile(z);
    return ziel.beende();
}

bool TextDrucken(const QStringList& zeilen, QWidget* eltern) {
    Drucker::Testdoppel& t = Drucker::test();
    if (Testmodus::an() && t.nurAufzeichnen) {
        Aufzeichnung a;
        TextDrucken(a, zeilen);
        t.ausdrucke.append(a.zeilen);
        return true;
    }
    QPrinter& drucker = Drucker::aktueller();
    if (!Drucker::bereit(drucker)) return AlsPdfSpeichern(zeilen, eltern);

    DruckerZiel ziel(drucker);
    if (TextDrucken(ziel, zeilen)) return true;
    const QString name = drucker.outputFormat() == QPrinter::PdfFormat ? drucker.outputFileName()
                                                                       : drucker.printerName();
    Meldung::zeige(eltern, Meldung::Art::Fehler,
                   QStringLiteral("Der Ausdruck konnte nicht an „%1“ übergeben werden.\n\n"
                                  "Bitte prüfen Sie die Druckereinrichtung.")
                       .arg(name));
    return false;
}

bool TextDrucken(const QString& text, QWidget* eltern) {
    return TextDrucken(Zeilen(text), eltern);
}

void TextKopieren(const QStringList& zeilen) {
    Zwischenablage::setzeText(zeilen.join(QLatin1Char('\n')));
}

void TextKopieren(const QString& text) {
    TextKopieren(Zeilen(text));
}

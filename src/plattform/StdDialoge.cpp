#include "plattform/StdDialoge.h"

#include <QColorDialog>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontDialog>
#include <QPrintDialog>
#include <QPrinter>

#include "plattform/Drucker.h"
#include "plattform/Testmodus.h"

namespace StdDialoge {

Testdoppel& test() {
    static Testdoppel t;
    return t;
}

QStringList QtFilter(const QString& filter) {
    const QStringList teile = filter.split(QLatin1Char('|'));
    QStringList ergebnis;
    for (qsizetype i = 0; i < teile.size(); i += 2) {
        const QString beschreibung = teile[i].trimmed();
        QString muster = i + 1 < teile.size() ? teile[i + 1].trimmed() : QString();
        if (beschreibung.isEmpty() && muster.isEmpty()) continue;
        // Qt trennt mehrere Muster durch Leerzeichen, Windows durch Semikolon.
        muster.replace(QLatin1Char(';'), QLatin1Char(' '));
        if (muster.isEmpty()) muster = QStringLiteral("*");
        ergebnis.append(QStringLiteral("%1 (%2)").arg(beschreibung, muster.simplified()));
    }
    return ergebnis;
}

void DialogEinrichten(QFileDialog& dialog, const QString& titel, const QString& ordner,
                      const QString& vorschlag, const QString& filter, const QString& endung,
                      qint16 modus) {
    // Der Qt-eigene Dialog verhält sich überall gleich und spricht Deutsch mit qtbase_de.
    dialog.setOption(QFileDialog::DontUseNativeDialog, true);
    dialog.setWindowTitle(titel);
    if (!ordner.isEmpty()) dialog.setDirectory(ordner);
    const QStringList filterListe = QtFilter(filter);
    if (!filterListe.isEmpty()) {
        dialog.setNameFilters(filterListe);
        dialog.selectNameFilter(filterListe.first());
    }
    QString suffix = endung;
    while (suffix.startsWith(QLatin1Char('.'))) suffix.remove(0, 1);
    dialog.setDefaultSuffix(suffix);
    if (modus == 0) {
        dialog.setAcceptMode(QFileDialog::AcceptOpen);
        dialog.setFileMode(QFileDialog::ExistingFile);
    } else {
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setFileMode(QFileDialog::AnyFile);
        dialog.setOption(QFileDialog::DontConfirmOverwrite, modus != 1);
    }
    dialog.setOption(QFileDialog::ReadOnly, false);
    if (!vorschlag.isEmpty()) dialog.selectFile(vorschlag);
}

QString WahlAuswerten(const QString& pfad, QString& ordner) {
    if (pfad.isEmpty()) return {};
    const QFileInfo info(QDir::fromNativeSeparators(pfad));
    QString neuerOrdner = info.absolutePath();
    if (!neuerOrdner.endsWith(QLatin1Char('/'))) neuerOrdner += QLatin1Char('/');
    ordner = neuerOrdner;
    // Wie vom Systemdialog gewohnt: der nächste Dialog öffnet im Ordner der letzten Wahl.
    QDir::setCurrent(neuerOrdner);
    return info.fileName();
}

QString DateiDialog(QWidget* besitzer, const QString& titel, QString& ordner,
                    const QString& vorschlag, const QString& filter, const QString& endung,
                    qint16 modus) {
    Testdoppel& t = test();
    if (Testmodus::an()) {
        t.aufrufe.append({titel, ordner, vorschlag, filter, endung, modus});
        if (t.dateien.isEmpty())
            Testmodus::fehlendeAntwort(QStringLiteral("den Dateidialog „%1“").arg(titel));
        const QString gewaehlt = t.dateien.isEmpty() ? QString() : t.dateien.takeFirst();
        return WahlAuswerten(gewaehlt, ordner);
    }
    QFileDialog dialog(besitzer);
    DialogEinrichten(dialog, titel, ordner, vorschlag, filter, endung, modus);
    if (dialog.exec() != QDialog::Accepted) return {};
    const QStringList gewaehlt = dialog.selectedFiles();
    if (gewaehlt.isEmpty()) return {};
    return WahlAuswerten(gewaehlt.first(), ordner);
}

QString DateiOeffnen(QWidget* besitzer, const QString& titel, QString& ordner,
                     const QString& vorschlag, const QString& filter, const QString& endung) {
    return DateiDialog(besitzer, titel, ordner, vorschlag, filter, endung, 0);
}

QString DateiSpeichern(QWidget* besitzer, const QString& titel, QString& ordner,
                       const QString& vorschlag, const QString& filter, const QString& endung) {
    return DateiDialog(besitzer, titel, ordner, vorschlag, filter, endung, 1);
}

QString DateiSpeichernOhneAbfrage(QWidget* besitzer, const QString& titel, QString& ordner,
                                  const QString& vorschlag, const QString& filter,
                                  const QString& endung) {
    return DateiDialog(besitzer, titel, ordner, vorschlag, filter, endung, 2);
}

void DruckerSetup(QWidget* besitzer) {
    Drucker::Druckereinrichtung(besitzer);
}

bool DruckDialog(QWidget* besitzer, QPrinter*& drucker, bool& nurAuswahl, int& ersteSeite,
                 int& letzteSeite, int& kleinsteSeite, int& groessteSeite) {
    QPrinter& aktueller = Drucker::aktueller();
    if (Testmodus::an()) {
        if (!test().druckenBestaetigen) return false;
        drucker = &aktueller;
        return true;
    }
    QPrintDialog dialog(&aktueller, besitzer);
    dialog.setOption(QAbstractPrintDialog::PrintSelection, nurAuswahl);
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, groessteSeite > 0);
    if (groessteSeite > 0) dialog.setMinMax(kleinsteSeite, groessteSeite);
    if (nurAuswahl) {
        dialog.setPrintRange(QAbstractPrintDialog::Selection);
    } else if (ersteSeite > 0 && letzteSeite >= ersteSeite) {
        dialog.setPrintRange(QAbstractPrintDialog::PageRange);
        dialog.setFromTo(ersteSeite, letzteSeite);
    }
    if (dialog.exec() != QDialog::Accepted) return false;
    drucker = &aktueller;
    nurAuswahl = dialog.printRange() == QAbstractPrintDialog::Selection;
    ersteSeite = dialog.fromPage();
    letzteSeite = dialog.toPage();
    kleinsteSeite = dialog.minPage();
    groessteSeite = dialog.maxPage();
    return true;
}

bool FarbDialog(QWidget* besitzer, QColor& farbe) {
    Testdoppel& t = test();
    if (Testmodus::an()) {
        if (t.farben.isEmpty()) {
            Testmodus::fehlendeAntwort(QStringLiteral("den Farbdialog"));
            return false;
        }
        const QColor gewaehlt = t.farben.takeFirst();
        if (!gewaehlt.isValid()) return false;
        farbe = gewaehlt;
        return true;
    }
    for (int i = 0; i < QColorDialog::customCount(); ++i)
        QColorDialog::setCustomColor(i, Qt::white);
    QColorDialog dialog(farbe.isValid() ? farbe : QColor(Qt::white), besitzer);
    dialog.setOption(QColorDialog::DontUseNativeDialog, true);
    if (dialog.exec() != QDialog::Accepted) return false;
    farbe = dialog.selectedColor();
    return farbe.isValid();
}

QFont SchriftAus(const QString& name, qreal groesse, const QString& stil) {
    QFont schrift(name);
    if (groesse > 0) schrift.setPointSizeF(groesse);
    const QString s = stil.toLower();
    schrift.setBold(s.contains(QLatin1Char('b')));
    schrift.setItalic(s.contains(QLatin1Char('i')));
    schrift.setStrikeOut(s.contains(QLatin1Char('s')));
    schrift.setUnderline(s.contains(QLatin1Char('u')));
    return schrift;
}

QString StilVon(const QFont& schrift) {
    QString stil;
    if (schrift.bold()) stil += QLatin1Char('b');
    if (schrift.italic()) stil += QLatin1Char('i');
    if (schrift.strikeOut()) stil += QLatin1Char('s');
    if (schrift.underline()) stil += QLatin1Char('u');
    return stil;
}

bool SchriftDialog(QWidget* besitzer, QString& name, qreal& groesse, QString& stil, int zusatz) {
    QFont gewaehlt;
    Testdoppel& t = test();
    if (Testmodus::an()) {
        if (t.schriften.isEmpty()) {
            Testmodus::fehlendeAntwort(QStringLiteral("den Schriftdialog"));
            return false;
        }
        const std::optional<QFont> antwort = t.schriften.takeFirst();
        if (!antwort) return false;
        gewaehlt = *antwort;
    } else {
        QFontDialog dialog(SchriftAus(name, groesse, stil), besitzer);
        dialog.setOptions(QFontDialog::FontDialogOptions(zusatz) |
                          QFontDialog::DontUseNativeDialog);
        if (dialog.exec() != QDialog::Accepted) return false;
        gewaehlt = dialog.selectedFont();
    }
    name = gewaehlt.family();
    groesse = gewaehlt.pointSizeF();
    stil = StilVon(gewaehlt);
    return true;
}

QString Sperren(const QString& text) {
    // Nach Zeichen, nicht nach UTF-16-Einheiten: ein Zeichen außerhalb der Grundebene
    // bleibt ganz.
    QString ergebnis;
    ergebnis.reserve(text.size() * 2);
    for (const char32_t zeichen : text.toUcs4()) {
        ergebnis += QString::fromUcs4(&zeichen, 1);
        ergebnis += QLatin1Char(' ');
    }
    return ergebnis;
}

QString Entsperren(const QString& text) {
    const QList<uint> zeichen = text.toUcs4();
    QString ergebnis;
    ergebnis.reserve(text.size() / 2 + 1);
    for (qsizetype i = 0; i < zeichen.size(); i += 2) {
        const char32_t z = zeichen[i];
        ergebnis += QString::fromUcs4(&z, 1);
    }
    return ergebnis;
}

}  // namespace StdDialoge

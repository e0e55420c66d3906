#pragma once
// Hilfen für die Tests der Blattfenster: ein Programmordner auf Zeit mit Probebildern und die
// Zeilen einer Liste.
#include <QColor>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QListWidget>
#include <QPixmap>
#include <QStringList>
#include <QTemporaryDir>
#include <initializer_list>

// Foto/<n>.jpg trägt je Bild eine eigene Farbe, damit ein Test sieht, welches geladen wurde.
class Probebilder {
  public:
    static QColor farbe(int n) { return QColor::fromHsv((n * 37) % 360, 220, 230); }

    // Legt die Bilder an; "kaputt" wird eine Datei, die kein Bild ist. false bei einem Fehler.
    bool anlegen(std::initializer_list<int> bilder, int kaputt) {
        if (!ordner_.isValid() || !QDir(ordner_.path()).mkpath(QStringLiteral("Foto")))
            return false;
        for (int n : bilder) {
            QImage bild(160, 120, QImage::Format_RGB32);
            bild.fill(farbe(n));
            if (!bild.save(datei(n))) return false;
        }
        QFile k(datei(kaputt));
        return k.open(QIODevice::WriteOnly) && k.write("kein JPEG") > 0;
    }

    // Der Ordner mit "/" am Ende, wie AppPfad.
    QString pfad() const { return ordner_.path() + QLatin1Char('/'); }

    // Zeigt das Bild in der Mitte die Farbe von Bild n?
    static bool zeigt(const QPixmap& bild, int n) {
        const QColor a = bild.toImage().pixelColor(bild.rect().center());
        const QColor b = farbe(n);
        return qAbs(a.red() - b.red()) < 24 && qAbs(a.green() - b.green()) < 24 &&
               qAbs(a.blue() - b.blue()) < 24;
    }

  private:
    QString datei(int n) const { return ordner_.filePath(QStringLiteral("Foto/%1.jpg").arg(n)); }
    QTemporaryDir ordner_;
};

#include "Quelle.h"

#include <QFile>
#include <QRegularExpression>
#include <QStringDecoder>

SetzFehler::SetzFehler(const QString& ort, int zeile, const QString& text)
    : std::runtime_error(QStringLiteral("%1:%2: %3").arg(ort).arg(zeile).arg(text).toStdString()),
      meldung(QStringLiteral("%1:%2: %3").arg(ort).arg(zeile).arg(text)) {}

const Feld* Quelle::feld(const QString& schluessel) const {
    for (const auto& f : kopf)
        if (f.schluessel == schluessel) return &f;
    return nullptr;
}

const Abschnitt* Quelle::abschnitt(const QString& name) const {
    for (const auto& a : abschnitte)
        if (a.name == name) return &a;
    return nullptr;
}

void Quelle::fehler(int zeile, const QString& text) const {
    throw SetzFehler(ort, zeile, text);
}

void Quelle::pruefeFelder(const QStringList& erlaubt, const QStringList& pflicht) const {
    for (const auto& f : kopf) {
        if (!erlaubt.contains(f.schluessel))
            fehler(f.zeile, QStringLiteral("unbekanntes Feld „%1:“ (erlaubt: %2)")
                                .arg(f.schluessel, erlaubt.join(u", ")));
        for (const auto& g : kopf)
            if (&g != &f && g.schluessel == f.schluessel && g.zeile > f.zeile)
                fehler(g.zeile, QStringLiteral("Feld „%1:“ steht doppelt").arg(f.schluessel));
    }
    for (const auto& p : pflicht)
        if (!feld(p)) fehler(1, QStringLiteral("Pflichtfeld „%1:“ fehlt").arg(p));
}

namespace {

const QRegularExpression& feldMuster() {
    static const QRegularExpression m(QStringLiteral(R"(^([A-Za-zÄÖÜäöüß]+):\s*(.*)$)"));
    return m;
}

void leseAbschnitte(Quelle& q, qsizetype ab) {
    Abschnitt aktuell;
    Block block;
    bool imPunkt = false;
    auto blockEnde = [&] {
        if (!block.elemente.isEmpty()) aktuell.bloecke.append(block);
        block = Block{};
        imPunkt = false;
    };
    static const QRegularExpression abschnittMuster(QStringLiteral(R"(^\[(.+)\]$)"));
    for (qsizetype i = ab; i < q.zeilen.size(); ++i) {
        const auto& z = q.zeilen[i];
        if (z.text.isEmpty()) {
            blockEnde();
            continue;
        }
        const auto treffer = abschnittMuster.match(z.text);
        if (treffer.hasMatch()) {
            blockEnde();
            if (!aktuell.name.isEmpty() || !aktuell.bloecke.isEmpty()) q.abschnitte.append(aktuell);
            aktuell = Abschnitt{treffer.captured(1).trimmed(), z.nr, {}};
            continue;
        }
        if (block.elemente.isEmpty()) block.zeile = z.nr;
        if (z.text.startsWith(u"## ")) {
            block.elemente.append({Element::Ueberschrift, z.text.mid(3).trimmed(), z.nr});
            imPunkt = false;
        } else if (z.text.startsWith(u"- ")) {
            block.elemente.append({Element::Punkt, z.text.mid(2).trimmed(), z.nr});
            imPunkt = true;
        } else if (imPunkt && z.text.front().isSpace()) {
            block.elemente.last().text += u' ' + z.text.trimmed();
        } else if (!block.elemente.isEmpty() && block.elemente.last().art == Element::Absatz) {
            block.elemente.last().text += u' ' + z.text.trimmed();
        } else {
            block.elemente.append({Element::Absatz, z.text.trimmed(), z.nr});
            imPunkt = false;
        }
    }
    blockEnde();
    if (!aktuell.name.isEmpty() || !aktuell.bloecke.isEmpty()) q.abschnitte.append(aktuell);
}

}  // namespace

Quelle liesQuelle(const QString& pfad, const QString& ort, bool mitKopf) {
    Quelle q;
    q.ort = ort;
    QFile datei(pfad);
    if (!datei.open(QIODevice::ReadOnly)) q.fehler(0, QStringLiteral("Datei nicht lesbar"));
    const QByteArray roh = datei.readAll();
    QStringDecoder dekoder(QStringDecoder::Utf8);
    const QString text = dekoder(roh);
    if (dekoder.hasError()) q.fehler(1, QStringLiteral("Datei ist kein gültiges UTF-8"));

    const QStringList teile = text.split(u'\n');
    for (qsizetype i = 0; i < teile.size(); ++i) {
        QString z = teile[i];
        while (!z.isEmpty() && z.back().isSpace()) z.chop(1);
        if (z.startsWith(u'%')) continue;
        if (z.contains(u'\t'))
            q.fehler(int(i + 1), QStringLiteral("Tabulator; bitte Leerzeichen verwenden"));
        if (i == teile.size() - 1 && z.isEmpty()) break;
        q.zeilen.append({z, int(i + 1)});
    }

    qsizetype i = 0;
    if (mitKopf) {
        while (i < q.zeilen.size() && q.zeilen[i].text.isEmpty()) ++i;
        while (i < q.zeilen.size() && !q.zeilen[i].text.isEmpty()) {
            const auto& z = q.zeilen[i];
            const auto treffer = feldMuster().match(z.text);
            if (z.text.front().isSpace() && !q.kopf.isEmpty()) {
                q.kopf.last().werte.append({z.text.trimmed(), z.nr});
            } else if (treffer.hasMatch()) {
                Feld f{treffer.captured(1), {}, z.nr};
                if (!treffer.captured(2).isEmpty()) f.werte.append({treffer.captured(2), z.nr});
                q.kopf.append(f);
            } else {
                break;
            }
            ++i;
        }
    }
    leseAbschnitte(q, i);
    return q;
}

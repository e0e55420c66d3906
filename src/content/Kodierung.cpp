#include "content/Kodierung.h"

qint16 CodePaar(const QString& code, int i) {
    if (i < 1 || i > 8 || code.size() < 2 * i) return 0;
    return qint16(code.mid(2 * i - 2, 2).toInt());
}

QList<qint16> CodeEintraege(const QString& code) {
    QList<qint16> eintraege;
    for (int i = 1; i <= 8; ++i) {
        const qint16 v = CodePaar(code, i);
        if (v > 0) eintraege.append(v);
    }
    return eintraege;
}

IndexBereich IndexLesen(const QString& index) {
    // Fest nach Länge geschnitten, nicht nach dem Trennzeichen gesucht.
    IndexBereich b;
    if (index.size() < 10) return b;
    b.name = index.left(index.size() - 10);
    b.erste = index.mid(index.size() - 9, 4).toInt();
    b.letzte = index.right(4).toInt();
    return b;
}

Bereich BereichLesen(const QString& bereich) {
    return {bereich.left(3).toInt(), bereich.right(3).toInt()};
}

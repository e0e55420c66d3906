#include "content/Belege.h"

#include <algorithm>
#include <tuple>

#include "content/Tabellen.h"

namespace Belege {

namespace {

const BelegEintrag* eintrag(Liste liste, int wofuer, int nummer) {
    const auto alle = BelegEintraege();
    const auto schluessel = std::tuple(liste, wofuer, nummer);
    const auto e = std::lower_bound(
        alle.begin(), alle.end(), schluessel, [](const BelegEintrag& a, const auto& s) {
            return std::tuple(a.liste, int(a.wofuer), int(a.nummer)) < s;
        });
    if (e == alle.end() || std::tuple(e->liste, int(e->wofuer), int(e->nummer)) != schluessel)
        return nullptr;
    return &*e;
}

}  // namespace

std::optional<Belegstufe> stufe(Liste liste, int wofuer, int nummer) {
    const BelegEintrag* e = eintrag(liste, wofuer, nummer);
    return e ? std::optional(e->stufe) : std::nullopt;
}

QString grund(Liste liste, int wofuer, int nummer) {
    const BelegEintrag* e = eintrag(liste, wofuer, nummer);
    return e ? e->grund.toString() : QString();
}

QString name(Belegstufe s) {
    return QLatin1String(BelegstufenKennung[int(s)]);
}

QString satz(Liste liste, int wofuer, int nummer) {
    const BelegEintrag* e = eintrag(liste, wofuer, nummer);
    if (!e) return {};
    const bool pflanze = liste == Liste::Pflanze;
    const QString vorn =
        QStringLiteral("%1 bei %2: ")
            .arg((pflanze ? PflanzenNamen(nummer) : NahrungsNamen(nummer)).trimmed(),
                 (pflanze ? KrankheitsNamen(wofuer) : BeschwerdenNamen(wofuer)).trimmed());
    switch (e->stufe) {
        case Belegstufe::Monographie:
            return vorn + QStringLiteral("von einer Monographie (Kommission E oder EU) anerkannt.");
        case Belegstufe::Studien:
            return vorn + QStringLiteral("in Studien untersucht, ohne Monographie.");
        case Belegstufe::Erfahrung:
            return vorn + QStringLiteral("nur aus der Volksheilkunde überliefert, nicht belegt.");
        case Belegstufe::Abgeraten:
            return vorn + QStringLiteral("abgeraten. ") + e->grund.toString();
    }
    return {};
}

}  // namespace Belege

#include "search/H_Suche.h"

#include <QApplication>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QThread>

#include "content/Werte.h"
#include "fensterbau/Fenster.h"
#include "fensterbau/Warnzeichen.h"
#include "own_entries/EigeneDatenbank.h"
#include "search/Trefferziel.h"

namespace {

// Die Marken einer Zeile (Anfang, Länge) liegen in dieser Rolle als Liste von Punkten.
constexpr int MarkenRolle = Qt::UserRole + 1;

// Malt eine Trefferzeile mit den gesuchten Wörtern fett; der Text der Zeile bleibt schlicht,
// damit Kopieren und Tests ihn lesen.
class Markierer : public QStyledItemDelegate {
  public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter* p, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        QStyleOptionViewItem o = option;
        initStyleOption(&o, index);
        const QString text = o.text;
        o.text.clear();
        const QWidget* w = o.widget;
        QStyle* stil = w ? w->style() : QApplication::style();
        stil->drawControl(QStyle::CE_ItemViewItem, &o, p, w);

        QRect platz =
            stil->subElementRect(QStyle::SE_ItemViewItemText, &o, w).adjusted(2, 0, -2, 0);
        const bool gewaehlt = o.state & QStyle::State_Selected;
        const QColor normal =
            o.palette.color(gewaehlt ? QPalette::HighlightedText : QPalette::Text);
        const QColor mark = gewaehlt ? normal : QColor(0x80, 0x00, 0x00);
        QFont fett = o.font;
        fett.setBold(true);

        // Abschnitte abwechselnd schlicht und markiert, bis der Platz aus ist.
        QList<std::pair<int, int>> marken;
        for (const QVariant& v : index.data(MarkenRolle).toList()) {
            const QPoint m = v.toPoint();
            marken += {m.x(), m.y()};
        }
        p->save();
        p->setClipRect(platz);
        int x = platz.left();
        int pos = 0;
        auto stueck = [&](int bis, bool markiert) {
            if (bis <= pos) return;
            const QString t = text.mid(pos, bis - pos);
            p->setFont(markiert ? fett : o.font);
            p->setPen(markiert ? mark : normal);
            const QRect r(x, platz.top(), platz.right() - x + 1, platz.height());
            p->drawText(r, Qt::AlignVCenter | Qt::AlignLeft | Qt::TextSingleLine, t);
            x += QFontMetrics(p->font()).horizontalAdvance(t);
            pos = bis;
        };
        for (const auto& [anfang, laenge] : marken) {
            stueck(anfang, false);
            stueck(anfang + laenge, true);
        }
        stueck(int(text.size()), false);
        p->restore();
    }
};

}  // namespace

H_Suche::H_Suche(QWidget* eltern) : QWidget(eltern) {
    Fenster::aufbauen(
        this, {"H_Suche", QStringLiteral("Suchen in Velmor"), 10215, 7350, Fenster::grau, 59});

    QFrame* Frame1 = Fenster::rahmen(this, "Frame1", Fenster::rechteck(60, 60, 10095, 615),
                                     QColor(0xC0, 0xFF, 0xC0));
    Label1 = new QLabel(QStringLiteral("Suchen &nach:"), Frame1);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setGeometry(Fenster::rechteck(120, 150, 1800, 315));
    Label1->setFont(Fenster::schrift(12, true));
    Suchtext = new QLineEdit(Frame1);
    Suchtext->setObjectName(QStringLiteral("Suchtext"));
    Suchtext->setGeometry(Fenster::rechteck(1980, 105, 7995, 405));
    Suchtext->setFont(Fenster::schrift(12, true));
    Suchtext->setPlaceholderText(QStringLiteral("ein oder mehrere Wörter, etwa „Husten Tee“"));
    Suchtext->setToolTip(QStringLiteral("Gesucht wird schon beim Tippen"));
    Suchtext->setClearButtonEnabled(true);
    Label1->setBuddy(Suchtext);

    Treffer = new QListWidget(this);
    Treffer->setObjectName(QStringLiteral("Treffer"));
    Treffer->setGeometry(Fenster::rechteck(60, 750, 10095, 5910));
    Treffer->setFont(Fenster::schrift(9.75));
    Treffer->setToolTip(QStringLiteral("Doppelklick oder Eingabetaste öffnet den Treffer"));
    Treffer->setUniformItemSizes(true);
    Treffer->setItemDelegate(new Markierer(Treffer));
    Fenster::faerbe(Treffer, QColor(0xFF, 0xFF, 0xE0), {QPalette::Base});

    Hinweis = new QLabel(this);
    Hinweis->setObjectName(QStringLiteral("Hinweis"));
    Hinweis->setGeometry(Fenster::rechteck(2010, 6840, 6000, 315));
    Hinweis->setFont(Fenster::schrift(9.75, true));

    Command2 = Fenster::knopf(this, "Command2", QStringLiteral("Ö&ffnen"),
                              QStringLiteral("den gewählten Treffer in seinem Fenster zeigen"),
                              Fenster::rechteck(60, 6795, 1815, 405));
    Command1 = Fenster::knopf(this, "Command1", QStringLiteral("&Schließen"),
                              QStringLiteral("Fenster schließen"),
                              Fenster::rechteck(8340, 6795, 1815, 405));

    connect(Suchtext, &QLineEdit::textChanged, this, [this] { Suchen(); });
    connect(Suchtext, &QLineEdit::returnPressed, this, [this] { Oeffnen(); });
    connect(Treffer, &QListWidget::activated, this, [this] { Oeffnen(); });
    connect(Command2, &QPushButton::clicked, this, [this] { Oeffnen(); });
    connect(Command1, &QPushButton::clicked, this, &QWidget::close);
    // Die Pfeiltasten im Suchfeld blättern durch die Treffer.
    Suchtext->installEventFilter(this);

    // Eine geänderte Wahl zeigt sich sofort, ohne die Auswahl zu verlieren.
    connect(&Vorsicht::instanz(), &Vorsicht::geaendert, this, [this] {
        for (int i = 0; i < Treffer->count() && i < funde_.size(); ++i)
            vorsichtZeigen(Treffer->item(i), funde_[i]);
    });

    Suche::Tabellenindex();
    eigeneAuffrischen();
    Suchen();
    Suchtext->setFocus();
}

H_Suche::~H_Suche() {
    leserAnhalten();
}

void H_Suche::leserAnhalten() {
    if (!leser_) return;
    abbruch_->store(true);
    leser_->wait();
    delete leser_;
    leser_ = nullptr;
}

bool H_Suche::eigeneAuffrischen() {
    const QString datei = EigeneDatenbank::Datei();
    const Suche::Dateistand jetzt = Suche::Dateistand::von(datei);
    if (gelesen_ && jetzt == stand_) return false;
    gelesen_ = true;
    stand_ = jetzt;
    leserAnhalten();
    const int runde = ++runde_;
    if (!jetzt.vorhanden || jetzt.groesse <= SofortBis) {
        eigene_ = Suche::Suchindex();
        Suche::EintraegeAufnehmen(eigene_, datei);
        return true;
    }
    // Groß: im Hintergrund lesen; bis dahin gelten die Treffer von vorher.
    abbruch_ = std::make_shared<std::atomic<bool>>(false);
    leser_ = QThread::create([this, datei, runde, abbruch = abbruch_] {
        auto ix = std::make_shared<Suche::Suchindex>();
        Suche::EintraegeAufnehmen(*ix, datei, [&abbruch] { return abbruch->load(); });
        if (abbruch->load()) return;
        // Zugestellt im Fenster selbst; bis dahin wartet sein Abbau auf diesen Faden.
        QMetaObject::invokeMethod(
            this, [this, ix, runde] { eigeneUebernehmen(ix, runde); }, Qt::QueuedConnection);
    });
    leser_->start(QThread::LowPriority);
    Suchen();
    return false;
}

void H_Suche::eigeneUebernehmen(std::shared_ptr<Suche::Suchindex> ix, int runde) {
    if (runde != runde_) return;
    if (leser_) {
        leser_->wait();
        delete leser_;
        leser_ = nullptr;
    }
    eigene_ = std::move(*ix);
    // Die Wahl in der Liste bleibt, wo sie war, wenn es die Zeile noch gibt.
    const int zeile = Treffer->currentRow();
    Suchen();
    if (zeile > 0 && zeile < Treffer->count()) Treffer->setCurrentRow(zeile);
}

QListWidgetItem* H_Suche::Trefferzeile(const Suche::Fund& f) {
    const QString kopf = Suche::Bezeichnung(f.art) + QStringLiteral(": ");
    QString text = kopf + f.name;
    QVariantList marken;
    for (const auto& [anfang, laenge] : f.nameMarken)
        marken += QPoint(int(kopf.size()) + anfang, laenge);
    if (!f.zeile.isEmpty()) {
        text += QStringLiteral(" – ");
        const int vorn = int(text.size());
        text += f.zeile;
        for (const auto& [anfang, laenge] : f.zeilenMarken) marken += QPoint(vorn + anfang, laenge);
    }
    auto* zeile = new QListWidgetItem(text);
    zeile->setData(MarkenRolle, marken);
    zeile->setToolTip(text);
    vorsichtZeigen(zeile, f);
    return zeile;
}

// Pflanzen und Nahrungsmittel tragen unter der persönlichen Vorsicht ihr Warnzeichen; der
// Hinweis nennt dann die Gründe statt des Zeilentexts.
void H_Suche::vorsichtZeigen(QListWidgetItem* zeile, const Suche::Fund& f) {
    const Vorsicht& v = Vorsicht::instanz();
    if (f.art != Suche::Art::Pflanze && f.art != Suche::Art::Nahrung) return;
    const Liste liste = f.art == Suche::Art::Pflanze ? Liste::Pflanze : Liste::Nahrung;
    const QString tipp = v.irgendeine() ? v.tipp(liste, f.nummer) : QString();
    if (tipp.isEmpty()) {
        zeile->setIcon(QIcon());
        zeile->setToolTip(zeile->text());
    } else {
        Warnzeichen::markiere(zeile, liste, f.nummer);
    }
}

void H_Suche::Suchen() {
    const QString anfrage = Suchtext->text();
    funde_ = Suche::Finden(anfrage, eigene_);
    Treffer->clear();
    for (const Suche::Fund& f : funde_) Treffer->addItem(Trefferzeile(f));
    if (!funde_.isEmpty()) Treffer->setCurrentRow(0);
    Command2->setEnabled(!funde_.isEmpty());
    // Solange die eigenen Einträge noch gelesen werden, sagt das Fenster es statt „Nichts
    // gefunden“.
    const QString nochNicht = QStringLiteral("eigene Einträge werden noch gelesen …");
    QString text;
    if (anfrage.trimmed().isEmpty())
        text.clear();
    else if (funde_.isEmpty())
        text = liestNoch() ? nochNicht
                           : QStringLiteral("Nichts gefunden. Prüfen Sie bitte die Schreibweise.");
    else
        text = (funde_.size() == 1 ? QStringLiteral("1 Treffer")
                                   : QStringLiteral("%1 Treffer").arg(funde_.size())) +
               (liestNoch() ? QStringLiteral(" – ") + nochNicht : QString());
    Hinweis->setText(text);
}

void H_Suche::Oeffnen() {
    const int i = Treffer->currentRow();
    if (i < 0 || i >= funde_.size()) return;
    Suche::Zeigen(funde_.at(i));
}

bool H_Suche::event(QEvent* e) {
    // Zurück im Suchfenster: wurden die eigenen Einträge inzwischen gespeichert, neu suchen.
    if (e->type() == QEvent::WindowActivate && eigeneAuffrischen()) Suchen();
    return QWidget::event(e);
}

bool H_Suche::eventFilter(QObject* o, QEvent* e) {
    if (o == Suchtext && e->type() == QEvent::KeyPress) {
        const int taste = static_cast<QKeyEvent*>(e)->key();
        if (taste == Qt::Key_Up || taste == Qt::Key_Down || taste == Qt::Key_PageUp ||
            taste == Qt::Key_PageDown) {
            QApplication::sendEvent(Treffer, e);
            return true;
        }
    }
    return QWidget::eventFilter(o, e);
}

#pragma once
// Das Hauptfenster: Menüleiste, Symbolleiste, Statusleiste und das Zitat.
// Von hier aus öffnet der Benutzer jedes Themenfenster.
#include <QMainWindow>

class QAction;
class QLabel;
class QMenu;
class QTimer;
class QToolBar;
class QToolButton;

class Haupt : public QMainWindow {
    Q_OBJECT
  public:
    // vorspann = false lässt Vorspann und Pause aus (Tests, Messungen).
    explicit Haupt(bool vorspann = true);
    ~Haupt() override;

    // Menüs und ihre Einträge (auch die Trennstriche tragen Namen).
    QMenu *mDatei, *mAuswahl, *mSam, *mFutter, *mWurz, *mDrog, *mMehr, *mHilfe;
    QAction *mDrucker, *xm1, *mEnde;
    QAction *mKrank, *mStrich88, *mPflanz, *mstrich2, *mEigene, *mStrich89, *mJahr, *mMonat, *mMerk,
        *mKalt;
    QAction *mAua, *mStrich90, *mIss, *mStrich22, *mMhr;
    QAction *mBas, *mPfef, *mEst, *mNelk, *mKerb, *mLieb, *mPfeff, *mVan, *mStrich91, *mTun;
    QAction *mAlk, *mOel, *mBitt, *mFlav, *mGerb, *mGly, *mKies, *mSap, *mSchl, *mVit;
    QAction* mSeele;
    QAction *hHelp, *mx10, *hCopy;

    QToolBar* Toolbar2;
    QStatusBar* StatusBar1;
    QLabel *Panel1, *Panel2, *Panel3;
    QLabel* Label1;
    QLabel* Label4;

    // Symbolleiste: Knopf 1..25, bei Klappknöpfen zusätzlich der Menüeintrag 1..n.
    void Toolbar2_ButtonClick(int index);
    void Toolbar2_ButtonMenuClick(int knopf, int eintrag);
    // Der Knopf (oder die Lücke) an Position index, 1..25.
    QWidget* knopf(int index) const;

    // Die Befehle des Hauptfensters.
    void mDrucker_Click();
    void mEnde_Click();
    void mKrank_Click();
    void mPflanz_Click();
    void mEigene_Click();
    void mJahr_Click();
    void mMonat_Click();
    void mMerk_Click();
    void mKalt_Click();
    void mAua_Click();
    void mIss_Click();
    void mMhr_Click();
    void mBas_Click();
    void mPfef_Click();
    void mEst_Click();
    void mNelk_Click();
    void mKerb_Click();
    void mLieb_Click();
    void mPfeff_Click();
    void mVan_Click();
    void mTun_Click();
    void mAlk_Click();
    void mOel_Click();
    void mBitt_Click();
    void mFlav_Click();
    void mGerb_Click();
    void mGly_Click();
    void mKies_Click();
    void mSap_Click();
    void mSchl_Click();
    void mVit_Click();
    void mSeele_Click();
    void hHelp_Click();
    void hCopy_Click();

    // Datum und Uhrzeit der Statusleiste auf den Stand bringen.
    void StatusAktualisieren();

  protected:
    void closeEvent(QCloseEvent* e) override;
    QMenu* createPopupMenu() override;

  private:
    void Form_Load();
    void menueAnlegen();
    void symbolleisteAnlegen();
    void statusleisteAnlegen();
    void zitatAnlegen();

    // Gewürz n (1..8), Wirkstoffgruppe n (1..10), Hinweisart n (1..2) wählen.
    void Gewuerz(int n);
    void Droge(int n);
    void Info(int n);

    QTimer* uhr_;
    QList<QWidget*> knoepfe_;
};

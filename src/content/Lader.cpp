#include "content/Lader.h"

// Die vierzehn Lader selbst erzeugt der Textsetzer aus inhalt/.
void AlleLaden() {
    Daten4();
    Daten5();
    HDaten1();
    HDaten2();
    HDaten3();
    HDaten4();
    HDaten5();
    HDaten6();
    HDaten7();
    HDaten8();
    HDaten9();
    HDaten10();
    HDaten11();
    HDaten12();
}

#include "content/Lader.h"

// Vorläufige leere Lader, bis der Textsetzer sie erzeugt.
void Daten4() {}
void Daten5() {}
void HDaten1() {}
void HDaten2() {}
void HDaten3() {}
void HDaten4() {}
void HDaten5() {}
void HDaten6() {}
void HDaten7() {}
void HDaten8() {}
void HDaten9() {}
void HDaten10() {}
void HDaten11() {}
void HDaten12() {}

void AlleLaden()
{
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

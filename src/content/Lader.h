#pragma once
// Die vierzehn Lader füllen die Tabellen beim Start, in dieser Reihenfolge.
void Daten4();
void Daten5();
void HDaten1();
void HDaten2();
void HDaten3();
void HDaten4();
void HDaten5();
void HDaten6();
void HDaten7();
void HDaten8();
void HDaten9();
void HDaten10();
void HDaten11();
void HDaten12();

// Alle vierzehn in der festen Reihenfolge.
void AlleLaden();

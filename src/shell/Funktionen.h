#pragma once
// Allgemeine Routinen des Programms.
#include <functional>

// Sekunden seit Mitternacht (einfache Genauigkeit), die Uhr der Startpause.
float SekundenSeitMitternacht();

// Pause, in der Fensterereignisse weiterlaufen (der Vorspann zeichnet sich so).
// Ereignisse werden mindestens einmal abgearbeitet; Mitternacht wird überbrückt.
void Warten(float Sekunden);

// Dasselbe mit einer eigenen Uhr (Sekunden seit Mitternacht), etwa für Tests.
void Warten(float Sekunden, const std::function<float()>& uhr);

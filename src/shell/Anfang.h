#pragma once
// Programmstart: Hauptfenster mit Vorspann, Tabellen füllen, Pfade setzen.
#include <functional>
#include <memory>

class Haupt;

namespace Anfang {

// Einstiegspunkt des Programms. Befehlszeilenargumente wertet das Programm nicht aus.
int Main(int argc, char* argv[]);

// Deutsche Texte für Qts eigene Dialoge und deutsches Gebietsschema.
void DeutschEinrichten();

// Alles zwischen dem Anlegen der Anwendung und der Ereignisschleife: Hauptfenster
// zeigen, Tabellen füllen (ohne Ereignisse abzuarbeiten), AppPfad und EigenePfad setzen.
std::unique_ptr<Haupt> Starten(bool vorspann = true, const std::function<void()>& laden = {});

}  // namespace Anfang

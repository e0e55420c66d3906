#pragma once
// Die vierzehn Lader füllen die Tabellen beim Start, in dieser Reihenfolge.
#include <array>
#include <initializer_list>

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

// Was jeder Lader füllt (Tabelle, erste und letzte Zelle, 0 = bis zum Ende); der Textsetzer
// schreibt die Lader nach diesem Plan.
struct LaderTeil {
    const char* tabelle;
    int von;
    int bis;
};
struct LaderPlan {
    const char* name;
    std::initializer_list<LaderTeil> teile;
};
inline const std::array<LaderPlan, 14> LaderPlaene{{
    {"Daten4", {{"SeeleText", 1, 0}}},
    {"Daten5", {{"SeeleIndex", 1, 0}, {"Sprichwoerter", 1, 0}}},
    {"HDaten1",
     {{"KrankheitsNamen", 1, 0},
      {"KrankheitsPflanzen", 1, 0},
      {"NahrungsNamen", 1, 0},
      {"BeschwerdenNamen", 1, 0},
      {"BeschwerdenNahrung", 1, 0}}},
    {"HDaten2",
     {{"PflanzenNamen", 1, 0},
      {"SprichwortBereich", 1, 0},
      {"WeitereNahrungText", 1, 0},
      {"WeitereNahrungNamen", 1, 0},
      {"MonatsKalender", 1, 0}}},
    {"HDaten3", {{"PflanzenText", 1, 900}}},
    {"HDaten4", {{"PflanzenText", 901, 1800}}},
    {"HDaten5", {{"PflanzenText", 1801, 2700}}},
    {"HDaten6", {{"PflanzenText", 2701, 3600}}},
    {"HDaten7", {{"DrogenText", 1, 0}}},
    {"HDaten8", {{"EinfrierText", 1, 0}, {"HinweisText", 1, 0}, {"JahresKalender", 1, 0}}},
    {"HDaten9", {{"GewuerzText", 1, 0}}},
    {"HDaten10", {{"NahrungsText", 1, 675}}},
    {"HDaten11", {{"NahrungsText", 676, 1305}}},
    {"HDaten12", {{"NahrungsText", 1306, 1980}}},
}};

#pragma once

namespace Anfang {
// Einstiegspunkt des Programms.
int Main(int argc, char* argv[]);
}  // namespace Anfang

#include "shell/Anfang.h"

#include <QApplication>

namespace Anfang {
int Main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    return 0;
}
}  // namespace Anfang

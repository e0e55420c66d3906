#include "shell/Anfang.h"

int main(int argc, char* argv[]) {
    return Anfang::Main(argc, argv);
}

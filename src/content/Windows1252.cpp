#include "content/Windows1252.h"

namespace {
// Windows-1252 weicht nur bei 0x80..0x9F von Latin-1 ab; 0 heißt: dort steht kein Zeichen.
constexpr char16_t kBereich80[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};
}  // namespace

int Windows1252Byte(char32_t z) {
    if (z < 0x80) return int(z);
    if (z >= 0xA0 && z <= 0xFF) return int(z);
    if (z > 0xFFFF) return -1;
    for (int i = 0; i < 32; ++i)
        if (kBereich80[i] != 0 && kBereich80[i] == z) return 0x80 + i;
    return -1;
}

char16_t Windows1252Zeichen(unsigned char b) {
    return (b >= 0x80 && b < 0xA0) ? kBereich80[b - 0x80] : char16_t(b);
}

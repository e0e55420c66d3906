#pragma once
// Der Zeichensatz Windows-1252, in dem die Tabellen und "Eigene.Dat" stehen. Qt 6 hat ohne ICU
// keinen Codec dafür; die wenigen Abweichungen von Latin-1 stehen hier.

// Byte für ein Zeichen, -1 wenn Windows-1252 es nicht hat.
int Windows1252Byte(char32_t zeichen);

// Zeichen für ein Byte; 0 für die fünf unbelegten Bytes 0x81, 0x8D, 0x8F, 0x90 und 0x9D.
char16_t Windows1252Zeichen(unsigned char byte);

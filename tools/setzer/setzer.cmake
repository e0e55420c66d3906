# Vorläufig: noch kein Textsetzer. Liefert die Liste der erzeugten Laderquellen.
set(VELMOR_LADER_QUELLEN "")
set(VELMOR_LADER_INCLUDE ${CMAKE_BINARY_DIR}/erzeugt)

# Bildwerk: zeichnet zur Bauzeit die Symbole der Werkzeugleiste, die eingebauten Bilder und
# die Bilder des Programmordners aus den Beschreibungen unter inhalt/bilder.

set(VELMOR_BILDWERK_DATEN ${CMAKE_SOURCE_DIR}/inhalt/bilder)
set(VELMOR_BILDER_DIR ${CMAKE_BINARY_DIR}/bilder)

# Alles außer dem Programmstart liegt in einer Bibliothek, damit der Test der
# Beschreibungen Leser und Zeichner ohne das Werkzeug selbst prüfen kann.
file(GLOB VELMOR_BILDWERK_QUELLEN CONFIGURE_DEPENDS
     ${CMAKE_CURRENT_LIST_DIR}/*.cpp ${CMAKE_CURRENT_LIST_DIR}/*.h)
list(REMOVE_ITEM VELMOR_BILDWERK_QUELLEN ${CMAKE_CURRENT_LIST_DIR}/bildwerk.cpp)
add_library(velmor_bildwerk_kern STATIC ${VELMOR_BILDWERK_QUELLEN})
target_link_libraries(velmor_bildwerk_kern PUBLIC Qt6::Gui)
target_include_directories(velmor_bildwerk_kern PUBLIC ${CMAKE_CURRENT_LIST_DIR})
add_executable(velmor_bildwerk ${CMAKE_CURRENT_LIST_DIR}/bildwerk.cpp)
target_link_libraries(velmor_bildwerk PRIVATE velmor_bildwerk_kern)
target_compile_definitions(velmor_bildwerk PRIVATE VELMOR_BILDDATEN="${VELMOR_BILDWERK_DATEN}")
set_target_properties(velmor_bildwerk PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${VELMOR_WERKZEUG_DIR})

file(GLOB VELMOR_BILDWERK_BESCHREIBUNGEN CONFIGURE_DEPENDS
     ${VELMOR_BILDWERK_DATEN}/symbole.txt ${VELMOR_BILDWERK_DATEN}/*.bild)

# Welche Dateien als Ressource entstehen, steht in den Beschreibungen selbst: eine Zeile je
# Symbol in symbole.txt, "ziel ressource PFAD" in den Bildbeschreibungen.
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${VELMOR_BILDWERK_BESCHREIBUNGEN})
set(VELMOR_BILDER_RESSOURCEN "")
file(STRINGS ${VELMOR_BILDWERK_DATEN}/symbole.txt _velmor_symbole REGEX "^[0-9]+[ \t]")
foreach(_zeile ${_velmor_symbole})
  string(REGEX MATCH "^[0-9]+" _nummer "${_zeile}")
  if(_nummer LESS 10)
    set(_nummer "0${_nummer}")
  endif()
  list(APPEND VELMOR_BILDER_RESSOURCEN
       ${VELMOR_BILDER_DIR}/ressourcen/symbole/symbol${_nummer}.png
       ${VELMOR_BILDER_DIR}/ressourcen/symbole/symbol${_nummer}@2x.png)
endforeach()
foreach(_datei ${VELMOR_BILDWERK_BESCHREIBUNGEN})
  file(STRINGS ${_datei} _ziel REGEX "^ziel[ \t]+ressource[ \t]")
  foreach(_zeile ${_ziel})
    string(REGEX REPLACE "^ziel[ \t]+ressource[ \t]+([^ \t#]+).*$" "\\1" _pfad "${_zeile}")
    list(APPEND VELMOR_BILDER_RESSOURCEN ${VELMOR_BILDER_DIR}/ressourcen/${_pfad})
  endforeach()
endforeach()

# Leak-Prüfung aus: Schriftbibliotheken geben beim Beenden nicht alles frei.
set(_velmor_bildwerk_aufruf
    ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen ASAN_OPTIONS=detect_leaks=0
    $<TARGET_FILE:velmor_bildwerk> --daten ${VELMOR_BILDWERK_DATEN})

# Ein Lauf zeichnet jedes Bild genau einmal: die eingebauten als Ressource, die übrigen in den
# Programmordner. Dessen Bilder sind vorab nicht alle bekannt; ein Stempel merkt sich den Lauf.
add_custom_command(
  OUTPUT ${VELMOR_BILDER_RESSOURCEN} ${VELMOR_BILDER_DIR}/programmbilder.stempel
  COMMAND ${_velmor_bildwerk_aufruf} --ressourcen ${VELMOR_BILDER_DIR}/ressourcen
          --programm ${VELMOR_PROGRAMM_DIR}
  COMMAND ${CMAKE_COMMAND} -E touch ${VELMOR_BILDER_DIR}/programmbilder.stempel
  DEPENDS velmor_bildwerk ${VELMOR_BILDWERK_BESCHREIBUNGEN}
  COMMENT "Bilder zeichnen"
  VERBATIM)
add_custom_target(velmor_programmbilder ALL DEPENDS ${VELMOR_BILDER_DIR}/programmbilder.stempel)

# Symbole und eingebaute Bilder als Qt-Ressource in das Ziel. In einer statischen Bibliothek
# sorgt die Objektbibliothek, die qt_add_resources anlegt, für die Anmeldung beim Start.
function(velmor_bilder_ressourcen ziel)
  qt_add_resources(${ziel} velmor_bilder
    PREFIX /
    BASE ${VELMOR_BILDER_DIR}/ressourcen
    FILES ${VELMOR_BILDER_RESSOURCEN})
endfunction()

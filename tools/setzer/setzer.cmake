# Der Textsetzer: setzt die Quellen in inhalt/ zu den vierzehn Ladern (zur Bauzeit).
find_path(VELMOR_HYPHEN_INCLUDE hyphen.h REQUIRED)
find_library(VELMOR_HYPHEN_LIB hyphen REQUIRED)
find_file(VELMOR_TRENNMUSTER hyph_de_DE.dic PATHS /usr/share/hyphen NO_DEFAULT_PATH REQUIRED)

set(VELMOR_SETZER_DIR ${CMAKE_CURRENT_LIST_DIR})
file(GLOB VELMOR_SETZER_KERN CONFIGURE_DEPENDS ${VELMOR_SETZER_DIR}/*.cpp ${VELMOR_SETZER_DIR}/*.h)
list(REMOVE_ITEM VELMOR_SETZER_KERN ${VELMOR_SETZER_DIR}/main.cpp)
add_library(velmor_setzer_kern STATIC ${VELMOR_SETZER_KERN})
target_include_directories(velmor_setzer_kern PUBLIC ${VELMOR_SETZER_DIR} ${VELMOR_HYPHEN_INCLUDE})
target_link_libraries(velmor_setzer_kern PUBLIC Qt6::Core ${VELMOR_HYPHEN_LIB} velmor_content_grund)
target_compile_definitions(velmor_setzer_kern PUBLIC VELMOR_TRENNMUSTER="${VELMOR_TRENNMUSTER}")

add_executable(velmor_setzer ${VELMOR_SETZER_DIR}/main.cpp)
target_link_libraries(velmor_setzer PRIVATE velmor_setzer_kern)
set_target_properties(velmor_setzer PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${VELMOR_WERKZEUG_DIR})

# libhyphen gibt beim Laden der Muster nicht alles frei; im Sanitizer-Bau darf das den
# Bau nicht aufhalten.
# Die Lader werden nur neu geschrieben, wenn sich ihr Inhalt ändert; der Stempel sagt Ninja,
# dass der Setzer gelaufen ist.
file(GLOB_RECURSE VELMOR_INHALT_DATEIEN CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/inhalt/*)
set(VELMOR_LADER_INCLUDE ${CMAKE_BINARY_DIR}/erzeugt)
set(VELMOR_LADER_QUELLEN "")
foreach(lader Daten4 Daten5 HDaten1 HDaten2 HDaten3 HDaten4 HDaten5 HDaten6 HDaten7 HDaten8
        HDaten9 HDaten10 HDaten11 HDaten12)
  list(APPEND VELMOR_LADER_QUELLEN ${VELMOR_LADER_INCLUDE}/${lader}.cpp)
endforeach()
# Persönliche Vorsicht und Suchwörter: Felder, keine Tabellen.
list(APPEND VELMOR_LADER_QUELLEN ${VELMOR_LADER_INCLUDE}/Zusatzdaten.cpp)
add_custom_command(
  OUTPUT ${VELMOR_LADER_INCLUDE}/setzer.stempel
  BYPRODUCTS ${VELMOR_LADER_QUELLEN}
  COMMAND ${CMAKE_COMMAND} -E env ASAN_OPTIONS=detect_leaks=0
          $<TARGET_FILE:velmor_setzer> --inhalt ${CMAKE_SOURCE_DIR}/inhalt --aus ${VELMOR_LADER_INCLUDE}
          --stempel ${VELMOR_LADER_INCLUDE}/setzer.stempel
  DEPENDS velmor_setzer ${VELMOR_INHALT_DATEIEN}
  COMMENT "Inhalte setzen"
  VERBATIM)
# Der Stempel steht mit in der Quellliste, damit der Setzer vor velmor_kern läuft;
# die erzeugten Lader brauchen kein moc.
set_source_files_properties(${VELMOR_LADER_QUELLEN} PROPERTIES GENERATED ON SKIP_AUTOGEN ON COMPILE_OPTIONS -g0)
list(APPEND VELMOR_LADER_QUELLEN ${VELMOR_LADER_INCLUDE}/setzer.stempel)

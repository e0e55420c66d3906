# Vorläufig: noch kein Bildwerk.
add_custom_target(velmor_programmbilder ALL
  COMMAND ${CMAKE_COMMAND} -E make_directory ${VELMOR_PROGRAMM_DIR}/Foto ${VELMOR_PROGRAMM_DIR}/Eigene)
function(velmor_bilder_ressourcen ziel)
endfunction()
